// Every sentence the checks claim the generated parser rejects is a sentence of the
// grammar (the recogniser derives it) that the try run rejects; where none is found the
// finding says so. Fixtures: conflicts whose sentences the parser accepts all the same,
// conflicts whose example needs what follows further out or another round of a loop, and
// the check fixtures and examples of the repository.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "analysis/grammar_checks.h"
#include "tests/witness/witness_claims.h"

namespace {

struct TOutcome {
  std::vector<TClaim> Claims;
  size_t NoExample = 0;
};

// Checks Text and proves each claimed sentence; failures name the grammar.
TOutcome Prove(const std::string& Name, const std::string& Text) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Model)) << Name;
  EXPECT_TRUE(CheckGrammar(Model, Findings)) << Name;
  TGrammarSets Sets;
  ComputeSets(Model.FirstRule(), Sets);
  TOutcome Out{ClaimedSentences(Sets.Shape, Findings), NoExampleClaims(Findings)};
  const TTryCheck Try(Model, Sets.Shape);
  for (const TClaim& C : Out.Claims) {
    EXPECT_TRUE(C.Read) << Name << ": " << C.Text;
    EXPECT_TRUE(Derives(Sets.Shape, C.Terminals)) << Name << ": " << C.Text << " is no sentence";
    EXPECT_TRUE(Try.Ready() && Try.Run(C.Terminals) == TTryOutcome::SyntaxError)
        << Name << ": " << C.Text << " is not rejected";
  }
  return Out;
}

TEST(WitnessTruth, ClaimsOnlySentencesTheRunRejects) {
  struct TCase {
    const char* Text;
    std::vector<std::string> Claimed;  // the sentences printed, in order
    size_t NoExample;                  // details that found none
  };
  const TCase Cases[] = {
      {"s = 'A' 'B' | 'A' 'C' .\r\n", {"A C"}, 0},
      // Every sentence of these is accepted: no claim can be true.
      {"s = 'A' | 'A' .\r\n", {}, 1},
      {"s = [ 'D' ] { 'D' } 'E' .\r\n", {}, 1},
      {"s = { 'A' | 'A' 'A' } 'B' .\r\n", {}, 1},
      // A sentence needs the rest of the grammar after the decision.
      {"';' = PV .\r\n'=' = Eg .\r\nalpha = { [ '=' ] ';' } ';' .\r\n", {"';' ';'"}, 0},
      {"s = t 'X' .\r\nt = 'A' 'B' | 'A' 'C' .\r\n", {"A C X"}, 0},
      // The terminal comes after the alternative that matches nothing, from the caller.
      {"s = t 'B' .\r\nt = 'A' | [ 'B' ] .\r\n", {"B"}, 0},
      // It comes with another round of the loop.
      {"s = 'A' { 'B' 'X' | 'C' [ 'B' ] } 'D' .\r\n", {"A C B X D"}, 0},
      // It comes from further out, past groups that stand last in their alternatives:
      // after the outermost, with another round of the loop around them, in the caller.
      {"s = [ [ [ 'A' ] ] ] 'A' 'B' .\r\n", {"A B", "A B", "A B"}, 0},
      {"s = 'X' { 'B' [ [ 'A' ] ] | 'A' 'C' } 'D' .\r\n", {"X B A C D", "X B A C D"}, 0},
      {"s = t 'A' 'B' .\r\nt = 'C' [ [ 'A' ] ] .\r\n", {"C A B", "C A B"}, 0},
      // No sentence at all: the rules never complete.
      {"s = t .\r\nt = [ 'Y' ] t 'X' .\r\n", {}, 1},
  };
  for (const TCase& Case : Cases) {
    const TOutcome Out = Prove(Case.Text, Case.Text);
    std::vector<std::string> Texts;
    for (const TClaim& C : Out.Claims) Texts.push_back(C.Text);
    EXPECT_EQ(Texts, Case.Claimed) << Case.Text;
    EXPECT_EQ(Out.NoExample, Case.NoExample) << Case.Text;
  }
}

TEST(WitnessTruth, HoldsOnTheFixturesAndExamples) {
  size_t Claims = 0;
  for (const char* Dir : {"tests/analysis/golden/program", "tests/analysis/golden/unit", "examples",
                          "tests/analysis/compile"}) {
    const std::filesystem::path Folder = std::filesystem::path(VELDOR_SOURCE_DIR) / Dir;
    if (!std::filesystem::exists(Folder)) continue;
    for (const auto& Entry : std::filesystem::directory_iterator(Folder)) {
      if (Entry.path().extension() != ".GRM") continue;
      std::ifstream In(Entry.path(), std::ios::binary);
      std::stringstream Text;
      Text << In.rdbuf();
      Claims += Prove(Entry.path().filename().string(), Text.str()).Claims.size();
    }
  }
  EXPECT_GT(Claims, 0u);  // the fixtures hold conflicts with examples
}

}  // namespace
