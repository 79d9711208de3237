// TScrollBar and TScroller: the indicator's place, clicks on arrows and page areas,
// auto repeat, dragging the indicator, keys, the wheel, and a scroller following.
#include <gtest/gtest.h>

#include <string>

#include "tests/vision/views/view_fixture.h"
#include "vision/views/scroller.h"
#include "vision/views/window.h"

namespace {

// Counts the cmScrollBarChanged broadcasts of its scroll bar siblings.
class TBarOwner : public TGroup {
 public:
  using TGroup::TGroup;
  // The count is taken before the base class handles the event, so it does not depend on what
  // TGroup::HandleEvent does with it.
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Command == cmScrollBarChanged) {
      ++Changes;
    }
    TGroup::HandleEvent(event);
  }
  int Changes = 0;
};

// Both bars are ten cells long and do not overlap: the vertical one fills rows 0 to 9 of column
// 11, the horizontal one columns 0 to 9 of row 11. The mouse coordinates in the tests below rely
// on this layout.
struct BarScreen {
  BarScreen() : s(12, 12), owner(new TBarOwner(TRect(0, 0, 12, 12))) {
    vbar = new TScrollBar(TRect(11, 0, 12, 10));  // 10 long: arrows at 0 and 9
    hbar = new TScrollBar(TRect(0, 11, 10, 12));
    owner->Insert(vbar);
    owner->Insert(hbar);
    s.Root.Insert(owner);
    // Value 0 in the range 0 to 100, with a page step of 8 and an arrow step of 1. The expected
    // values in the click, key and wheel tables follow from these two steps.
    vbar->SetParams(0, 0, 100, 8, 1);
    hbar->SetParams(0, 0, 100, 8, 1);
    s.Show();
  }
  ViewScreen s;
  TBarOwner* owner;
  TScrollBar* vbar;
  TScrollBar* hbar;
};

TEST(ScrollBarTest, IndicatorPositionAndLook) {
  BarScreen b;
  struct Case {
    int value;
    int pos;
  };
  // Without the arrows the indicator has places 1 to 8, so it sits at 1 + value * 7 / 100,
  // rounded: 50 gives 1 + 3.5, hence 5. Values outside the range are clamped first, so -5 lands
  // like 0 and 500 like 100.
  for (const Case& c : {Case{0, 1}, Case{50, 5}, Case{100, 8}, Case{-5, 1}, Case{500, 8}}) {
    b.vbar->SetValue(c.value);
    EXPECT_EQ(b.vbar->GetPos(), c.pos) << c.value;
  }
  b.vbar->SetValue(50);
  // SetValue alone does not bring the change to the backend's cells; the flush does, and the text
  // below is read from there.
  b.s.Root.Flush();
  std::string column;
  for (int y = 0; y < 10; ++y) {
    // ScreenText ends each row with a newline, so reading cell by cell puts one after every
    // character of the column.
    column += ScreenText(b.s.Backend, TRect(11, y, 12, y + 1));
  }
  EXPECT_EQ(column, "▲\n▒\n▒\n▒\n▒\n■\n▒\n▒\n▒\n▼\n");
  EXPECT_EQ(ScreenText(b.s.Backend, TRect(0, 11, 10, 12)), "◄■▒▒▒▒▒▒▒►\n");
  // Colours: arrows and indicator in the controls colour, the page area apart.
  EXPECT_EQ(b.s.Backend.AttrAt(11, 5), b.vbar->GetColor(3));
  EXPECT_EQ(b.s.Backend.AttrAt(11, 2), b.vbar->GetColor(1));
  // No range: the bar shows no indicator.
  b.vbar->SetParams(0, 0, 0, 1, 1);
  b.s.Root.Flush();
  EXPECT_EQ(ScreenText(b.s.Backend, TRect(11, 5, 12, 6)), "▓\n");
}

// A press counts as one step and each auto event as one more, so the arrow held for three autos
// gives 4. Paging stops once the indicator reaches the pointer: from 60 it goes 68, 76, 84, where
// the indicator stands at 7, the row pressed, and the remaining autos change nothing. With the
// pointer at row 8 it goes on through 92 to 100.
TEST(ScrollBarTest, ClicksStepAndRepeatOnAuto) {
  struct Case {
    const char* what;
    TPoint where;
    int autos;
    int start;
    int expected;
  };
  const Case cases[] = {
      {"down arrow", {11, 9}, 0, 0, 1},
      {"down arrow held", {11, 9}, 3, 0, 4},
      {"up arrow", {11, 0}, 0, 10, 9},
      {"page below the indicator", {11, 7}, 0, 0, 8},
      {"page above the indicator", {11, 1}, 0, 50, 42},
      {"page held stops under the pointer", {11, 7}, 20, 60, 84},
      {"page held stops at the end", {11, 8}, 20, 60, 100},
      {"horizontal right arrow", {9, 11}, 0, 0, 1},
      {"horizontal page left", {1, 11}, 0, 100, 92},
  };
  for (const Case& c : cases) {
    // A fresh screen for each case keeps the value and the event script of one case out of the
    // next.
    BarScreen b;
    // The vertical bar ends at row 9, so row 11 alone tells that the horizontal bar is meant.
    TScrollBar* bar = c.where.Y == 11 ? b.hbar : b.vbar;
    bar->SetValue(c.start);
    b.s.Backend.PushMouse(evMouseDown, c.where);
    for (int i = 0; i < c.autos; ++i) {
      b.s.Backend.PushMouse(evMouseAuto, c.where);
    }
    b.s.Backend.PushMouse(evMouseUp, c.where, 0);
    b.s.Root.Run();
    EXPECT_EQ(bar->Value, c.expected) << c.what;
  }
}

TEST(ScrollBarTest, DraggingTheIndicator) {
  BarScreen b;
  // The press must hit the indicator itself, which stands at row 1 while the value is 0; anywhere
  // else it would page or step.
  b.s.Backend.PushMouse(evMouseDown, {11, 1});
  b.s.Backend.PushMouse(evMouseMove, {11, 5});
  b.s.Backend.PushCheck([&b] {
    // While dragging only the indicator moves; the value waits for the release.
    EXPECT_EQ(ScreenText(b.s.Backend, TRect(11, 5, 12, 6)), "■\n");
    EXPECT_EQ(b.vbar->Value, 0);
  });
  b.s.Backend.PushMouse(evMouseMove, {11, 6});
  b.s.Backend.PushMouse(evMouseUp, {11, 6}, 0);
  // Setting up the bars may already have sent broadcasts. The script only plays inside Run, so
  // clearing the counter here leaves just the changes of the drag.
  b.owner->Changes = 0;
  b.s.Root.Run();
  // The place turns back into a value as (6 - 1) * 100 / 7, which is 71.
  EXPECT_EQ(b.vbar->Value, 71);  // indicator at 6 of 1..8
  EXPECT_EQ(b.owner->Changes, 1);  // one change at the release, not one per move
}

// The wheel moves by three arrow steps, so 5 becomes 8 or 2. PgUp from 5 would give -3 and is
// clamped to 0.
TEST(ScrollBarTest, KeysAndWheel) {
  struct Case {
    bool vertical;
    TEvent event;
    int start;
    int expected;
  };
  auto wheel = [](TPoint where, uint8_t direction) {
    TEvent e = MakeMouseEvent(evMouseWheel, where, 0);
    e.Wheel = direction;
    return e;
  };
  const Case cases[] = {
      {true, MakeKeyEvent(kbDown), 5, 6},
      {true, MakeKeyEvent(kbPgDn), 5, 13},
      {true, MakeKeyEvent(kbPgUp), 5, 0},
      {true, MakeKeyEvent(kbCtrlPgDn), 5, 100},
      {true, MakeKeyEvent(kbCtrlE), 5, 4},  // Ctrl+E is Up
      {true, MakeKeyEvent(kbLeft), 5, 5},   // not a vertical key
      {false, MakeKeyEvent(kbRight), 5, 6},
      {false, MakeKeyEvent(kbCtrlRight), 5, 13},
      {false, MakeKeyEvent(kbEnd), 5, 100},
      {false, MakeKeyEvent(kbHome), 50, 0},
      {true, wheel({11, 5}, mwDown), 5, 8},
      {true, wheel({11, 5}, mwUp), 5, 2},
      {false, wheel({5, 11}, mwRight), 5, 8},
  };
  for (const Case& c : cases) {
    BarScreen b;
    TScrollBar* bar = c.vertical ? b.vbar : b.hbar;
    bar->SetValue(c.start);
    // HandleEvent takes a reference it may change, so it gets a copy; the failure message still
    // reads the untouched event of the case.
    TEvent e = c.event;
    // The event goes straight to the bar, so neither focus nor the routing of the groups plays a
    // part here.
    bar->HandleEvent(e);
    EXPECT_EQ(bar->Value, c.expected) << c.vertical << " key " << c.event.KeyCode
                                      << " wheel " << int(c.event.Wheel);
  }
}

// A scroller that shows its Delta as text.
class TDeltaView : public TScroller {
 public:
  using TScroller::TScroller;
  // The row is blanked before the text goes in, so a shorter text leaves no digits of a longer one
  // behind. The same buffer is written to every row of the view.
  void Draw() override {
    TDrawBuffer b;
    b.moveChar(0, ' ', static_cast<uint8_t>(GetColor(1)), Size.X);
    b.moveStr(0, std::to_string(Delta.X) + "," + std::to_string(Delta.Y),
              static_cast<uint8_t>(GetColor(1)));
    WriteLine(0, 0, Size.X, Size.Y, b);
  }
};

TEST(ScrollerTest, FollowsItsBarsAndHidesThemWhenInactive) {
  ViewScreen s(40, 14);
  auto* w = new TWindow(TRect(0, 0, 22, 12), "S", 1);
  // The bars have to exist before the scroller, whose constructor takes both pointers.
  TScrollBar* h = w->StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* v = w->StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect r = w->GetExtent();
  // The 22 by 12 window less its frame leaves a view of 20 by 10, which the limits and page step
  // below are worked out from.
  r.Grow(-1, -1);
  auto* view = new TDeltaView(r, h, v);
  w->Insert(view);
  view->SetLimit(100, 50);
  s.Root.Insert(w);
  s.Show();
  EXPECT_EQ(v->GetBounds(), TRect(21, 1, 22, 11));
  EXPECT_EQ(h->GetBounds(), TRect(2, 11, 20, 12));
  // The largest offset still fills the view: with 50 lines and 10 visible it is 40. The page step
  // is one less than the height, so a line of the old page stays in sight.
  EXPECT_EQ(v->Max, 50 - 10);
  EXPECT_EQ(v->PgStep, 9);
  EXPECT_TRUE(v->GetState(sfVisible));

  s.Backend.PushKey(kbPgDn);  // the bar takes keys in the post-process phase
  s.Backend.PushKey(kbRight);
  s.Backend.PushCheck([&s, view] {
    EXPECT_EQ(view->Delta, (TPoint{1, 9}));
    EXPECT_EQ(ScreenText(s.Backend, TRect(1, 1, 5, 2)), "1,9 \n");
  });
  TEvent wheel = MakeMouseEvent(evMouseWheel, {5, 5}, 0);
  wheel.Wheel = mwDown;
  // The wheel turns over the scroller, not over a bar, and still moves the vertical bar by three
  // steps, from 9 to 12.
  s.Backend.Push(wheel);
  s.Backend.PushCheck([view] { EXPECT_EQ(view->Delta, (TPoint{1, 12})); });
  s.Root.Run();

  // Scrolling by call works in the other direction too: the bars take the new offset as their
  // value.
  view->ScrollTo(7, 3);
  EXPECT_EQ(view->Delta, (TPoint{7, 3}));
  EXPECT_EQ(h->Value, 7);
  // Another window takes the focus: this one's bars disappear.
  s.Root.Insert(new TWindow(TRect(25, 0, 40, 8), "T", 2));
  EXPECT_FALSE(v->GetState(sfVisible));
  EXPECT_FALSE(h->GetState(sfVisible));
  w->Select();
  EXPECT_TRUE(v->GetState(sfVisible));
}

}  // namespace
