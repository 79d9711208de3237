// TDialog with its controls: Tab order, the default button, Esc, labels,
// disabled buttons, and the data record in and out.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "vision/app/program.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/check_boxes.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/input_line.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/radio_buttons.h"
#include "vision/views/keys.h"

namespace {

// Builds dialogs, queues keys, clicks and checks, and then runs each dialog modally, taking the
// command that ended it as the result. A script is complete before its dialog runs, so it has to
// finish with something that closes the dialog, such as Esc. Checks between the inputs look at
// focus, values and screen attributes. This record is what SetData and GetData exchange with
// OptionsDialog: its fields must stand in the order in which the controls that carry data are
// inserted, and labels and buttons take no room in it.
struct OptionsRecord {
  std::string Name;
  uint16_t Style;
  uint16_t Flags;
};

// A dialog with a labelled input line, labelled radio buttons, check boxes and
// OK/Cancel, inserted in that order.
struct OptionsDialog {
  OptionsDialog() {
    dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 13), "Options");
    dialog->Options |= ofCentered;
    name = new TInputLine(TRect(10, 2, 30, 3), 40);
    dialog->Insert(name);
    // A label needs the pointer of the control it leads to, so the control is created first.
    nameLabel = new TLabel(TRect(2, 2, 9, 3), "~N~ame", name);
    dialog->Insert(nameLabel);
    style = new TRadioButtons(TRect(2, 5, 20, 7), {"~P~rogram", "~U~nit"});
    dialog->Insert(style);
    styleLabel = new TLabel(TRect(2, 4, 12, 5), "~S~tyle", style);
    dialog->Insert(styleLabel);
    flags = new TCheckBoxes(TRect(21, 5, 38, 7), {"~B~ackup", "~Q~uiet"});
    dialog->Insert(flags);
    ok = new TButton(TRect(8, 9, 18, 11), "O~K~", cmOK, bfDefault);
    dialog->Insert(ok);
    cancel = new TButton(TRect(20, 9, 30, 11), "Cancel", cmCancel, bfNormal);
    dialog->Insert(cancel);
    // Sets the starting point that the Tab counts in the tests rely on.
    name->Select();
    DeskTop->Insert(dialog.get());  // placed now, so that clicks can be aimed
  }
  std::vector<std::pair<std::string, TView*>> Names() const {
    // Labels are left out: if one ever took the focus, FocusedName would answer "none" and the
    // check would fail.
    return {{"name", name}, {"style", style}, {"flags", flags}, {"ok", ok}, {"cancel", cancel}};
  }

  // Owns the dialog, and through it the controls below, whose pointers are good only while it
  // lives. It has to be destroyed before the fixture takes the desktop down.
  std::unique_ptr<TDialog> dialog;
  TInputLine* name;
  TLabel* nameLabel;
  TRadioButtons* style;
  TLabel* styleLabel;
  TCheckBoxes* flags;
  TButton* ok;
  TButton* cancel;
};

using DialogTest = DialogFixture;

TEST_F(DialogTest, TabAndShiftTabFollowTheInsertionOrder) {
  OptionsDialog d;
  const auto names = d.Names();
  // The fifth Tab wraps from cancel to name, and the Shift+Tab after it wraps back the other way.
  const std::vector<std::pair<uint16_t, std::string>> steps = {
      {kbTab, "style"}, {kbTab, "flags"},    {kbTab, "ok"},      {kbTab, "cancel"},
      {kbTab, "name"},  {kbShiftTab, "cancel"}, {kbShiftTab, "ok"},
  };
  for (const auto& [key, expected] : steps) {
    Screen().PushKey(key);
    // The check runs later, inside Run, so it keeps its own copy of expected; names outlives the
    // run and can be shared.
    Screen().PushCheck([&names, expected] { EXPECT_EQ(FocusedName(names), expected); });
  }
  Screen().PushKey(kbEsc);
  EXPECT_EQ(Run(d.dialog.get()), cmCancel);
}

// A disabled control is passed over both ways, as the button of a disabled command is.
TEST_F(DialogTest, TabPassesOverADisabledControl) {
  OptionsDialog d;
  const auto names = d.Names();
  d.flags->SetState(sfDisabled, true);
  // One control is disabled directly and the other through its command, so both ways are covered.
  TView::DisableCommand(cmOK);
  Screen().PushMouse(evMouseMove, {0, 0});   // the command set's change reaches the buttons
  // From style, Tab skips flags and ok and lands on cancel; Shift+Tab skips the same two on the
  // way back.
  const std::vector<std::pair<uint16_t, std::string>> steps = {
      {kbTab, "style"}, {kbTab, "cancel"}, {kbShiftTab, "style"}, {kbShiftTab, "name"}};
  for (const auto& [key, expected] : steps) {
    Screen().PushKey(key);
    Screen().PushCheck([&names, expected] { EXPECT_EQ(FocusedName(names), expected); });
  }
  Screen().PushCheck([] { TView::EnableCommand(cmOK); });
  Screen().PushKey(kbEsc);
  EXPECT_EQ(Run(d.dialog.get()), cmCancel);
}

TEST_F(DialogTest, EnterPressesTheDefaultOrTheFocusedButton) {
  struct Case {
    std::vector<uint16_t> keys;
    uint16_t expected;
  };
  // The focus starts on name, so four Tabs reach cancel and a fifth returns to name, where Enter
  // goes to OK again. The last case presses the focused button with Space.
  const std::vector<Case> cases = {
      {{kbEnter}, cmOK},
      {{kbEsc}, cmCancel},
      {{kbTab, kbTab, kbTab, kbTab, kbEnter}, cmCancel},  // Cancel focused takes Enter
      {{kbTab, kbTab, kbTab, kbTab, kbTab, kbEnter}, cmOK},  // and gives it back
      {{kbAltK}, cmOK},
      {{kbTab, kbTab, kbTab, kbTab, ' '}, cmCancel},
  };
  for (const Case& c : cases) {
    // A new dialog for each case, so that focus and button state start afresh.
    OptionsDialog d;
    for (const uint16_t key : c.keys) Screen().PushKey(key);
    EXPECT_EQ(Run(d.dialog.get()), c.expected) << "after " << c.keys.size() << " keys";
  }
}

TEST_F(DialogTest, TheDefaultButtonLooksDifferentUntilAnotherButtonHasTheFocus) {
  OptionsDialog d;
  uint8_t okAttr = 0;
  Screen().PushCheck([&] {
    // Column 4 falls on a title letter in both buttons: the O of OK and the n of Cancel.
    const TPoint p = At(d.ok, 4, 0);
    okAttr = Screen().AttrAt(p.X, p.Y);
    EXPECT_NE(okAttr, Screen().AttrAt(At(d.cancel, 4, 0).X, At(d.cancel, 4, 0).Y));
  });
  Screen().PushKey(kbShiftTab);  // Cancel focused: OK is plain now
  Screen().PushCheck([&] {
    const TPoint p = At(d.ok, 4, 0);
    EXPECT_FALSE(d.ok->AmDefault);
    EXPECT_TRUE(d.cancel->AmDefault);
    EXPECT_NE(Screen().AttrAt(p.X, p.Y), okAttr);
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(DialogTest, ButtonsDrawTheirTitleCentredOverAShadow) {
  OptionsDialog d;
  Screen().PushCheck([&] {
    const TPoint p = At(d.ok, 0, 0);
    // The 22 columns are two buttons of 10 and the gap of 2 between them. Within a button the
    // shadow takes the last cell of the first row and columns 2 to 9 of the second.
    EXPECT_EQ(Area(p.X, p.Y, 22, 2),
              "    OK   ▄    Cancel ▄\n"
              "  ▀▀▀▀▀▀▀▀    ▀▀▀▀▀▀▀▀");
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(DialogTest, LabelHotKeysAndClicksFocusTheLinkedControl) {
  OptionsDialog d;
  const auto names = d.Names();
  Screen().PushKey(kbAltS);
  Screen().PushCheck([&] { EXPECT_EQ(FocusedName(names), "style"); });
  Screen().PushKey(kbAltN);
  Screen().PushCheck([&] { EXPECT_EQ(FocusedName(names), "name"); });
  Screen().PushClick(At(d.styleLabel, 2, 0));
  Screen().PushCheck([&] {
    EXPECT_EQ(FocusedName(names), "style");
    EXPECT_TRUE(d.styleLabel->Light);
    EXPECT_FALSE(d.nameLabel->Light);
    const TPoint lit = At(d.styleLabel, 1, 0);
    const TPoint dim = At(d.nameLabel, 1, 0);
    // Both labels are read at their column 2, so the difference comes from the lighting and not
    // from the position.
    EXPECT_NE(Screen().AttrAt(lit.X + 1, lit.Y), Screen().AttrAt(dim.X + 1, dim.Y));
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(DialogTest, PlainHotLettersWorkOnlyWhenTheFocusedControlIgnoresThem) {
  OptionsDialog d;
  const auto names = d.Names();
  Screen().PushText("s");  // typed into the name line, not the Style label
  Screen().PushCheck([&] {
    EXPECT_EQ(d.name->Data, "s");
    EXPECT_EQ(FocusedName(names), "name");
  });
  Screen().PushKey(kbTab);  // on the radio buttons a letter is free for the hot keys
  // N is the hot letter of the Name label, so the focus moves back to the input line.
  Screen().PushText("n");
  Screen().PushCheck([&] { EXPECT_EQ(FocusedName(names), "name"); });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(DialogTest, DataGoesInAndComesOutThroughTheRecord) {
  OptionsDialog d;
  // Style 1 marks "Unit" and the bit 0x2 ticks "Quiet". Up then moves the style from 1 to 0, and
  // Space adds bit 0 to the flags: 0x2 | 0x1 = 0x3.
  OptionsRecord in{"CALC", 1, 0x2};
  d.dialog->SetData(&in);
  Screen().PushCheck([&] {
    EXPECT_EQ(d.name->Data, "CALC");
    EXPECT_EQ(d.style->Value, 1);
  });
  Screen().PushText("X");  // the whole text is selected on entry: typing replaces it
  Screen().PushKey(kbTab);
  Screen().PushKey(kbUp);  // radio buttons: moving chooses
  Screen().PushKey(kbTab);
  Screen().PushText(" ");  // check box 0 on
  Screen().PushKey(kbEnter);
  ASSERT_EQ(Run(d.dialog.get()), cmOK);
  // Filled with values that differ from the expected ones, so a field GetData failed to write
  // would show.
  OptionsRecord out{"", 9, 9};
  d.dialog->GetData(&out);
  EXPECT_EQ(out.Name, "X");
  EXPECT_EQ(out.Style, 0);
  EXPECT_EQ(out.Flags, 0x3);
  // Measured to the end of Flags, because sizeof would also count padding at the end of the
  // struct: with a 32-byte string aligned to 8, the data takes 36 bytes and the struct 40.
  EXPECT_EQ(d.dialog->DataSize(), offsetof(OptionsRecord, Flags) + sizeof(uint16_t));
}

TEST_F(DialogTest, AButtonOfADisabledCommandIsGreyedUntilItIsEnabled) {
  // Disabled before the button is created, so the button has to come up greyed.
  TView::DisableCommand(cmYes);
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "Ask");
  auto* yes = new TButton(TRect(2, 4, 12, 6), "~Y~es", cmYes, bfNormal);
  dialog->Insert(yes);
  auto* no = new TButton(TRect(14, 4, 24, 6), "~N~o", cmNo, bfNormal);
  dialog->Insert(no);
  DeskTop->Insert(dialog.get());
  Screen().PushKey(kbAltY);
  Screen().PushClick(At(yes, 3, 0));
  Screen().PushCheck([&] {
    EXPECT_TRUE(yes->State & sfDisabled);
    // The same column is read in both buttons; No, whose command is enabled, serves as the normal
    // look.
    EXPECT_NE(Screen().AttrAt(At(yes, 3, 0).X, At(yes, 3, 0).Y),
              Screen().AttrAt(At(no, 3, 0).X, At(no, 3, 0).Y));
  });
  Screen().PushCheck([] { TView::EnableCommand(cmYes); });
  Screen().PushMouse(evMouseMove, {0, 0});  // the change is broadcast before the next event
  Screen().PushKey(kbAltY);
  EXPECT_EQ(Run(dialog.get()), cmYes);
  EXPECT_FALSE(yes->State & sfDisabled);
}

TEST_F(DialogTest, AMouseClickOnAButtonPressesItOnlyWhenReleasedOverIt) {
  OptionsDialog d;
  // The button is two rows high and the drag ends five rows down. Had it pressed OK, Run would
  // have returned cmOK before the click on Cancel was reached.
  Screen().PushDrag(At(d.ok, 3, 0), At(d.ok, 3, 5));  // slid off: no press
  Screen().PushClick(At(d.cancel, 3, 0));
  EXPECT_EQ(Run(d.dialog.get()), cmCancel);
}

// A line that refuses to let its dialog end while it is empty.
class RequiredLine : public TInputLine {
 public:
  using TInputLine::TInputLine;
  // Gives the same answer to whatever command it is asked about, cmCancel included, so Esc can end
  // the dialog only if the refusal is not consulted for it.
  bool Valid(uint16_t) override { return !Data.empty(); }
};

TEST_F(DialogTest, AnInvalidControlKeepsTheDialogOpenExceptForCancel) {
  for (const bool cancel : {false, true}) {
    auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 8), "Required");
    auto* line = new RequiredLine(TRect(2, 2, 20, 3), 10);
    dialog->Insert(line);
    dialog->Insert(new TButton(TRect(2, 4, 12, 6), "O~K~", cmOK, bfDefault));
    line->Select();
    Screen().PushKey(kbEnter);  // refused: the line is empty
    // The dialog is still the modal view on top, so Enter did not end it.
    Screen().PushCheck([&] { EXPECT_EQ(TView::TheTopView, dialog.get()); });
    if (cancel) {
      Screen().PushKey(kbEsc);
    } else {
      Screen().PushText("x");
      Screen().PushKey(kbEnter);
    }
    EXPECT_EQ(Run(dialog.get()), cancel ? cmCancel : cmOK);
  }
}

// The output-style dialog's shape: a label, two radio buttons, OK and Cancel.
TDialog* StyleDialog() {
  // Only the radio buttons carry data, so the record of this dialog is a single uint16_t. The
  // caller takes over the returned pointer.
  auto* dialog = new TDialog(TRect(0, 0, 30, 10), "Generate Options");
  dialog->Options |= ofCentered;
  auto* buttons = new TRadioButtons(TRect(2, 4, 28, 6), {"as Program", "as Unit   "});
  dialog->Insert(new TLabel(TRect(2, 2, 28, 3), "~G~enerate Output ...", buttons));
  dialog->Insert(buttons);
  dialog->Insert(new TButton(TRect(2, 7, 12, 9), "~O~K", cmOK, bfDefault));
  dialog->Insert(new TButton(TRect(18, 7, 28, 9), "Cancel", cmCancel, bfNormal));
  return dialog;
}

TEST_F(DialogTest, ExecuteDialogShowsTheRecordAndTakesItBackOnlyAfterOK) {
  struct Case {
    uint16_t start;
    std::vector<uint16_t> keys;
    uint16_t command;
    uint16_t after;
  };
  // In the first case Down moves from item 0 to 1 and Enter accepts, so the record becomes 1. In
  // the third, Up moves from 1 to 0, but Esc leaves the record at 1. In the last, two Tabs go from
  // the radio buttons past OK to Cancel.
  const std::vector<Case> cases = {
      {0, {kbAltG, kbDown, kbEnter}, cmOK, 1},
      {1, {kbAltG, kbUp, kbAltO}, cmOK, 0},
      {1, {kbAltG, kbUp, kbEsc}, cmCancel, 1},
      {0, {kbAltG, kbDown, kbTab, kbTab, kbEnter}, cmCancel, 0},  // Enter on the focused Cancel
  };
  for (const Case& c : cases) {
    uint16_t style = c.start;
    Screen().PushCheck([&] {
      // The dialog is 10 rows high and centred on a desktop of 23 rows that starts at row 1: 1 +
      // (23 - 10) / 2 + 4 = 11 is the row of the first radio button, and item 1 is on row 12.
      EXPECT_NE(Row(DeskTop->Origin.Y + (DeskTop->Size.Y - 10) / 2 + 4 + c.start)
                    .find("(•)"),
                std::string::npos)
          << "the record's item is marked when the dialog opens";
    });
    for (const uint16_t key : c.keys) Screen().PushKey(key);
    EXPECT_EQ(Application->ExecuteDialog(StyleDialog(), &style), c.command);
    EXPECT_EQ(style, c.after) << "start " << c.start << ", " << c.keys.size() << " keys";
  }
}

}  // namespace
