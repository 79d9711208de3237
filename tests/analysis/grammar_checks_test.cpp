// CheckGrammar's edges: a model that read nothing, texts without rules, and the order of
// the findings when checks report at one place.
#include "analysis/grammar_checks.h"

#include <gtest/gtest.h>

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

}  // namespace
