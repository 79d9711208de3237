// THistory: recording an input line's text, and the drop-down list opened by
// Down arrow or a click on the icon.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/history.h"
#include "vision/dialogs/history_list.h"
#include "vision/dialogs/input_line.h"
#include "vision/views/keys.h"

namespace {

using HistoryTest = DialogFixture;

constexpr uint8_t kFindHistory = 3;

// The raw pointers serve to aim clicks and inspect state; after Insert nothing here deletes them,
// so they are used only while the dialog lives.
struct HistoryDialog {
  HistoryDialog() {
    dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 14), "Find");
    line = new TInputLine(TRect(2, 2, 20, 3), 30);
    dialog->Insert(line);
    history = new THistory(TRect(20, 2, 23, 3), line, kFindHistory);
    dialog->Insert(history);
    ok = new TButton(TRect(2, 10, 12, 12), "O~K~", cmOK, bfDefault);
    dialog->Insert(ok);
    // Selected after the inserts, so that typed text goes to the line.
    line->Select();
    DeskTop->Insert(dialog.get());  // placed now, so that clicks can be aimed
  }
  std::unique_ptr<TDialog> dialog;
  TInputLine* line;
  THistory* history;
  TButton* ok;
};

// Leaving the line records "first". Coming back selects the whole text, so "second" replaces it
// instead of being appended, and Enter, taken by the default button, records that too.
TEST_F(HistoryTest, TheLineIsRecordedWhenItLosesTheFocusOrOKIsPressed) {
  HistoryDialog d;
  Screen().PushText("first");
  Screen().PushKey(kbTab);
  Screen().PushCheck([] {
    ASSERT_EQ(HistoryCount(kFindHistory), 1);
    EXPECT_EQ(HistoryStr(kFindHistory, 0), "first");
  });
  Screen().PushKey(kbShiftTab);
  Screen().PushText("second");
  Screen().PushKey(kbEnter);
  EXPECT_EQ(Run(d.dialog.get()), cmOK);
  ASSERT_EQ(HistoryCount(kFindHistory), 2);
  EXPECT_EQ(HistoryStr(kFindHistory, 0), "second");
}

// Opening the list records the line's own text first, which puts "gamma" in row 0 above the two
// older entries. The focus starts on row 1, "beta", so one more Down reaches "alpha" before Enter
// takes it.
TEST_F(HistoryTest, DownArrowOpensTheListUnderTheLineAndEnterTakesARow) {
  HistoryAdd(kFindHistory, "alpha");
  HistoryAdd(kFindHistory, "beta");
  HistoryDialog d;
  Screen().PushText("gamma");
  Screen().PushKey(kbDown);
  Screen().PushCheck([&] {
    // Newest first; the row after the line's own text has the focus.
    const TPoint p = At(d.line, 0, 0);
    EXPECT_EQ(Area(p.X, p.Y, 8, 3), " gamma  \n beta   \n alpha  ");
    EXPECT_NE(Screen().AttrAt(p.X + 1, p.Y + 1), Screen().AttrAt(p.X + 1, p.Y));
  });
  Screen().PushKey(kbDown);
  Screen().PushKey(kbEnter);
  Screen().PushCheck([&] {
    EXPECT_EQ(d.line->Data, "alpha");
    EXPECT_TRUE(d.line->State & sfFocused);
  });
  // The list is closed by now, so this Esc cancels the dialog.
  Screen().PushKey(kbEsc);
  EXPECT_EQ(Run(d.dialog.get()), cmCancel);
}

TEST_F(HistoryTest, EscOrAClickOutsideLeavesTheLineAsItWas) {
  HistoryAdd(kFindHistory, "alpha");
  HistoryDialog d;
  Screen().PushText("typed");
  Screen().PushClick(At(d.history, 1, 0));
  // Esc ends only the list here: the dialog goes on to take the Down that opens it again.
  Screen().PushKey(kbEsc);
  Screen().PushCheck([&] { EXPECT_EQ(d.line->Data, "typed"); });
  Screen().PushKey(kbDown);
  // The offset counts from the button's corner at (2, 10), giving (32, 11) in the dialog: right of
  // the button, so OK is not pressed.
  Screen().PushClick(At(d.ok, 30, 1));  // outside the list
  Screen().PushCheck([&] {
    EXPECT_EQ(d.line->Data, "typed");
    // With the list gone, the dialog is the top view again.
    EXPECT_EQ(TView::TheTopView, d.dialog.get());
  });
  Screen().PushKey(kbEsc);
  EXPECT_EQ(Run(d.dialog.get()), cmCancel);
}

TEST_F(HistoryTest, TheIconIsDrawnBesideTheLine) {
  HistoryDialog d;
  Screen().PushCheck([&] {
    const TPoint p = At(d.history, 0, 0);
    EXPECT_EQ(Area(p.X, p.Y, 3, 1), "▐↓▌");
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

}  // namespace
