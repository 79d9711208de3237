// The bounds of the examples' proofs, with fixtures at each bound and just past it: a
// sentence of MaxSentence terminals is claimed, one more is not; a parser of MaxPlanWork
// tests and set members is run, one more is not, and the claim says that no example was
// tried; the runs of one check stop once they have spent MaxProofWork; shortest strings
// that need more passes than the examples make are still found.
#include <gtest/gtest.h>

#include "analysis/grammar_checks.h"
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

// t = { b } ... { b } . with Loops loops, and b = 'K0' | ... | 'K98' .
std::string Loops(int Count) {
  std::string Text = "t =";
  for (int I = 0; I < Count; ++I) Text += " { b }";
  Text += " .\r\nb = 'K0'";
  for (int I = 1; I < 99; ++I) Text += " | 'K" + std::to_string(I) + "'";
  return Text + " .\r\n";
}

// The clash in the first rule, whose alternatives go on with t, 1,998 loops over a rule
// of 99 key words: the generated code tests Ways (the first rule's leads) + 1,998 * 100
// (each loop's call and set) + 99 (b's case labels) terminals.
std::string Wide(size_t Ways) {
  std::string Text = "s = 'A' 'B' t | 'A' 'C' t";
  for (size_t I = 2; I < Ways; ++I) Text += " | 'D" + std::to_string(I) + "' t";
  return Text + " .\r\n" + Loops(1998);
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

// Conflicts, one behind each of Conflicts key words of the first rule, each rule's
// alternatives going on with t, 1,000 loops over a rule of 99 key words (each loop also
// clashes with the next): each proof run costs about 100,000 of the 10 million a check may
// spend, so the first claims are proven and, past about a hundred runs, the others say that
// no example was tried.
std::string ManyConflicts(size_t Conflicts) {
  auto Name = [](size_t I) {  // names hold no digits: ca, cb, ..., cz, caa, cab, ...
    std::string N = "c";
    for (; I >= 26; I = I / 26 - 1) N += static_cast<char>('a' + I % 26);
    return N + static_cast<char>('a' + I);
  };
  std::string Text = "s =";
  for (size_t I = 0; I < Conflicts; ++I) {
    Text += std::string(I == 0 ? " " : " | ") + "'Z" + std::to_string(I) + "' " + Name(I);
  }
  Text += " .\r\n";
  for (size_t I = 0; I < Conflicts; ++I) Text += Name(I) + " = 'A' 'B' t | 'A' 'C' t .\r\n";
  return Text + Loops(1000);
}

TEST(WitnessBounds, TheProofRunsOfOneCheckStopAtMaxProofWork) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  ASSERT_TRUE(BuildModel("T.GRM", ManyConflicts(150), 0, false, Model));
  ASSERT_TRUE(CheckGrammar(Model, Findings));
  size_t Proven = 0, NotTried = 0;
  for (const TDiagnostic& D : Findings) {
    for (const std::string& Line : D.Details) {
      if (!Line.starts_with("on A the generated parser takes alternative 1")) continue;
      Proven += Line.find("is rejected") != std::string::npos;
      NotTried += Line.find("(no example tried: the bound on the check's runs of the parser was reached)") !=
                  std::string::npos;
    }
  }
  EXPECT_GE(Proven, 50u);
  EXPECT_GE(NotTried, 30u);
  EXPECT_EQ(Proven + NotTried, 150u);
}

// s = rN c . with r0 = 'K' . and each rI = r(I-1) 'X' ., defined in that order: the
// passes over the rules, last first, learn one more rule's shortest string each, so N
// rules need N + 1 of them; past 16 a work list finishes. Either way the example walks
// the whole chain.
std::string LengthChain(size_t Rules) {
  auto Name = [](size_t I) {  // names hold no digits: ra, rb, ..., rz, raa, rab, ...
    std::string N = "r";
    for (; I >= 26; I = I / 26 - 1) N += static_cast<char>('a' + I % 26);
    return N + static_cast<char>('a' + I);
  };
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
