// Quick fixes on small grammars: the text each fix makes (the rest byte for byte as it
// was), the proof that it keeps the language, and the refusals with their reasons.
#include "analysis/quick_fix.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/finding_kinds.h"
#include "analysis/grammar_checks.h"
#include "analysis/language_proof.h"
#include "analysis/text_edit.h"

namespace {

struct TChecked {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
};

void Check(const std::string& Text, TChecked& Out) {
  ASSERT_TRUE(BuildModel("T.GRM", Text, 0, false, Out.Model));
  ASSERT_TRUE(CheckGrammar(Out.Model, Out.Findings));
}

size_t Count(const std::vector<TDiagnostic>& Findings, TFindingKind Kind) {
  return static_cast<size_t>(std::count_if(Findings.begin(), Findings.end(), [&](const TDiagnostic& D) {
    return D.HelpContext == HelpContextOf(Kind) && D.Severity != TSeverity::Note;
  }));
}

// The fix of the first fixable finding of Kind.
bool FixOfKind(const TChecked& Before, TFindingKind Kind, TQuickFix& Fix) {
  for (const TDiagnostic& D : Before.Findings) {
    if (D.HelpContext == HelpContextOf(Kind) && IsFixable(Before.Model, D)) {
      EXPECT_TRUE(FixOfFinding(Before.Model, Before.Findings, D, Fix));
      return true;
    }
  }
  return false;
}

struct TFixCase {
  TFindingKind Finding;
  TFixKind Kind;
  const char* Before;
  const char* After;
};

// Lines end in CR LF as the editor holds them; comments and the other rules stay put.
const TFixCase FixCases[] = {
    {TFindingKind::LeftRecursion, TFixKind::DirectLeftRecursion,
     "@ sums @\r\n'+' = Plus .\r\ne = e '+' t | t .  @ left @\r\nt = N .\r\n",
     "@ sums @\r\n'+' = Plus .\r\ne = t { '+' t } .  @ left @\r\nt = N .\r\n"},
    {TFindingKind::LeftRecursion, TFixKind::DirectLeftRecursion,
     "e = e A | e B | C | D .\r\n",
     "e = efirst { etail } .\r\nefirst = C | D .\r\netail = A | B .\r\n"},
    // the names added clash with nothing, in any case
    {TFindingKind::LeftRecursion, TFixKind::DirectLeftRecursion,
     "e = e A | e B | C | D | Etail .\r\netaila = C .\r\n",
     "e = efirst { etailb } .\r\nefirst = C | D | Etail .\r\netailb = A | B .\r\netaila = C .\r\n"},
    // a rule after tabs: a tab goes on to the next column of 8, from column 9 too
    {TFindingKind::LeftRecursion, TFixKind::DirectLeftRecursion,
     "x = y . \ty = y A | B .\r\n",
     "x = y . \ty = B { A } .\r\n"},
    {TFindingKind::LeftRecursion, TFixKind::IndirectLeftRecursion,
     "a = b X | Y .\r\nb = a Z | W .\r\n",
     "a = afirst { Z X } .\r\nafirst = W X | Y .\r\nb = a Z | W .\r\n"},
    // a conflict in a left-recursive rule goes with the recursion
    {TFindingKind::AlternativesConflict, TFixKind::IndirectLeftRecursion,
     "a = b X | Y .\r\nb = a Z | W .\r\n",
     "a = afirst { Z X } .\r\nafirst = W X | Y .\r\nb = a Z | W .\r\n"},
    // the first parts gathered begin alike: factored too
    {TFindingKind::LeftRecursion, TFixKind::DirectLeftRecursion,
     "e = e A | B C | B D .\r\n",
     "e = efirst { A } .\r\nefirst = B efirstrest .\r\nefirstrest = C | D .\r\n"},
    // the rest begins alike through a call: written out and factored again
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "s = u .\r\nu = P Q | P t .\r\nt = Q R .\r\n",
     "s = u .\r\nu = P urest .\r\nurest = Q [ R ] .\r\nt = Q R .\r\n"},
    // an unreachable name goes with each of its definitions
    {TFindingKind::UnreachableRule, TFixKind::RemoveRule,
     "s = A .\r\nlost = B .\r\nlost = C .\r\n",
     "s = A .\r\n"},
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "x = A B | A C .\r\n",
     "x = A xrest .\r\nxrest = B | C .\r\n"},
    // two alternatives that match nothing, each an option alone: one option
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "s = x C .\r\nx = [ A ] | D | [ B | A ] .\r\n",
     "s = x C .\r\nx = [ A | B ] | D .\r\n"},
    // a comment at the end of the rule's line stays there; the added rule follows the line
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "x = A B | A C . @ two ways @\r\ny = D .\r\n",
     "x = A xrest . @ two ways @\r\nxrest = B | C .\r\ny = D .\r\n"},
    // another definition on the same line: the added rule goes between them
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "s = x y . x = A B | A C . y = D .\r\n",
     "s = x y . x = A xrest .\r\nxrest = B | C . y = D .\r\n"},
    // and so it does when a comment ends that line
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "s = x y . x = A B | A C . y = D . @ c @\r\n",
     "s = x y . x = A xrest .\r\nxrest = B | C . y = D . @ c @\r\n"},
    // a rule too wide for one line: one alternative a line, each "|" under the "="
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "x = A B | A C | DDDDDDDDDDDDDDDDDDDD | EEEEEEEEEEEEEEEEEEEE | FFFFFFFFFFFFFFFFFFFFFFFF .\r\n",
     "x = A xrest\r\n  | DDDDDDDDDDDDDDDDDDDD\r\n  | EEEEEEEEEEEEEEEEEEEE\r\n  | FFFFFFFFFFFFFFFFFFFFFFFF .\r\n"
     "xrest = B | C .\r\n"},
    // a beginning common to some alternatives is factored as it is, another reached
    // through a call is left alone
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "x = A B | A C | y D .\r\ny = E .\r\n",
     "x = A xrest | y D .\r\nxrest = B | C .\r\ny = E .\r\n"},
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "x = A | A B | D .\r\n",
     "x = A [ B ] | D .\r\n"},
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "x = { A B C | A B D | E } F .\r\n",
     "x = { A B xrest | E } F .\r\nxrest = C | D .\r\n"},
    // repeatedly while the beginnings agree
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "x = A B C | A B D | A E .\r\n",
     "x = A xrest .\r\nxrest = B xrestrest | E .\r\nxrestrest = C | D .\r\n"},
    // the common beginning is reached through calls: they are written out first
    {TFindingKind::AlternativesConflict, TFixKind::CommonBeginning,
     "x = y B | A C .\r\ny = A .\r\n",
     "x = A xrest .\r\nxrest = B | C .\r\ny = A .\r\n"},
    {TFindingKind::DecisionMismatch, TFixKind::LeadingCalls,
     "s = [ t ] Z .\r\nt = A | B .\r\n",
     "s = [ A | B ] Z .\r\nt = A | B .\r\n"},
    // just within the bound: 2 x 16 alternatives
    {TFindingKind::DecisionMismatch, TFixKind::LeadingCalls,
     "s = [ a ] Z .\r\na = b | b Y .\r\nb = A | B | C | D | E | F | G | H | I | J | K | L | M | N | O | P .\r\n",
     "s = [ A [ Y ] | B [ Y ] | C [ Y ] | D [ Y ] | E [ Y ] | F [ Y ] | G [ Y ] | H [ Y ] | I [ Y ] | "
     "J [ Y ] | K [ Y ] | L [ Y ] | M [ Y ] | N [ Y ] | O [ Y ] | P [ Y ] ] Z .\r\na = b | b Y .\r\n"
     "b = A | B | C | D | E | F | G | H | I | J | K | L | M | N | O | P .\r\n"},
    {TFindingKind::FirstRuleCalled, TFixKind::NewFirstRule,
     "'(' = LP .\r\n')' = RP .\r\ns = A | '(' s ')' .\r\n",
     "'(' = LP .\r\n')' = RP .\r\nsstart = s .\r\ns = A | '(' s ')' .\r\n"},
    {TFindingKind::UnreachableRule, TFixKind::RemoveRule,
     "s = A .\r\nlost = B . @ kept @\r\nt = C .\r\n",
     "s = A .\r\n@ kept @\r\nt = C .\r\n"},
    {TFindingKind::UnreachableRule, TFixKind::RemoveRule,
     "s = A .\r\n\r\nlost = B .\r\n\r\n",
     "s = A .\r\n\r\n\r\n"},
    // a lone CR at the end of the text ends the line as CR LF does: the removed rule's line
    // goes with it
    {TFindingKind::UnreachableRule, TFixKind::RemoveRule,
     "s = A .\r\nlost = B .\r",
     "s = A .\r\n"},
    {TFindingKind::RuleDefinedTwice, TFixKind::RemoveRule,
     "s = t .\r\nt = A .\r\nt = B .\r\n",
     "s = t .\r\nt = A .\r\n"},
    {TFindingKind::GenerationError, TFixKind::AddStop,
     "s = A t\r\nt = B .\r\n",
     "s = A t .\r\nt = B .\r\n"},
    {TFindingKind::GenerationError, TFixKind::DefinePunctuation,
     "s = '+' t ';' .\r\nt = ':=' .\r\n",
     "'+' = Plus .\r\n';' = Semicolon .\r\n':=' = ColonEqual .\r\ns = '+' t ';' .\r\nt = ':=' .\r\n"},
};

TEST(QuickFix, EachFixMakesItsTextAndKeepsTheLanguage) {
  for (const TFixCase& C : FixCases) {
    TChecked Before;
    Check(C.Before, Before);
    TQuickFix Fix;
    ASSERT_TRUE(FixOfKind(Before, C.Finding, Fix)) << C.Before;
    ASSERT_TRUE(Fix.Offered()) << C.Before << Fix.Refusal;
    EXPECT_EQ(Fix.Kind, C.Kind) << C.Before;
    const std::string Text = ApplyEdits(C.Before, Fix.Edits);
    EXPECT_EQ(Text, C.After) << C.Before;
    TChecked After;
    Check(Text, After);
    EXPECT_NE(After.Model.Outcome, TModelOutcome::TreeError) << Text;
    if (Before.Model.Outcome != TModelOutcome::Generated) continue;  // a slip: no language before
    EXPECT_LT(Count(After.Findings, C.Finding), Count(Before.Findings, C.Finding)) << Text;
    EXPECT_LE(std::count_if(After.Findings.begin(), After.Findings.end(),
                            [](const TDiagnostic& D) { return D.Severity == TSeverity::Error; }),
              std::count_if(Before.Findings.begin(), Before.Findings.end(),
                            [](const TDiagnostic& D) { return D.Severity == TSeverity::Error; }))
        << Text;
    // A fix may bring out only these kinds: a rule whose calls were written out, and the
    // conflicts and compile checks that the mended finding hid.
    const std::vector<TFindingKind> Exceptions = {
        TFindingKind::UnreachableRule, TFindingKind::FollowConflict, TFindingKind::DecisionMismatch,
        TFindingKind::FirstRuleCalled, TFindingKind::HiddenProcedure, TFindingKind::DuplicateCaseLabel};
    for (TFindingKind Kind : AllFindingKinds) {
      if (Kind == C.Finding || std::find(Exceptions.begin(), Exceptions.end(), Kind) != Exceptions.end()) continue;
      EXPECT_LE(Count(After.Findings, Kind), Count(Before.Findings, Kind)) << HelpContextOf(Kind) << "\n" << Text;
    }
    const TLanguageComparison Same = CompareLanguages(Before.Model, After.Model, TLanguageBounds{});
    EXPECT_TRUE(Same.Same) << Text << Same.Difference;
    EXPECT_EQ(Same.Length, 8) << Text;
  }
}

struct TRefusalCase {
  TFindingKind Finding;
  const char* Grammar;
  const char* Reason;                  // the beginning of the refusal
};

TEST(QuickFix, RefusesWithItsReason) {
  const TRefusalCase Cases[] = {
      // the cycle passes an option that can match nothing
      {TFindingKind::LeftRecursion, "a = [ X ] a Y | Z .\r\n", "the cycle passes a part that can match nothing"},
      // every alternative calls the rule first
      {TFindingKind::LeftRecursion, "s = A | u .\r\nu = u B .\r\n", "every alternative of u begins with its call"},
      // writing out doubles at each level: deeper than the bound
      {TFindingKind::DecisionMismatch,
       "s = [ a ] Z .\r\na = b | b Y .\r\nb = c | c Y .\r\nc = d | d Y .\r\nd = e | e Y .\r\ne = f | f Y .\r\n"
       "f = A | B .\r\n",
       "the alternatives still begin with calls after writing them out 4 levels deep"},
      // wider than the bound: 2 x 17 alternatives
      {TFindingKind::DecisionMismatch,
       "s = [ a ] Z .\r\na = b | b Y .\r\nb = A | B | C | D | E | F | G | H | I | J | K | L | M | N | O | P | Q .\r\n",
       "writing out the calls would give more than 32 alternatives"},
      // the common beginning is reached through a left-recursive rule
      {TFindingKind::AlternativesConflict, "s = e | A B .\r\ne = e C | A .\r\n",
       "the alternatives begin alike through `e`, which is left-recursive: remove its left recursion first"},
  };
  for (const TRefusalCase& C : Cases) {
    TChecked Before;
    Check(C.Grammar, Before);
    TQuickFix Fix;
    ASSERT_TRUE(FixOfKind(Before, C.Finding, Fix)) << C.Grammar;
    EXPECT_FALSE(Fix.Offered()) << C.Grammar;
    EXPECT_TRUE(Fix.Edits.empty()) << C.Grammar;
    EXPECT_EQ(Fix.Refusal.substr(0, std::string(C.Reason).size()), C.Reason) << C.Grammar << ": " << Fix.Refusal;
  }
}

// The new rule goes after the text's one line end, a lone CR at its end, which the reader
// takes with the character after it: the rewrite leaves `xrest` undefined.
TEST(QuickFix, ARefusedRewriteNamesTheErrorOfAKindNotThereBefore) {
  const struct {
    const char* Grammar;
    const char* Refusal;
  } Cases[] = {
      {"x = A B | A C .\r", "the rewrite would add an error: rule `xrest` is used but never defined"},
      // an undefined rule before: the error added is of a kind already there
      {"x = A B | A C | y .\r", "the rewrite would add an error"},
  };
  for (const auto& C : Cases) {
    TChecked Before;
    Check(C.Grammar, Before);
    TQuickFix Fix;
    ASSERT_TRUE(FixOfKind(Before, TFindingKind::AlternativesConflict, Fix)) << C.Grammar;
    EXPECT_FALSE(Fix.Offered()) << C.Grammar;
    EXPECT_EQ(Fix.Refusal, C.Refusal) << C.Grammar;
  }
}

TEST(QuickFix, TabsAreKeptWhereTheFixDoesNotWrite) {
  const std::string Before = "s\t= s\tA | B .\r\n\tt = C .\r\n";
  TChecked Checked;
  Check(Before, Checked);
  TQuickFix Fix;
  ASSERT_TRUE(FixOfKind(Checked, TFindingKind::LeftRecursion, Fix));
  ASSERT_TRUE(Fix.Offered()) << Fix.Refusal;
  EXPECT_EQ(ApplyEdits(Before, Fix.Edits), "s = B { A } .\r\n\tt = C .\r\n");
}

TEST(TextEdits, ApplyInAnyOrderAndDiffAsPatchReadsIt) {
  EXPECT_EQ(ApplyEdits("abcdef", {{4, 1, "E"}, {0, 0, ">"}, {1, 2, ""}, {6, 0, "!"}}), ">adEf!");
  EXPECT_EQ(UnifiedDiff("G.GRM", "same\n", "same\n"), "");
  EXPECT_EQ(UnifiedDiff("G.GRM", "a\nb\nc\nd\ne\nf\ng\nh\ni\n", "a\nb\nc\nd\nE\nf\ng\nh\ni\nj"),
            "--- G.GRM\n+++ G.GRM\n@@ -2,8 +2,9 @@\n b\n c\n d\n-e\n+E\n f\n g\n h\n i\n+j\n"
            "\\ No newline at end of file\n");
  // lines swapped: of the shortest scripts, the one that removes first
  EXPECT_EQ(UnifiedDiff("G", "a\nb\n", "b\na\n"), "--- G\n+++ G\n@@ -1,2 +1,2 @@\n-a\n b\n+a\n");
  EXPECT_EQ(UnifiedDiff("G", "a\nb\nc\n", "c\nb\na\n"),
            "--- G\n+++ G\n@@ -1,3 +1,3 @@\n-a\n-b\n c\n+b\n+a\n");
  // two ways back of one length meet: each line kept is the same in both texts
  EXPECT_EQ(UnifiedDiff("G", "a\na\nb\nb\n", "b\na\na\n"),
            "--- G\n+++ G\n@@ -1,4 +1,3 @@\n+b\n a\n a\n-b\n-b\n");
  // two changes far apart: two hunks; a first line inserted: a hunk that starts at 0 of the old
  EXPECT_EQ(UnifiedDiff("G", "1\n2\n3\n4\n5\n6\n7\n8\n9\n10\n", "0\n1\n2\n3\n4\n5\n6\n7\n8\n9\n"),
            "--- G\n+++ G\n@@ -1,3 +1,4 @@\n+0\n 1\n 2\n 3\n@@ -7,4 +8,3 @@\n 7\n 8\n 9\n-10\n");
}

}  // namespace
