// MessageBox and MessageBoxRect: the box's place, title, centred text and
// buttons, and the command each way of closing it returns.
#include "vision/dialogs/message_box.h"

#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "vision/app/desktop.h"
#include "vision/views/keys.h"

namespace {

using MessageBoxTest = DialogFixture;

// The top-left corner of the 40×9 box centred on the desktop.
TPoint BoxCorner() {
  // Whole-number division rounds down: on an 80 by 23 desktop the corner is at (20, 7).
  return DeskTop->MakeGlobal({(DeskTop->Size.X - 40) / 2, (DeskTop->Size.Y - 9) / 2});
}

TEST_F(MessageBoxTest, AnErrorBoxCentresItsLinesAndItsButton) {
  // The script has to be queued before the call, because MessageBox returns only once the box is
  // closed.
  Screen().PushCheck([&] {
    const TPoint c = BoxCorner();
    EXPECT_NE(Row(c.Y).find(" Error "), std::string::npos) << Row(c.Y);
    // The area leaves out the frame, so 38 columns remain: 26 characters are centred with 6 blanks
    // on each side, and 18 characters with 10.
    EXPECT_EQ(Area(c.X + 1, c.Y + 1, 38, 7),
              "                                      \n"
              "      Cannot perform Generation.      \n"
              "          .GRM file required          \n"
              "                                      \n"
              "                                      \n"
              "                  OK   ▄              \n"
              "                ▀▀▀▀▀▀▀▀              ");
  });
  Screen().PushKey(kbEnter);
  // \x03 centres the line it starts and \r ends a line. The literal is split because C and a are
  // hex digits and would otherwise become part of the escape.
  EXPECT_EQ(MessageBox("\x03" "Cannot perform Generation.\r\x03.GRM file required",
                       mfError | mfOKButton),
            cmOK);
}

TEST_F(MessageBoxTest, TitlesButtonsAndTheCommandReturned) {
  struct Case {
    uint16_t options;
    const char* title;
    std::vector<std::pair<const char*, int>> buttons;  // title and its column in the box
    std::vector<uint16_t> keys;
    uint16_t expected;
  };
  // Esc gives cmCancel even where no Cancel button is shown. Enter takes the first button until
  // Tab moves the focus, and Shift+Tab from the first goes round to the last. A plain "y" presses
  // Yes as well, without Alt.
  const std::vector<Case> cases = {
      {mfError | mfOKButton, " Error ", {{"OK", 19}}, {kbEsc}, cmCancel},
      {mfInformation | mfOKButton, " Information ", {{"OK", 19}}, {kbEnter}, cmOK},
      {mfWarning | mfYesNoCancel, " Warning ", {{"Yes", 6}, {"No", 19}, {"Cancel", 29}},
       {kbEnter}, cmYes},
      {mfWarning | mfYesNoCancel, " Warning ", {{"Yes", 6}, {"No", 19}, {"Cancel", 29}},
       {kbTab, kbTab, kbEnter}, cmCancel},
      {mfConfirmation | mfYesButton | mfNoButton, " Confirm ", {{"Yes", 12}, {"No", 25}},
       {kbAltN}, cmNo},
      {mfConfirmation | mfYesButton | mfNoButton, " Confirm ", {{"Yes", 12}, {"No", 25}},
       {'y'}, cmYes},
      {mfConfirmation | mfOKCancel, " Confirm ", {{"OK", 13}, {"Cancel", 23}}, {kbShiftTab, ' '},
       cmCancel},
  };
  for (const Case& c : cases) {
    Screen().PushCheck([&] {
      const TPoint corner = BoxCorner();
      EXPECT_NE(Row(corner.Y).find(c.title), std::string::npos) << Row(corner.Y);
      // The offset found in this row is thus a screen column; in UTF-8 text each frame character
      // would count as three.
      const std::string row = Screen().RowText(corner.Y + 6);  // one byte a cell
      for (const auto& [title, column] : c.buttons) {
        // Searching from the box's left edge keeps text further left on the desktop from matching.
        EXPECT_EQ(row.find(title, static_cast<std::size_t>(corner.X)),
                  static_cast<std::size_t>(corner.X + column))
            << c.title << " button " << title << " in \"" << row << '"';
      }
    });
    // The keys come after the check, so the check sees the box as it opened.
    for (const uint16_t key : c.keys) Screen().PushKey(key);
    EXPECT_EQ(MessageBox("Text", c.options), c.expected) << c.title << " after " << c.keys.size()
                                                         << " keys";
  }
}

TEST_F(MessageBoxTest, AClickOnAButtonReturnsItsCommand) {
  const TPoint corner = BoxCorner();
  // In a Yes/No box "No" starts at column 25, and the buttons stand in row 6.
  Screen().PushClick({corner.X + 25, corner.Y + 6});  // on "No" of Yes/No
  EXPECT_EQ(MessageBox("Sure?", mfConfirmation | mfYesButton | mfNoButton), cmNo);
}

TEST_F(MessageBoxTest, MessageBoxRectPutsTheBoxWhereItIsTold) {
  const TRect r(25, 5, 55, 17);
  Screen().PushCheck([&] {
    const TPoint corner = DeskTop->MakeGlobal(r.A);
    EXPECT_EQ(Area(corner.X, corner.Y, 1, 1), "╔");
    // The rectangle's lower right point is exclusive: 25 to 55 and 5 to 17 make a box of 30 by 12,
    // whose last cell is at +29, +11.
    EXPECT_EQ(Area(corner.X + 29, corner.Y + 11, 1, 1), "╝");
    EXPECT_NE(Row(corner.Y + 2).find("About"), std::string::npos);
    EXPECT_NE(Row(corner.Y).find(" Information "), std::string::npos);
    // The desktop reports the help context of the box that is open on it.
    EXPECT_EQ(DeskTop->GetHelpCtx(), 77) << "the page F1 shows while the box is up";
  });
  Screen().PushKey(kbEsc);
  EXPECT_EQ(MessageBoxRect(r, "\x03" "About", mfInformation | mfOKButton, 77), cmCancel);
}

// A box opened while the screen is smaller than the box (here from inside another one) is
// centred again, whole, once the screen grows back.
TEST_F(MessageBoxTest, ABoxOpenedOnAShrunkScreenIsCentredWhenItGrows) {
  for (const bool Input : {false, true}) {
    // These are the sizes of the inner box, an input box or a message box; neither fits on the 20
    // by 5 screen set next.
    const TPoint Size = Input ? TPoint{60, 8} : TPoint{40, 9};
    Screen().PushResize(20, 5);
    // This check runs inside the outer box's event loop and opens the inner box from there.
    // Everything it pushes is queued before that call, since the call blocks until the inner box
    // closes.
    Screen().PushCheck([&] {
      Screen().PushResize(80, 25);
      Screen().PushCheck([&] {
        const TPoint c = DeskTop->MakeGlobal({(DeskTop->Size.X - Size.X) / 2, (DeskTop->Size.Y - Size.Y) / 2});
        EXPECT_NE(Row(c.Y).find(Input ? " Rename " : " Error "), std::string::npos) << Area(0, 0, 80, 25);
        EXPECT_EQ(Area(c.X, c.Y, 1, 1), "╔") << Input;
        EXPECT_EQ(Area(c.X + Size.X - 1, c.Y + Size.Y - 1, 1, 1), "╝") << Input;
      });
      Screen().PushKey(kbEsc);
      // The first Esc closes the inner box and this one the outer, whose result is tested below.
      Screen().PushKey(kbEsc);
      std::string Value;
      if (Input) InputBox("Rename", "~N~ame", Value, 20);
      else MessageBox("Inner", mfError | mfOKButton);
    });
    EXPECT_EQ(MessageBox("Outer", mfInformation | mfOKButton), cmCancel);
  }
}

TEST_F(MessageBoxTest, InputBoxReturnsTheTypedTextOnlyAfterOK) {
  std::string value = "old";
  // The old value starts out selected, so typing replaces it instead of adding to it.
  Screen().PushText("new");
  Screen().PushKey(kbEnter);
  EXPECT_EQ(InputBox("Rename", "~N~ame", value, 20), cmOK);
  EXPECT_EQ(value, "new");
  Screen().PushText("other");
  Screen().PushKey(kbEsc);
  EXPECT_EQ(InputBox("Rename", "~N~ame", value, 20), cmCancel);
  // Cancelling leaves the caller's string alone, although "other" had been typed.
  EXPECT_EQ(value, "new");
}

}  // namespace
