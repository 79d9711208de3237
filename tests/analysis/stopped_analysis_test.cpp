// A stopped analysis: the checks and the First/Follow sets asked to stop end as Stopped with
// nothing found, each long loop of the checks ends early once the token is set, and a token
// never set changes nothing.
#include <gtest/gtest.h>

#include <atomic>

#include "analysis/compile_checks.h"
#include "analysis/decision_mismatch.h"
#include "analysis/finding.h"
#include "analysis/first_follow.h"
#include "analysis/generated_code.h"
#include "analysis/grammar_checks.h"
#include "analysis/ll1_conflicts.h"

namespace {

// IF leads two alternatives: an LL(1) conflict and a case label written twice; the rule
// `start` is chosen by the generated code on NAME alone, while the grammar also takes it on
// STRING and NUMBER.
constexpr const char* Faulty =
    "s = start | END | IF c THEN | IF c ELSE .\r\n"
    "start = value ';' | [ SIGN ] NUMBER .\r\n"
    "value = NAME | STRING .\r\n"
    "c = NAME .\r\n"
    "';' = PointVirgule .\r\n";

TGrammarModel Model(const std::string& Text) {
  TGrammarModel Built;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Built));
  return Built;
}

bool HasKind(const std::vector<TDiagnostic>& Findings, TFindingKind Kind) {
  for (const TDiagnostic& D : Findings)
    if (D.HelpContext == static_cast<uint16_t>(Kind)) return true;
  return false;
}

TEST(StoppedAnalysis, ACheckAskedToStopEndsStoppedWithNothingFound) {
  const TGrammarModel Built = Model(Faulty);
  std::atomic<bool> Flag{false};
  std::vector<TDiagnostic> Plain, Going;
  ASSERT_TRUE(CheckGrammar(Built, Plain));
  ASSERT_FALSE(Plain.empty());
  EXPECT_EQ(CheckGrammar(Built, Going, TStopToken(Flag)), TAnalysisEnd::Done) << "a token never set";
  ASSERT_EQ(Going.size(), Plain.size());
  for (size_t I = 0; I < Plain.size(); ++I) EXPECT_EQ(Going[I].Message, Plain[I].Message);
  Flag = true;
  std::vector<TDiagnostic> Stopped{TDiagnostic{}};
  EXPECT_EQ(CheckGrammar(Built, Stopped, TStopToken(Flag)), TAnalysisEnd::Stopped);
  EXPECT_TRUE(Stopped.empty());
}

TEST(StoppedAnalysis, FirstFollowAskedToStopEndsStoppedAndLeavesItsResultAlone) {
  const TGrammarModel Built = Model(Faulty);
  std::atomic<bool> Flag{false};
  TFirstFollow Sets;
  EXPECT_EQ(ComputeFirstFollow(Built, Sets, TStopToken(Flag)), TAnalysisEnd::Done);
  EXPECT_FALSE(Sets.Rules.empty());
  Flag = true;
  TFirstFollow Stopped;
  EXPECT_EQ(ComputeFirstFollow(Built, Stopped, TStopToken(Flag)), TAnalysisEnd::Stopped);
  EXPECT_TRUE(Stopped.Rules.empty());
  EXPECT_TRUE(Stopped.Decisions.empty());
}

// The checks whose loops run over every decision look at the token once a round: set, their
// own findings never come; not set, they do.
TEST(StoppedAnalysis, EachLongLoopOfTheChecksEndsOnceTheTokenIsSet) {
  using TCheck = void (*)(const TCheckInput&, std::vector<TDiagnostic>&);
  const struct {
    TCheck Run;
    TFindingKind Kind;
  } Cases[] = {
      {CheckConflicts, TFindingKind::AlternativesConflict},
      {CheckDecisionMismatch, TFindingKind::DecisionMismatch},
      {CheckCompile, TFindingKind::DuplicateCaseLabel},
  };
  const TGrammarModel Built = Model(Faulty);
  TGrammarSets Sets;
  ComputeSets(Built.FirstRule(), Sets);
  TGeneratedCode Code;
  ASSERT_TRUE(DescribeCode(Built, Code));
  const TGeneratedChoices Choices(Sets, Code);
  for (const auto& Case : Cases) {
    std::atomic<bool> Flag{false};
    const TCheckInput In{Built, Sets, Code, Choices, TStopToken(Flag)};
    std::vector<TDiagnostic> Free, Stopped;
    Case.Run(In, Free);
    EXPECT_TRUE(HasKind(Free, Case.Kind)) << static_cast<int>(Case.Kind);
    Flag = true;
    Case.Run(In, Stopped);
    EXPECT_FALSE(HasKind(Stopped, Case.Kind)) << static_cast<int>(Case.Kind);
  }
}

}  // namespace
