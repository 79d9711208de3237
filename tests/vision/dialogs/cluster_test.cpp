// Radio buttons and check boxes: drawing in columns, arrows, Space, hot
// letters and the mouse.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/check_boxes.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/radio_buttons.h"
#include "vision/views/keys.h"

namespace {

using ClusterTest = DialogFixture;

struct ClusterDialog {
  ClusterDialog() {
    dialog = std::make_unique<TDialog>(TRect(0, 0, 50, 10), "Clusters");
    radio = new TRadioButtons(TRect(2, 2, 40, 4), {"~R~ed", "~G~reen", "~B~lue"});
    dialog->Insert(radio);
    checks = new TCheckBoxes(TRect(2, 5, 30, 7), {"~O~ne", "~T~wo", "Th~r~ee"});
    dialog->Insert(checks);
    radio->Select();
    DeskTop->Insert(dialog.get());  // placed now, so that clicks can be aimed
  }
  std::unique_ptr<TDialog> dialog;
  TRadioButtons* radio;
  TCheckBoxes* checks;
};

TEST_F(ClusterTest, ItemsFillColumnsTopToBottomWithTheirMarks) {
  ClusterDialog d;
  uint16_t blue = 2;
  uint16_t oneAndThree = 0x5;
  d.radio->SetData(&blue);
  d.checks->SetData(&oneAndThree);
  Screen().PushCheck([&] {
    const TPoint r = At(d.radio, 0, 0);
    EXPECT_EQ(Area(r.X, r.Y, 24, 2),
              " ( ) Red    (•) Blue    \n"
              " ( ) Green              ");
    const TPoint c = At(d.checks, 0, 0);
    EXPECT_EQ(Area(c.X, c.Y, 24, 2),
              " [X] One  [X] Three     \n"
              " [ ] Two                ");
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(ClusterTest, RadioButtonsChooseWhatTheCursorMovesTo) {
  struct Case {
    std::vector<uint16_t> keys;
    uint16_t expected;
  };
  const std::vector<Case> cases = {
      {{kbDown}, 1},
      {{kbDown, kbDown, kbDown}, 0},  // wraps around
      {{kbUp}, 2},
      {{kbRight}, 2},                 // the next column
      {{kbRight, kbLeft}, 0},
      {{kbAltB}, 2},
      {{'g'}, 1},                     // plain hot letter: the cluster does not take letters
  };
  for (const Case& c : cases) {
    ClusterDialog d;
    for (const uint16_t key : c.keys) Screen().PushKey(key);
    Screen().PushCheck([&] { EXPECT_EQ(d.radio->Value, c.expected) << c.keys.size() << " keys"; });
    Screen().PushKey(kbEsc);
    Run(d.dialog.get());
  }
}

TEST_F(ClusterTest, CheckBoxesToggleBitsBySpaceHotKeyAndClick) {
  ClusterDialog d;
  Screen().PushKey(kbAltT);  // focuses the boxes and toggles "Two"
  Screen().PushCheck([&] {
    EXPECT_TRUE(d.checks->State & sfFocused);
    EXPECT_EQ(d.checks->Value, 0x2);
  });
  Screen().PushText(" ");  // the cursor is on "Two": off again
  Screen().PushKey(kbDown);
  Screen().PushText(" ");
  Screen().PushClick(At(d.checks, 7, 0));  // on the text of "One"
  Screen().PushClick(At(d.checks, 20, 1));  // beside any item: nothing
  Screen().PushCheck([&] { EXPECT_EQ(d.checks->Value, 0x5); });
  Screen().PushClick(At(d.radio, 15, 0));   // "Blue", second column
  Screen().PushCheck([&] { EXPECT_EQ(d.radio->Value, 2); });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(ClusterTest, TheCaretSitsInTheFocusedItemsMark) {
  ClusterDialog d;
  Screen().PushKey(kbDown);
  Screen().PushCheck([&] {
    EXPECT_EQ(Screen().CaretPos(), At(d.radio, 2, 1));
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

}  // namespace
