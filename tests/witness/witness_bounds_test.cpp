// The bounds of the examples' proofs, with fixtures at each bound and just past it: a
// sentence of MaxSentence terminals is claimed, one more is not; a parser of MaxPlanWork
// tests and set members is run, one more is not, and the claim says that no example was
// tried; runs stop once their steps reach the bound on work, a sentence run before costs
// none, and runs that pass the same rules learn them once; shortest strings that need more
// passes than the examples make are still found.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/generated_choice.h"
#include "analysis/generated_code.h"
#include "analysis/grammar_checks.h"
#include "analysis/grammar_sets.h"
#include "analysis/sentence_proof.h"
#include "analysis/witness.h"

namespace {

// The conflict's detail that says what the generated parser does on A.
std::string ClaimOf(const std::string& Text) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  for (const TDiagnostic& D : Findings) {
    for (const std::string& Line : D.Details) {
      if (Line.starts_with("on A the generated parser takes alternative 1")) return Line;
    }
  }
  return "";
}

// c's alternatives clash on A; the sentence "A C" goes on with Padding key words.
std::string Padded(size_t Padding) {
  std::string Text = "s = c";
  for (size_t I = 0; I < Padding; ++I) Text += " 'P'";
  return Text + " .\r\nc = 'A' 'B' | 'A' 'C' .\r\n";
}

TEST(WitnessBounds, ASentenceHoldsAtMostMaxSentenceTerminals) {
  std::string Sentence = "A C";
  for (size_t I = 2; I < MaxSentence; ++I) Sentence += " P";
  EXPECT_EQ(ClaimOf(Padded(MaxSentence - 2)),
            "on A the generated parser takes alternative 1, so the sentence " + Sentence +
                " (by alternative 2) is rejected");
  EXPECT_EQ(ClaimOf(Padded(MaxSentence - 1)),
            "on A the generated parser takes alternative 1 (no example found of a sentence "
            "that it then rejects)");
}

// The clash in the first rule, whose alternatives go on with t, 1,998 loops over a rule
// of 99 key words: the generated code tests Ways (the first rule's leads) + 1,998 * 100
// (each loop's call and set) + 99 (b's case labels) terminals.
std::string Wide(size_t Ways) {
  std::string Text = "s = 'A' 'B' t | 'A' 'C' t";
  for (size_t I = 2; I < Ways; ++I) Text += " | 'D" + std::to_string(I) + "' t";
  Text += " .\r\nt =";
  for (int I = 0; I < 1998; ++I) Text += " { b }";
  Text += " .\r\nb = 'K0'";
  for (int I = 1; I < 99; ++I) Text += " | 'K" + std::to_string(I) + "'";
  return Text + " .\r\n";
}

TEST(WitnessBounds, AParserPastMaxPlanWorkIsNotRun) {
  const size_t AtBound = MaxPlanWork - 1998 * 100 - 99;
  EXPECT_EQ(ClaimOf(Wide(AtBound)),
            "on A the generated parser takes alternative 1, so the sentence A C (by alternative "
            "2) is rejected");
  EXPECT_EQ(ClaimOf(Wide(AtBound + 1)),
            "on A the generated parser takes alternative 1 (no example tried: the bound on the "
            "check's runs of the parser was reached)");
}

// What a check reads of a grammar, made as the check makes it.
struct TChecked {
  explicit TChecked(const std::string& Text) {
    EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
    ComputeSets(Model.FirstRule(), Sets);
    EXPECT_TRUE(DescribeCode(Model, Code));
    Choices = std::make_unique<TGeneratedChoices>(Sets, Code);
  }
  TCheckInput Input() const { return {Model, Sets, Code, *Choices}; }
  // Terminal numbers of the shape, by the names the grammar writes.
  std::vector<int> Terminals(std::initializer_list<std::string_view> Names) const {
    const std::vector<std::string_view>& All = Sets.Shape.TerminalNames;
    std::vector<int> Out;
    for (std::string_view Name : Names) {
      Out.push_back(static_cast<int>(std::find(All.begin(), All.end(), Name) - All.begin()));
    }
    return Out;
  }
  TGrammarModel Model;
  TGrammarSets Sets;
  TGeneratedCode Code;
  std::unique_ptr<TGeneratedChoices> Choices;
};

TEST(WitnessBounds, RunsStopWhereTheirStepsReachTheBoundAndARepeatCostsNone) {
  const TChecked G(Padded(3));
  const TCheckInput In = G.Input();
  const std::vector<int> Rejected = G.Terminals({"A", "C", "P", "P", "P"});
  const std::vector<int> Accepted = G.Terminals({"A", "B", "P", "P", "P"});
  const std::vector<int> Short = G.Terminals({"A"});

  TSentenceProof Free(In);
  EXPECT_TRUE(Free.Rejects(Rejected));
  const size_t One = Free.Work();
  ASSERT_GT(One, 0u);
  EXPECT_TRUE(Free.Rejects(Rejected));
  EXPECT_EQ(Free.Work(), One);           // the verdict kept, no second run
  EXPECT_FALSE(Free.Rejects(Accepted));
  EXPECT_GT(Free.Work(), One);
  EXPECT_TRUE(Free.Rejects(Short));

  // Bounded at the first run's steps: it is made, and no run after it.
  TSentenceProof AtBound(In, One);
  EXPECT_TRUE(AtBound.CanTry());
  EXPECT_TRUE(AtBound.Rejects(Rejected));
  EXPECT_FALSE(AtBound.CanTry());
  EXPECT_FALSE(AtBound.Rejects(Short));
  EXPECT_FALSE(AtBound.Rejects(Rejected));
  EXPECT_EQ(AtBound.Work(), One);

  // One step more: a second run is made.
  TSentenceProof PastBound(In, One + 1);
  EXPECT_TRUE(PastBound.Rejects(Rejected));
  EXPECT_TRUE(PastBound.CanTry());
  EXPECT_TRUE(PastBound.Rejects(Short));
  EXPECT_FALSE(PastBound.CanTry());
}

// A name of letters only (names hold no digits): First then a, b, ..., z, aa, ab, ...
std::string Lettered(char First, size_t I) {
  std::string N(1, First);
  for (; I >= 26; I = I / 26 - 1) N += static_cast<char>('a' + I % 26);
  return N + static_cast<char>('a' + I);
}

// s = 'D0' w xa | 'D1' w xb | ... with Count clashes on A, xa = 'A' 'B' | 'A' 'C' . and
// so on, and the rules of w.
std::string ClashesAfterW(size_t Count, const std::string& RulesOfW) {
  std::string Text = "s = 'D0' w " + Lettered('x', 0);
  for (size_t I = 1; I < Count; ++I) Text += " | 'D" + std::to_string(I) + "' w " + Lettered('x', I);
  Text += " .\r\n" + RulesOfW;
  for (size_t I = 0; I < Count; ++I) Text += Lettered('x', I) + " = 'A' 'B' | 'A' 'C' .\r\n";
  return Text;
}

// 500 clashes on A, each in a rule of its own met after w, 4,000 loops with an M to read
// halfway: every run passes each loop, as a call that reads is not passed over, some
// 8,000 steps a run, 4 million in all, past MaxProofWork halfway down the clashes. The
// first claims are proven, the last says none was tried.
std::string LongRuns() {
  std::string W = "w =";
  for (int I = 0; I < 4000; ++I) W += (I == 2000 ? " 'M' {'K" : " {'K") + std::to_string(I) + "'}";
  return ClashesAfterW(500, W + " .\r\n");
}

// Every detail of the check of Text that says what the generated parser does on A.
std::vector<std::string> ClaimsOnA(const std::string& Text) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  std::vector<std::string> Claims;
  for (const TDiagnostic& D : Findings) {
    for (const std::string& Line : D.Details) {
      if (Line.starts_with("on A the generated parser")) Claims.push_back(Line);
    }
  }
  return Claims;
}

TEST(WitnessBounds, RunsPastMaxProofWorkAreNotMade) {
  const std::vector<std::string> Claims = ClaimsOnA(LongRuns());
  ASSERT_EQ(Claims.size(), 500u);
  EXPECT_EQ(Claims.front(),
            "on A the generated parser takes alternative 1, so the sentence D0 M A C (by "
            "alternative 2) is rejected");
  EXPECT_EQ(Claims.back(),
            "on A the generated parser takes alternative 1 (no example tried: the bound on the "
            "check's runs of the parser was reached)");
}

// 1,000 clashes as above, but w calls t, a rule of 1,000 loops, in nine rounds: every
// run calls t with M or A current, which comes back without reading. Passed over once
// learnt, the runs take some 30 steps each, not 18,000, and every claim is proven.
std::string RoundsOfCalls() {
  std::string W = "w = t";
  for (int I = 0; I < 8; ++I) W += " 'M' t";
  W += " .\r\nt =";
  for (int I = 0; I < 1000; ++I) W += " {'K" + std::to_string(I) + "'}";
  return ClashesAfterW(1000, W + " .\r\n");
}

TEST(WitnessBounds, RunsThatPassTheSameRulesAreAllMade) {
  const std::vector<std::string> Claims = ClaimsOnA(RoundsOfCalls());
  EXPECT_EQ(Claims.size(), 1000u);
  for (const std::string& Claim : Claims) {
    EXPECT_TRUE(Claim.ends_with(" M M M M M M M M A C (by alternative 2) is rejected")) << Claim;
  }
}

// s = rN c . with r0 = 'K' . and each rI = r(I-1) 'X' ., defined in that order: the
// passes over the rules, last first, learn one more rule's shortest string each, so N
// rules need N + 1 of them; past 16 a work list finishes. Either way the example walks
// the whole chain.
std::string LengthChain(size_t Rules) {
  auto Name = [](size_t I) { return Lettered('r', I); };
  std::string Text = "s = " + Name(Rules - 1) + " c .\r\n" + Name(0) + " = 'K' .\r\n";
  for (size_t I = 1; I < Rules; ++I) Text += Name(I) + " = " + Name(I - 1) + " 'X' .\r\n";
  return Text + "c = 'A' 'B' | 'A' 'C' .\r\n";
}

TEST(WitnessBounds, TheShortestStringsHoldPastTheLastPass) {
  for (const size_t Rules : {15u, 16u, 17u, 40u}) {
    std::string Sentence = "K";
    for (size_t I = 1; I < Rules; ++I) Sentence += " X";
    EXPECT_EQ(ClaimOf(LengthChain(Rules)),
              "on A the generated parser takes alternative 1, so the sentence " + Sentence +
                  " A C (by alternative 2) is rejected")
        << Rules << " rules";
  }
}

}  // namespace
