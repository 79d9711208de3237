// Screen resizes: many in a row, down to 1x1 and back, leave the views intact; moves
// afterwards repaint only what changed and still match a full repaint exactly.
#include <gtest/gtest.h>

#include <string>

#include "tests/vision/views/view_fixture.h"
#include "vision/views/scroller.h"
#include "vision/views/window.h"

namespace {

TWindow* ScrollingWindow(const TRect& bounds, const char* title, int16_t number) {
  auto* w = new TWindow(bounds, title, number);
  TScrollBar* h = w->StandardScrollBar(sbHorizontal);
  TScrollBar* v = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect r = w->GetExtent();
  r.Grow(-1, -1);
  auto* s = new TScroller(r, h, v);
  s->GrowMode = gfGrowHiX | gfGrowHiY;
  w->Insert(s);
  s->SetLimit(200, 100);
  return w;
}

TEST(ResizeTest, ThreeHundredResizesEndWithACorrectScreen) {
  ViewScreen s(80, 25);
  s.Root.Insert(ScrollingWindow(TRect(2, 1, 40, 15), "One", 1));
  s.Root.Insert(ScrollingWindow(TRect(20, 5, 70, 22), "Two", 2));
  s.Show();
  for (int i = 0; i < 300; ++i) {
    const int w = 1 + (i * 37) % 120;
    const int h = 1 + (i * 11) % 40;
    s.Backend.PushResize(w, h);
  }
  s.Backend.PushResize(1, 1);
  s.Backend.PushResize(80, 25);
  // Moved and grown from the keyboard, then moved back part way: every step repaints
  // only the area it changed, shadows included.
  s.Backend.PushCommand(cmResize);
  for (uint16_t key : {kbLeft, kbLeft, kbUp, kbUp, kbUp}) {
    s.Backend.PushKey(key);
  }
  s.Backend.PushKey(kbRight, kbShift);
  s.Backend.PushKey(kbDown, kbShift);
  s.Backend.PushKey(kbEnter);
  s.Backend.PushCommand(cmResize);
  s.Backend.PushKey(kbRight);
  s.Backend.PushKey(kbEnter);
  std::string incremental;
  s.Backend.PushCheck([&s, &incremental] { incremental = ScreenSnapshot(s.Backend, TRect(0, 0, 80, 25)); });
  s.Root.Run();
  ASSERT_TRUE(s.Backend.ScriptDone());
  EXPECT_EQ(s.Root.Size, (TPoint{80, 25}));
  auto* two = dynamic_cast<TWindow*>(s.Root.Current);
  ASSERT_NE(two, nullptr);
  EXPECT_EQ(two->Title, "Two");
  // The same state painted from nothing.
  MemoryBackend fresh(80, 25);
  TScreenBuffer buffer(80, 25);
  TScreenBuffer* saved = TView::ScreenBuffer;
  TView::ScreenBuffer = &buffer;
  s.Root.Redraw();
  s.Root.ResetCursor();
  fresh.Flush(buffer);
  TView::ScreenBuffer = saved;
  EXPECT_EQ(incremental, ScreenSnapshot(fresh, TRect(0, 0, 80, 25)));
  EXPECT_NE(ScreenText(fresh).find("Two"), std::string::npos);
}

// A window that does not follow the screen (a dialog, a message box, help) keeps its size
// through a shrink to 20x5 and back; one that stood centred is centred again, one the user
// moved stays where it was put.
TEST(ResizeTest, AWindowOfItsOwnSizeComesBackWholeAfterTheScreenShrinks) {
  const struct {
    const char* Title;
    bool Centred;
    TRect Bounds;
  } cases[] = {{"Centred", true, TRect(0, 0, 40, 12)}, {"Moved", false, TRect(3, 2, 39, 11)}};
  for (const auto& c : cases) {
    ViewScreen s(80, 25);
    auto* w = new TWindow(c.Bounds, c.Title, wnNoNumber);
    w->GrowMode = 0;
    if (c.Centred) w->Options |= ofCentered;
    TRect inner = w->GetExtent();
    inner.Grow(-1, -1);
    auto* content = new TLetterView(inner, 'x');
    w->Insert(content);
    s.Root.Insert(w);
    const TRect placed = w->GetBounds();
    if (c.Centred) {
      EXPECT_EQ(placed, TRect(20, 6, 60, 18));
    }
    s.Backend.PushResize(20, 5);
    s.Backend.PushCheck([&] {
      EXPECT_EQ(w->Size, placed.B - placed.A) << c.Title << ": clipped, not shrunk";
    });
    s.Backend.PushResize(80, 25);
    s.Root.Run();
    EXPECT_EQ(w->GetBounds(), placed) << c.Title;
    EXPECT_EQ(content->GetBounds(), TRect(1, 1, placed.B.X - placed.A.X - 1, placed.B.Y - placed.A.Y - 1))
        << c.Title;
  }
}

}  // namespace
