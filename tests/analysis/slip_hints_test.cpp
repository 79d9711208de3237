// The notes on common slips beside the generation's error: each given where its slip
// is, and none where the text before the error only resembles one.
#include <gtest/gtest.h>

#include <string>

#include "analysis/grammar_checks.h"

namespace {

std::string Notes(const std::string& Text) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
  CheckGrammar(Model, Findings);
  std::string Printed;
  for (const TDiagnostic& D : Findings) {
    if (D.Severity == TSeverity::Note) Printed += FormatDiagnostic("T.GRM", D);
  }
  return Printed;
}

TEST(SlipHints, EachNoteStandsWhereItsSlipIsAndNowhereElse) {
  const struct {
    const char* Text;
    const char* Note;  // the start of the one note expected, or "" for none
  } Cases[] = {
      // A name of one letter before its digits: the letter is right before the digit.
      {"s = 'A' b1 .\r\n", "T.GRM:1:10: note: names hold no digits"},
      {"s = 'A' bc1 .\r\n", "T.GRM:1:11: note: names hold no digits"},
      // the first and the last letter of each case
      {"s = 'A' a1 .\r\n", "T.GRM:1:10: note: names hold no digits"},
      {"s = 'A' z1 .\r\n", "T.GRM:1:10: note: names hold no digits"},
      {"s = 'A' xA1 .\r\n", "T.GRM:1:11: note: names hold no digits"},
      {"s = 'A' xZ1 .\r\n", "T.GRM:1:11: note: names hold no digits"},
      {"s = 'A' . | 'C' .\r\n", "T.GRM:1:9: note: this \".\" ends rule `s` before the |"},
      // The "." before the error is the quoted punctuation '.', and no bar or bracket
      // came between it and the rule before: no rule ended too early.
      {"s = 'A' .\r\n'.' 'C' .\r\n", ""},
      {"s = 'A' .\r\n'+' 'C' .\r\n", ""},
  };
  for (const auto& C : Cases) {
    const std::string Printed = Notes(C.Text);
    SCOPED_TRACE(C.Text);
    if (*C.Note == '\0') {
      EXPECT_EQ(Printed, "");
    } else {
      EXPECT_TRUE(Printed.starts_with(C.Note)) << Printed;
      EXPECT_EQ(Printed.find(" note: ", 1), Printed.rfind(" note: ")) << "one note";
    }
  }
}

}  // namespace
