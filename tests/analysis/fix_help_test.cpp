// The help pages of the quick fixes against the fixes themselves: each kind of fix has a
// page, linked from the list of them, whose example the fix turns into exactly its Fix.
#include <gtest/gtest.h>

#include "analysis/grammar_checks.h"
#include "analysis/quick_fix.h"
#include "tests/analysis/help_entries.h"

namespace {

struct TFixPage {
  TFixKind Kind;
  const char* Topic;
};

const TFixPage Pages[] = {
    {TFixKind::DirectLeftRecursion, "FixDirectLeftRecursion"},
    {TFixKind::IndirectLeftRecursion, "FixIndirectLeftRecursion"},
    {TFixKind::CommonBeginning, "FixCommonBeginning"},
    {TFixKind::LeadingCalls, "FixLeadingCalls"},
    {TFixKind::NewFirstRule, "FixNewFirstRule"},
    {TFixKind::RemoveRule, "FixRemoveRule"},
    {TFixKind::AddStop, "FixAddStop"},
    {TFixKind::DefinePunctuation, "FixDefinePunctuation"},
};

// The text the first offered fix of Kind makes of Grammar, or "" when none is offered.
std::string Fixed(const std::string& Grammar, TFixKind Kind) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("EXAMPLE.GRM", Grammar, 0, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  for (const TDiagnostic& D : Findings) {
    TQuickFix Fix;
    if (!IsFixable(Model, D) || !FixOfFinding(Model, Findings, D, Fix)) continue;
    if (Fix.Offered() && Fix.Kind == Kind) return ApplyEdits(Grammar, Fix.Edits);
  }
  return "";
}

TEST(FixHelp, EachFixHasAPageWhoseExampleItTurnsIntoItsFix) {
  const std::vector<std::string> List = TopicLines("QuickFixes");
  for (const TFixPage& Page : Pages) {
    const bool Linked = std::any_of(List.begin(), List.end(), [&](const std::string& L) {
      return L.find(std::string(":") + Page.Topic + "}") != std::string::npos;
    });
    EXPECT_TRUE(Linked) << Page.Topic;
    const std::vector<THelpEntry> Entries = ::Entries(TopicLines(Page.Topic));
    ASSERT_FALSE(Entries.empty()) << Page.Topic;
    ASSERT_FALSE(Entries.front().Example.empty()) << Page.Topic;
    EXPECT_EQ(Fixed(Entries.front().Example, Page.Kind), Entries.front().Fix) << Page.Topic;
  }
}

}  // namespace
