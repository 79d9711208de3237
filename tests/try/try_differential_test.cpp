// The try run against the real thing: the examples, the golden grammars, the fixtures of
// loops and recursions beside this file, and random ones,
// each generated, harnessed, compiled with fpc -Mtp and run on the same inputs as the try
// run. Every run must end alike. Skipped without fpc.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/try/differential.h"
#include "tests/try/random_grammar.h"

namespace {

constexpr int InputsPerGrammar = 30;
constexpr int RandomGrammars = 24;
constexpr int ExpectedListsPerGrammar = 2;   // errors whose expected symbols are tried one by one

// Binary mode keeps the CR LF line ends of the grammar as they are. A file that cannot be opened
// gives an empty text.
std::string ReadText(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

void ExpectAgreement(const TDifferentialFigures& F) {
  for (const std::string& D : F.Disagreements) ADD_FAILURE() << D;
  std::cout << "grammars " << F.Grammars << ", runs " << F.Runs << ", agreed " << F.Agreed
            << " (accepted " << F.Accepted << ", errors " << F.Errors << ", loops " << F.Loops
            << ", recursions " << F.Recursions << "); not generated " << F.NotGenerated
            << ", not compiled " << F.NotCompiled << "; expected lists " << F.ExpectedLists
            << " by " << F.SymbolsTried << " runs\n";
}

class TryDifferential : public testing::Test {
protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so no harness is made without fpc.
    if (!HaveFreePascal()) GTEST_SKIP() << "fpc not found (Debian package fp-compiler)";
  }
};

TEST_F(TryDifferential, AgreesOnTheExamplesAndTheFixtures) {
  const std::filesystem::path Source = VELDOR_SOURCE_DIR;
  TPascalHarness Harness(std::filesystem::temp_directory_path().string());
  TDifferentialFigures Figures;
  uint32_t Seed = 1;
  // The fixtures, whose code decides otherwise than the grammar on purpose, have every
  // error's expected list proved; the others a few.
  const std::pair<std::filesystem::path, int> Dirs[] = {
      {Source / "examples", ExpectedListsPerGrammar},
      {Source / "tests/grammar/golden/program", ExpectedListsPerGrammar},
      {Source / "tests/try/grammars", InputsPerGrammar}};
  for (const auto& [Dir, Lists] : Dirs) {
    for (const auto& Entry : std::filesystem::directory_iterator(Dir)) {
      if (Entry.path().extension() != ".GRM") continue;
      CompareGrammar(Entry.path().stem().string(), ReadText(Entry.path()), InputsPerGrammar,
                     Seed++, Harness, Figures, Lists);
    }
  }
  ExpectAgreement(Figures);
  EXPECT_EQ(Figures.NotCompiled, 0) << testing::PrintToString(Figures.CompileFailures);
  EXPECT_GE(Figures.Grammars, 12);
  EXPECT_GE(Figures.Loops, 3) << "CHOICES, LOOPCASE and LOOPIF loop";
  EXPECT_GE(Figures.Recursions, 1) << "RECURSE recurses";
  EXPECT_GE(Figures.ExpectedLists, Figures.Grammars) << "each grammar has errors to prove";
}

TEST_F(TryDifferential, AgreesOnRandomGrammars) {
  TPascalHarness Harness(std::filesystem::temp_directory_path().string());
  TDifferentialFigures Figures;
  for (uint32_t Seed = 1; Figures.Grammars < RandomGrammars && Seed < 400; ++Seed) {
    CompareGrammar("RANDOM" + std::to_string(Seed), RandomGrammar(Seed), InputsPerGrammar, Seed,
                   Harness, Figures, 1);
  }
  ExpectAgreement(Figures);
  EXPECT_EQ(Figures.Grammars, RandomGrammars);
  EXPECT_GE(Figures.Runs, RandomGrammars * InputsPerGrammar / 2);
  EXPECT_GT(Figures.Accepted, 0);
  EXPECT_GT(Figures.Errors, 0);
}

}  // namespace
