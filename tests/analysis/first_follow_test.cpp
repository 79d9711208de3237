// The First/Follow table: deletable, FIRST and FOLLOW per rule, and per decision its
// kind, place, predict sets and conflict. Sets list their terminals in the order the
// grammar first writes them.
#include "analysis/first_follow.h"

#include <gtest/gtest.h>

namespace {

// Builds a model from a short grammar text, computes its sets and compares them with sets worked
// out by hand, written as the text SetText gives. Sets and decisions are read from one returned
// table: rules by name or by index, decisions by index in text order. The local model ends when
// this helper returns, while the tests still follow D.At and D.Rule, so the table has to keep
// those nodes alive.
TFirstFollow SetsOf(const std::string& Text) {
  TGrammarModel Model;
  TFirstFollow Sets;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
  EXPECT_TRUE(ComputeFirstFollow(Model, Sets));
  return Sets;
}

// First and Follow hold the exact SetText output, so order and quoting count too: punctuation is
// quoted, words are bare, and an empty set reads "nothing".
struct TRuleCase {
  const char* Rule;
  bool Deletable;
  const char* First;
  const char* Follow;
};

TEST(FirstFollow, GivesEachRuleItsSets) {
  const TFirstFollow Sets = SetsOf(
      "'+' = Plus .\r\n'(' = ParG .\r\n')' = ParD .\r\n"
      "expr = term { '+' term } .\r\n"
      "term = [ sign ] factor .\r\n"
      "sign = '-' | NOT .\r\n"
      "factor = NUMBER | '(' expr ')' | list .\r\n"
      "list = { item } .\r\n"
      "item = NAME .\r\n"
      "unused = item | ZERO .\r\n");
  // Since list may repeat item zero times, factor, term and expr are deletable as well, which lets
  // '+' begin expr. For sign, what follows is the start of factor (NUMBER, '(', NAME) and, factor
  // being deletable, what follows term (end of input, '+', ')').
  const TRuleCase Cases[] = {
      {"expr", true, "'+', '-', NOT, NUMBER, '(', NAME", "end of input, ')'"},
      {"term", true, "'-', NOT, NUMBER, '(', NAME", "end of input, '+', ')'"},
      {"sign", false, "'-', NOT", "end of input, '+', NUMBER, '(', ')', NAME"},
      {"factor", true, "NUMBER, '(', NAME", "end of input, '+', ')'"},
      {"list", true, "NAME", "end of input, '+', ')'"},
      {"item", false, "NAME", "end of input, '+', ')', NAME"},
      {"unused", false, "NAME, ZERO", "nothing"},
  };
  // The three punctuation definitions at the top do not count as rules.
  ASSERT_EQ(Sets.Rules.size(), std::size(Cases));
  for (const TRuleCase& Case : Cases) {
    const TRuleSets* R = Sets.RuleSets(Case.Rule);
    ASSERT_NE(R, nullptr) << Case.Rule;
    EXPECT_EQ(R->Deletable, Case.Deletable) << Case.Rule;
    EXPECT_EQ(Sets.SetText(R->First), Case.First) << Case.Rule;
    EXPECT_EQ(Sets.SetText(R->Follow), Case.Follow) << Case.Rule;
  }
}

TEST(FirstFollow, ListsEveryDecisionInTextOrderWithItsConflict) {
  const TFirstFollow Sets = SetsOf(
      "s = 'A' { t } 'B' | 'C' [ 'D' ] 'D' .\r\n"
      "t = 'B' | 'E' .\r\n"
      "u = 'F' .\r\n");
  struct TDecisionCase {
    TDecisionKind Kind;
    TSourcePos At;
    const char* Rule;
    std::vector<std::string> Predict;
    const char* Follow;
    bool Conflict;
  };
  // After { t } comes 'B', which t can also begin with, hence the conflict at column 9. Rule t
  // shares B and E with its Follow without conflict, because neither of its alternatives can be
  // empty. Rule u offers no choice and has no entry.
  const TDecisionCase Cases[] = {
      {TDecisionKind::Alternatives, {1, 1}, "s", {"A", "C"}, "end of input", false},
      {TDecisionKind::Repetition, {1, 9}, "s", {"B, E"}, "B", true},
      {TDecisionKind::Option, {1, 25}, "s", {"D"}, "D", true},
      {TDecisionKind::Alternatives, {2, 1}, "t", {"B", "E"}, "B, E", false},
  };
  // Must hold before the loop indexes Decisions by the case number.
  ASSERT_EQ(Sets.Decisions.size(), std::size(Cases));
  for (size_t I = 0; I < std::size(Cases); ++I) {
    const TDecision& D = Sets.Decisions[I];
    const TDecisionCase& Case = Cases[I];
    SCOPED_TRACE(I);
    EXPECT_EQ(D.Kind, Case.Kind);
    EXPECT_EQ(D.At->Where, Case.At);
    EXPECT_EQ(D.Rule->Name, Case.Rule);
    ASSERT_EQ(D.Predict.size(), Case.Predict.size());
    ASSERT_EQ(D.Ways.size(), Case.Predict.size());
    for (size_t W = 0; W < D.Predict.size(); ++W) EXPECT_EQ(Sets.SetText(D.Predict[W]), Case.Predict[W]);
    EXPECT_EQ(Sets.SetText(D.Follow), Case.Follow);
    EXPECT_EQ(D.Conflict, Case.Conflict);
  }
}

TEST(FirstFollow, CountsARuleDefinedTwiceByItsFirstDefinition) {
  // The second a would add an alternative, an option and an empty way, so using it in either place
  // would show up below.
  const TFirstFollow Sets = SetsOf("s = a .\r\na = 'X' .\r\na = 'Y' | [ 'Z' ] .\r\n");
  ASSERT_EQ(Sets.Rules.size(), 2u);
  EXPECT_EQ(Sets.SetText(Sets.Rules[1].First), "X");
  EXPECT_FALSE(Sets.Rules[1].Deletable);
  EXPECT_TRUE(Sets.Decisions.empty());
}

}  // namespace
