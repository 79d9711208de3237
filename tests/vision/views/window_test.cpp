// TWindow and TFrame: the frame's look active and passive, close and zoom icons, moving
// and resizing with the mouse and from the keyboard, window commands, numbers, Tab.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/snapshot.h"
#include "tests/vision/views/view_fixture.h"
#include "vision/views/window.h"

namespace {

// A window that may refuse to close.
class TTestWindow : public TWindow {
 public:
  using TWindow::TWindow;
  // Only cmClose can be refused; every other command is agreed to without asking TWindow.
  bool Valid(uint16_t command) override { return command != cmClose || MayClose; }
  bool MayClose = true;
};

// Looks only at the direct children of the group, and the cast leaves out views that are not
// windows. The comparison adds 1 or 0.
int WindowCount(TGroup& g) {
  int n = 0;
  g.ForEach([&n](TView* p) { n += dynamic_cast<TWindow*>(p) != nullptr; });
  return n;
}

TEST(WindowDrawTest, ActiveAndPassiveFrames) {
  ViewScreen s(40, 12);
  auto* back = new TWindow(TRect(1, 1, 21, 8), "Back", 1);
  auto* front = new TWindow(TRect(12, 4, 36, 10), "Front window", 2);
  // The palette is set before the window is inserted and drawn, so the first drawing already uses
  // it.
  front->Palette = wpCyanWindow;
  s.Root.Insert(back);
  s.Root.Insert(front);
  s.Show();
  // The result is a failure text that is empty when the snapshot matches, so comparing it with ""
  // also prints the reason for a mismatch.
  const std::string failure =
      CheckSnapshot("vision/views", "windows_active_passive",
                    ScreenSnapshot(s.Backend, TRect(0, 0, 40, 12)));
  EXPECT_EQ(failure, "");
}

TEST(WindowDrawTest, LongTitlesAreCutAndNumbersAboveNineHidden) {
  ViewScreen s(20, 5);
  auto* w = new TWindow(TRect(0, 0, 18, 4), "A rather long window title", 12);
  // With wfMove alone there is no close or zoom icon to take room on the title line. Of the 18
  // columns the two corners and a space on either side leave 14 for the title, which is cut to "A
  // rather long " with its trailing space.
  w->Flags = wfMove;
  s.Root.Insert(w);
  s.Show();
  EXPECT_EQ(s.Row(0), "╔ A rather long  ╗  \n");
}

TEST(WindowMouseTest, CloseIconClosesOnlyWhenReleasedOverIt) {
  ViewScreen s(30, 10);
  auto* w = new TTestWindow(TRect(2, 1, 22, 8), "W", 1);
  s.Root.Insert(w);
  // Pressed on the icon, released elsewhere: nothing.
  s.Backend.PushMouse(evMouseDown, {5, 1});
  s.Backend.PushMouse(evMouseUp, {12, 4}, 0);
  s.Backend.PushCheck([&s] { EXPECT_EQ(WindowCount(s.Root), 1); });
  // A window that refuses stays; one that agrees goes.
  s.Backend.PushCheck([w] { w->MayClose = false; });
  s.Backend.PushClick({5, 1});
  s.Backend.PushCheck([&s, w] {
    EXPECT_EQ(WindowCount(s.Root), 1);
    w->MayClose = true;
  });
  // The window agrees this time and leaves the group, so the check after this click must not use w
  // any more and captures only the screen.
  s.Backend.PushClick({5, 1});
  s.Backend.PushCheck([&s] {
    EXPECT_EQ(WindowCount(s.Root), 0);
    EXPECT_EQ(s.Row(1), std::string(30, ' ') + "\n");
    EXPECT_FALSE(TView::CommandEnabled(cmClose));
  });
  s.Root.Run();
  // The expectations sit inside the script, so a loop that ended early would skip them unnoticed;
  // this catches that.
  EXPECT_TRUE(s.Backend.ScriptDone());
}

TEST(WindowMouseTest, ZoomIconAndDoubleClickToggleZoom) {
  ViewScreen s(30, 10);
  auto* w = new TWindow(TRect(2, 1, 22, 8), "W", 1);
  s.Root.Insert(w);
  // With the window at column 2 and 20 wide, the icon covers screen columns 17 to 19, and 18 is
  // its middle.
  s.Backend.PushClick({18, 1});  // the zoom icon: columns Size.X-5 .. Size.X-3
  s.Backend.PushCheck([&s, w] {
    EXPECT_EQ(w->GetBounds(), TRect(0, 0, 30, 10));
    EXPECT_EQ(s.Row(0).find("╔═[■]"), 0u);
    EXPECT_NE(s.Row(0).find("[↕]═╗"), std::string::npos);  // the zoomed icon
  });
  // The zoomed window starts at row 0, so its title line is there and no longer at row 1. The
  // second zoom has to bring back the bounds from before the first.
  s.Backend.PushMouse(evMouseDown, {10, 0}, mbLeftButton, true);  // double click on the title line
  s.Backend.PushMouse(evMouseUp, {10, 0}, 0);
  s.Backend.PushCheck([w] { EXPECT_EQ(w->GetBounds(), TRect(2, 1, 22, 8)); });
  s.Root.Run();
  EXPECT_TRUE(s.Backend.ScriptDone());
}

TEST(WindowMouseTest, DragByTheTitleAndResizeByTheCorner) {
  struct Case {
    const char* what;
    TPoint from;
    TPoint to;
    TRect expected;
  };
  // A move adds the pointer's way to the bounds: from {10, 1} to {15, 4} shifts them by 5 and 3.
  // At the left the window stops at -19, where the last of its 20 columns is on column 0. Resizing
  // starts at the corner cell {21, 7}, just inside the exclusive bound {22, 8}, and stops at 16 by
  // 6.
  const Case cases[] = {
      {"move", {10, 1}, {15, 4}, {7, 4, 27, 11}},
      {"move, kept below the top", {10, 1}, {10, -3}, {2, 0, 22, 7}},
      {"move, one column stays on screen", {10, 1}, {-30, 1}, {-19, 1, 1, 8}},
      {"grow", {21, 7}, {25, 9}, {2, 1, 26, 10}},
      {"grow, no smaller than the minimum", {21, 7}, {3, 2}, {2, 1, 18, 7}},
      {"inside the window: nothing", {10, 4}, {20, 6}, {2, 1, 22, 8}},
  };
  for (const Case& c : cases) {
    ViewScreen s(40, 12);
    auto* w = new TWindow(TRect(2, 1, 22, 8), "W", 1);
    s.Root.Insert(w);
    s.Backend.PushDrag(c.from, c.to);
    s.Root.Run();
    EXPECT_EQ(w->GetBounds(), c.expected) << c.what;
    // The dragging state must be gone after the release, also in the case where no drag started.
    EXPECT_FALSE(w->GetState(sfDragging)) << c.what;
  }
}

TEST(WindowMouseTest, ClickOnAPassiveWindowBringsItToTheFront) {
  ViewScreen s(40, 12);
  auto* back = new TWindow(TRect(1, 1, 21, 8), "Back", 1);
  auto* front = new TWindow(TRect(10, 3, 30, 10), "Front", 2);
  s.Root.Insert(back);
  s.Root.Insert(front);
  // This cell belongs to the back window alone, as the front one begins at column 10.
  s.Backend.PushClick({3, 4});
  s.Backend.PushCheck([&s, back, front] {
    EXPECT_EQ(s.Root.First(), back);
    EXPECT_TRUE(back->GetState(sfActive));
    EXPECT_FALSE(front->GetState(sfActive));
    // The right border at column 20 lies within the front window's columns, so seeing it proves
    // that the order on the screen changed too.
    EXPECT_EQ(ScreenText(s.Backend, TRect(0, 3, 22, 4)), " ║                  ║ \n");
  });
  s.Root.Run();
  EXPECT_TRUE(s.Backend.ScriptDone());
}

TEST(WindowKeyboardTest, SizeMoveWithArrowsShiftArrowsEnterAndEsc) {
  struct Case {
    const char* what;
    std::vector<std::pair<uint16_t, uint8_t>> keys;
    TRect expected;
  };
  // Each pair is a key and the shift state sent with it. Plain arrows move by one and Shift with
  // an arrow moves the lower right corner. Five steps narrower would make the 20 columns 15, but
  // the width stops at 16, so the right bound stays at 18.
  const Case cases[] = {
      {"arrows move", {{kbRight, 0}, {kbRight, 0}, {kbDown, 0}, {kbEnter, 0}}, {4, 2, 24, 9}},
      {"shift+arrows resize",
       {{kbRight, kbShift}, {kbDown, kbLeftShift}, {kbLeft, 0}, {kbEnter, 0}},
       {1, 1, 22, 9}},
      {"ctrl+arrows move by eight", {{kbCtrlRight, kbCtrlShift}, {kbEnter, 0}}, {10, 1, 30, 8}},
      {"home and page up go to the edges", {{kbHome, 0}, {kbPgUp, 0}, {kbEnter, 0}},
       {0, 0, 20, 7}},
      {"esc restores", {{kbRight, 0}, {kbDown, kbShift}, {kbEsc, 0}}, {2, 1, 22, 8}},
      {"no smaller than the minimum",
       {{kbLeft, kbShift}, {kbLeft, kbShift}, {kbLeft, kbShift}, {kbLeft, kbShift},
        {kbLeft, kbShift}, {kbEnter, 0}},
       {2, 1, 18, 8}},
  };
  for (const Case& c : cases) {
    ViewScreen s(40, 12);
    auto* w = new TWindow(TRect(2, 1, 22, 8), "W", 1);
    s.Root.Insert(w);
    // The command starts the keyboard drag, and the keys queued behind it are taken by that drag
    // until Enter accepts or Esc restores the bounds.
    s.Backend.PushCommand(cmResize);
    for (const auto& [key, shift] : c.keys) {
      s.Backend.PushKey(key, shift);
    }
    s.Root.Run();
    EXPECT_EQ(w->GetBounds(), c.expected) << c.what;
    EXPECT_TRUE(s.Backend.ScriptDone()) << c.what;
  }
}

TEST(WindowKeyboardTest, FlagsLimitTheKeyboardDrag) {
  ViewScreen s(40, 12);
  auto* w = new TWindow(TRect(2, 1, 22, 8), "W", 1);
  // Without wfGrow the Shift+Right below is ignored and only the plain Right counts, giving column
  // 3 at the old width. cmZoom is off as the flag for it is missing, while cmResize stays on
  // because the window can still be moved.
  w->Flags = wfMove | wfClose;  // moves, never grows
  s.Root.Insert(w);
  s.Backend.PushCommand(cmResize);
  s.Backend.PushKey(kbRight, kbShift);
  s.Backend.PushKey(kbRight);
  s.Backend.PushKey(kbEnter);
  s.Root.Run();
  EXPECT_EQ(w->GetBounds(), TRect(3, 1, 23, 8));
  EXPECT_FALSE(TView::CommandEnabled(cmZoom));
  EXPECT_TRUE(TView::CommandEnabled(cmResize));
}

TEST(WindowCommandTest, SelectedWindowEnablesItsCommands) {
  ViewScreen s(40, 12);
  // The enabled commands are shared by all views, not kept per screen, so the test first makes
  // sure that nothing is left enabled from before.
  ASSERT_FALSE(TView::CommandEnabled(cmClose));
  auto* w = new TWindow(TRect(2, 1, 22, 8), "W", 1);
  s.Root.Insert(w);
  for (uint16_t c : {cmClose, cmZoom, cmResize, cmNext, cmPrev}) {
    EXPECT_TRUE(TView::CommandEnabled(c)) << c;
  }
  // The command goes to the window whose InfoPtr it names, or to the focused one.
  s.Backend.PushCommand(cmZoom);
  s.Backend.PushCheck([w] { EXPECT_EQ(w->Size, (TPoint{40, 12})); });
  s.Backend.PushCommand(cmClose);
  s.Backend.PushCheck([&s] { EXPECT_EQ(WindowCount(s.Root), 0); });
  s.Root.Run();
  // With the last window closed, the commands its selection enabled have to be off again.
  for (uint16_t c : {cmClose, cmZoom, cmResize, cmNext, cmPrev}) {
    EXPECT_FALSE(TView::CommandEnabled(c)) << c;
  }
}

TEST(WindowCommandTest, NumberSelectsAndCloseInAModalWindowCancels) {
  ViewScreen s(40, 12);
  auto* one = new TWindow(TRect(0, 0, 20, 8), "One", 1);
  auto* two = new TWindow(TRect(10, 2, 30, 10), "Two", 2);
  s.Root.Insert(one);
  s.Root.Insert(two);
  // The window number travels in the pointer argument itself; it is never an address to read from.
  // Message returns the view that took the broadcast, or nullptr when no window has the number, as
  // with 7.
  EXPECT_EQ(Message(&s.Root, evBroadcast, cmSelectWindowNum, reinterpret_cast<void*>(1)), one);
  EXPECT_EQ(s.Root.Current, one);
  EXPECT_EQ(Message(&s.Root, evBroadcast, cmSelectWindowNum, reinterpret_cast<void*>(7)), nullptr);

  // A modal window turns cmClose into cmCancel, which a dialog ends its loop with.
  struct TModalWindow : TWindow {
    using TWindow::TWindow;
    // The base class goes first because it makes cmCancel out of cmClose. The cancel then ends the
    // modal loop, and its code becomes the result of ExecView.
    void HandleEvent(TEvent& event) override {
      TWindow::HandleEvent(event);
      if (event.What == evCommand && event.Command == cmCancel) {
        EndModal(cmCancel);
        ClearEvent(event);
      }
    }
  };
  // The window is a local object and is not inserted by hand; ExecView runs it and returns before
  // it goes out of scope.
  TModalWindow modal(TRect(5, 2, 25, 9), "Modal", wnNoNumber);
  s.Backend.PushCommand(cmClose);
  EXPECT_EQ(s.Root.ExecView(&modal), cmCancel);
  EXPECT_TRUE(s.Backend.ScriptDone());
  EXPECT_EQ(s.Backend.FallbacksSent(), 0);
}

TEST(WindowKeyboardTest, TabMovesTheFocusInsideTheWindow) {
  ViewScreen s(40, 12);
  auto* w = new TWindow(TRect(0, 0, 30, 10), "W", 1);
  TView* field[3];
  for (int i = 0; i < 3; ++i) {
    field[i] = new TView(TRect(2, 1 + i, 20, 2 + i));
    // A plain view is not selectable by default, and Tab would pass over it.
    field[i]->Options |= ofSelectable;
    w->Insert(field[i]);
  }
  // Sets the starting point on the first field, which the assertion below confirms before any key
  // is sent. From there Tab goes 0, 1, 2 and round to 0, and Shift+Tab goes from 0 back round to
  // 2.
  w->SelectNext(false);
  s.Root.Insert(w);
  ASSERT_EQ(w->Current, field[0]);
  s.Backend.PushKey(kbTab);
  s.Backend.PushCheck([w, &field] { EXPECT_EQ(w->Current, field[1]); });
  s.Backend.PushKey(kbTab);
  s.Backend.PushKey(kbTab);
  s.Backend.PushCheck([w, &field] { EXPECT_EQ(w->Current, field[0]); });
  s.Backend.PushKey(kbShiftTab);
  s.Backend.PushCheck([w, &field] {
    EXPECT_EQ(w->Current, field[2]);
    EXPECT_TRUE(field[2]->GetState(sfFocused));
  });
  s.Root.Run();
  EXPECT_TRUE(s.Backend.ScriptDone());
}

}  // namespace
