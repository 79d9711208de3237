// Whole screens of dialogs compared with snapshots/NAME.screen: the text and
// the palette entry of every cell, which shows each control's colours.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "tests/support/screen_dump.h"
#include "tests/support/snapshot.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/check_boxes.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/history.h"
#include "vision/dialogs/input_line.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/list_box.h"
#include "vision/dialogs/message_box.h"
#include "vision/dialogs/radio_buttons.h"
#include "vision/dialogs/static_text.h"
#include "vision/objects/string_collection.h"
#include "vision/views/keys.h"
#include "vision/views/scroll_bar.h"

namespace {

using DialogSnapshotTest = DialogFixture;

// One of each control; the list box's items are the caller's to free.
std::unique_ptr<TDialog> EveryControl(TStringCollection* items) {
  // Insertion order is also the Tab order, and the test counts on it: two Tabs lead from the radio
  // buttons past the check boxes to the list. The input line is made before the history icon and
  // the label, as both take a pointer to it.
  auto d = std::make_unique<TDialog>(TRect(0, 0, 60, 18), "Every control");
  d->Options |= ofCentered;
  auto* name = new TInputLine(TRect(12, 2, 40, 3), 60);
  d->Insert(name);
  d->Insert(new THistory(TRect(40, 2, 43, 3), name, 1));
  d->Insert(new TLabel(TRect(2, 2, 11, 3), "~N~ame", name));
  auto* style = new TRadioButtons(TRect(2, 5, 20, 7), {"as ~P~rogram", "as ~U~nit   "});
  d->Insert(style);
  d->Insert(new TLabel(TRect(2, 4, 24, 5), "~G~enerate Output ...", style));
  d->Insert(new TCheckBoxes(TRect(24, 5, 44, 7), {"~B~ackup", "~Q~uiet"}));
  auto* bar = new TScrollBar(TRect(22, 9, 23, 14));
  d->Insert(bar);
  auto* list = new TListBox(TRect(2, 9, 22, 14), 1, bar);
  d->Insert(list);
  list->NewList(items);
  d->Insert(new TStaticText(TRect(25, 9, 57, 12),
                            "\x03" "Centred text\rand a long line that wraps at words"));
  d->Insert(new TButton(TRect(25, 14, 35, 16), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(37, 14, 47, 16), "Cancel", cmCancel, bfNormal));
  // Selected last, so that the name line has the focus when the dialog opens.
  name->Select();
  return d;
}

TEST_F(DialogSnapshotTest, EveryControlWithTheNameLineFocusedThenTheList) {
  auto* items = new TStringCollection;
  for (const char* word : {"alpha", "beta", "gamma", "delta", "epsilon", "zeta", "eta"}) {
    items->InsertString(word);
  }
  auto dialog = EveryControl(items);
  DeskTop->Insert(dialog.get());
  // Taken only after Insert, because ofCentered lets the desktop place the dialog and the bounds
  // it was made with no longer tell where it is.
  const TRect area(dialog->MakeGlobal({0, 0}), dialog->MakeGlobal(dialog->Size));
  Screen().PushText("CALC.GRM");
  Screen().PushCheck([&] {
    // An empty result means that the screen matches the stored one; otherwise the returned text
    // shows up in the failure.
    EXPECT_EQ(CheckSnapshot("vision/dialogs", "every_control", ScreenSnapshot(Screen(), area)), "");
  });
  Screen().PushKey(kbAltU);  // "as Unit" chosen and the radio buttons focused
  Screen().PushKey(kbTab);
  Screen().PushKey(kbTab);  // past the check boxes to the list box
  Screen().PushKey(kbDown);
  Screen().PushCheck([&] {
    EXPECT_EQ(CheckSnapshot("vision/dialogs", "every_control_list", ScreenSnapshot(Screen(), area)),
              "");
  });
  Screen().PushKey(kbEsc);
  Run(dialog.get());
  // The list box draws from the items while Run is active, so they are freed only afterwards.
  delete items;
}

TEST_F(DialogSnapshotTest, ErrorBoxWithTwoCentredLines) {
  Screen().PushCheck([&] {
    // The corner is fixed, not computed: a box of 40 by 9 stands at (20, 7) on a desktop 80 wide
    // and 23 high, and another desktop size would move it out of the compared area.
    const TPoint corner = DeskTop->MakeGlobal({20, 7});
    const TRect area(corner, corner + TPoint{40, 9});
    EXPECT_EQ(CheckSnapshot("vision/dialogs", "error_box", ScreenSnapshot(Screen(), area)), "");
  });
  // Queued after the check, so the box is compared while still open. The command returned does not
  // matter here.
  Screen().PushKey(kbEnter);
  MessageBox("\x03" "Cannot perform Generation.\r\x03.GRM file required", mfError | mfOKButton);
}

TEST_F(DialogSnapshotTest, ConfirmBoxWithThreeButtons) {
  Screen().PushCheck([&] {
    const TPoint corner = DeskTop->MakeGlobal({20, 7});
    const TRect area(corner, corner + TPoint{40, 9});
    EXPECT_EQ(CheckSnapshot("vision/dialogs", "confirm_box", ScreenSnapshot(Screen(), area)), "");
  });
  Screen().PushKey(kbEsc);
  // Without a leading \x03 the text is not centred, which the error box above does not show.
  MessageBox("CALC.GRM has been modified. Save?", mfConfirmation | mfYesNoCancel);
}

}  // namespace
