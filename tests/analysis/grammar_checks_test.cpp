// CheckGrammar's edges: a model that read nothing, texts without rules, the order of the
// findings when checks report at one place, an example search that must give up, and
// control characters in the grammar's names.
#include "analysis/grammar_checks.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

std::vector<TDiagnostic> Check(const std::string& Text, uint8_t Style = 0) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("T.GRM", Text, Style, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  return Findings;
}

TEST(GrammarChecks, AModelThatReadNothingHasNoFinding) {
  TGrammarModel Empty;
  std::vector<TDiagnostic> Findings{TDiagnostic{}};
  EXPECT_TRUE(CheckGrammar(Empty, Findings));
  EXPECT_TRUE(Findings.empty());
  EXPECT_FALSE(HasError(Findings));
}

TEST(GrammarChecks, ATextWithoutRulesIsTheGenerationsError) {
  for (const char* Text : {"", "@ only a comment @\r\n", "';' = PointVirgule .\r\n"}) {
    const std::vector<TDiagnostic> Findings = Check(Text);
    ASSERT_EQ(Findings.size(), 1u) << Text;
    EXPECT_EQ(Findings[0].Severity, TSeverity::Error) << Text;
    EXPECT_EQ(Findings[0].Message, "No rule to generate") << Text;
    EXPECT_TRUE(HasError(Findings));
  }
}

TEST(GrammarChecks, FindingsComeInTheOrderOfTheirPlaces) {
  const std::vector<TDiagnostic> Findings =
      Check("s = x 'A' | 'B' t | 'B' .\r\nt = 'C' .\r\nu = s .\r\n");
  ASSERT_GE(Findings.size(), 3u);
  for (size_t I = 1; I < Findings.size(); ++I) {
    const TSourcePos A = Findings[I - 1].Where, B = Findings[I].Where;
    EXPECT_TRUE(A.Line < B.Line || (A.Line == B.Line && A.Col <= B.Col))
        << FormatDiagnostic("T.GRM", Findings[I - 1]) << FormatDiagnostic("T.GRM", Findings[I]);
  }
  for (const TDiagnostic& D : Findings) EXPECT_NE(D.HelpContext, 0) << D.Message;
}

// Each rule of a chain deeper than the example search goes offers two ways to the same
// rule below it: the search for an input beginning A gives up at each rule once, instead of
// trying every combination of the ways, and the conflict still has its example.
TEST(GrammarChecks, TheExampleSearchEndsOnAChainOfTwoWayRules) {
  auto Name = [](int I) {
    std::string N = "r";
    for (char D : std::to_string(I)) N += static_cast<char>('a' + (D - '0'));
    return N;
  };
  const int Count = 100;
  std::string Text = "s = " + Name(0) + " | 'A' 'Z' .\r\n";
  for (int I = 0; I < Count; ++I) {
    Text += Name(I) + " = " + Name(I + 1) + " 'B' | " + Name(I + 1) + " 'C' .\r\n";
  }
  Text += Name(Count) + " = 'A' .\r\n";
  const std::vector<TDiagnostic> Findings = Check(Text);
  ASSERT_GE(Findings.size(), 2u);
  EXPECT_EQ(Findings[1].Message,
            "alternatives 1 and 2 of rule `s` can both begin with A (LL(1) conflict)");
  ASSERT_GE(Findings[1].Details.size(), 3u);
  EXPECT_EQ(Findings[1].Details[2], "on A the generated parser takes alternative 1, so the "
                                    "sentence A Z (by alternative 2) is rejected");
}

}  // namespace

// A control character in the grammar (a tab in a key word, a character 31) is shown as ^
// and its letter in every message and detail, each of which stays one line; the texts
// around it are kept as they are.
TEST(GrammarChecks, ControlCharactersAreShownInEveryLine) {
  const std::vector<TDiagnostic> Findings = Check("s = 'A\tB' | 'A\tB' | 'C\x1f' .\r\nt = 'D' .\r\n");
  bool Shown = false;
  for (const TDiagnostic& D : Findings) {
    std::vector<std::string> Lines = D.Details;
    Lines.push_back(D.Message);
    for (const std::string& Line : Lines) {
      for (char C : Line) EXPECT_GE(static_cast<unsigned char>(C), 32u) << Line;
      Shown = Shown || Line.find("A^IB") != std::string::npos || Line.find("C^_") != std::string::npos;
    }
  }
  EXPECT_TRUE(Shown);
  ASSERT_FALSE(Findings.empty());
  EXPECT_NE(std::find_if(Findings.begin(), Findings.end(),
                         [](const TDiagnostic& D) {
                           return D.Message == "rule `t` is never reached from the first rule `s`; "
                                               "no procedure is written for it";
                         }),
            Findings.end());
}
