// TStaticText and TParamText as drawn in a dialog: centred and broken lines,
// wrapping, and parameters filled from the data record.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/param_text.h"
#include "vision/dialogs/static_text.h"
#include "vision/views/keys.h"

namespace {

using StaticTextTest = DialogFixture;

TEST_F(StaticTextTest, CentresBreaksAndWrapsInsideItsBounds) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 30, 9), "Texts");
  auto* text = new TStaticText(TRect(2, 2, 22, 6),
                               "\x03" "Centred\rleft aligned words that wrap");
  dialog->Insert(text);
  DeskTop->Insert(dialog.get());
  Screen().PushCheck([&] {
    const TPoint p = At(text, 0, 0);
    // The mark centres only its own line: "Centred" has (20 - 7) / 2 = 6 blanks before it. Adding
    // "that" to the 18 characters of the next line would pass 20, so it wraps, and the unused row
    // is blank.
    EXPECT_EQ(Area(p.X, p.Y, 20, 4),
              "      Centred       \n"
              "left aligned words  \n"
              "that wrap           \n"
              "                    ");
  });
  Screen().PushKey(kbEsc);
  Run(dialog.get());
}

TEST_F(StaticTextTest, ParamTextFillsItsFormatFromTheRecord) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 6), "Params");
  auto* text = new TParamText(TRect(2, 2, 38, 3), "File %s from %s, 100%%", 2);
  dialog->Insert(text);
  DeskTop->Insert(dialog.get());
  std::string params[2] = {"CALC.PAS", "C:\\WORK\\"};
  // The record goes through the dialog, which hands it to the text view; the strings fill the %s
  // places in order.
  dialog->SetData(params);
  // The 2 given to the constructor sets the record size, two strings. It has to agree with the
  // format, where %% takes no parameter.
  EXPECT_EQ(dialog->DataSize(), 2 * sizeof(std::string));
  Screen().PushCheck([&] {
    const TPoint p = At(text, 0, 0);
    EXPECT_EQ(Area(p.X, p.Y, 36, 1), "File CALC.PAS from C:\\WORK\\, 100%   ");
  });
  Screen().PushKey(kbEsc);
  Run(dialog.get());
}

}  // namespace
