// The runnable program against veldorc --try on the examples, the fixtures beside this
// file and the try run's, and random grammars: every run must agree, and fpc must compile
// each program without a warning. Skipped without fpc.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/runnable/runnable_differential.h"
#include "tests/try/pascal_harness.h"
#include "tests/try/random_grammar.h"

namespace {

constexpr int InputsPerGrammar = 24;
constexpr int RandomGrammars = 6;

void ExpectAgreement(const TRunnableFigures& F) {
  for (const std::string& D : F.Disagreements) ADD_FAILURE() << D;
  for (const std::string& P : F.Problems) ADD_FAILURE() << P;
  std::cout << FiguresText(F) << '\n';
  EXPECT_GT(F.Accepted, 0);
  EXPECT_GT(F.Rejected, 0);
}

class RunnableDifferential : public testing::Test {
protected:
  void SetUp() override {
    if (!HaveFreePascal()) GTEST_SKIP() << "fpc not found (Debian package fp-compiler)";
  }
  TRunnableDifferential Differential{std::filesystem::temp_directory_path().string(),
                                     VELDOR_BINARY_DIR "/veldorc"};
};

TEST_F(RunnableDifferential, AgreesOnTheExamplesAndTheFixtures) {
  const std::filesystem::path Source = VELDOR_SOURCE_DIR;
  TRunnableFigures Figures;
  uint32_t Seed = 1;
  for (const auto& Dir : {Source / "examples", Source / "tests/try/grammars"}) {
    CompareDirectory(Differential, Dir.string(), InputsPerGrammar, Seed, Figures);
  }
  // These all compile as runnable programs, FIRSTCALL.GRM too, which the skeleton cannot.
  CompareDirectory(Differential, (Source / "tests/runnable/grammars").string(), InputsPerGrammar,
                   Seed, Figures, false);
  ExpectAgreement(Figures);
  EXPECT_EQ(Figures.NotCompiled, 0);
  EXPECT_GE(Figures.Grammars, 13);
  EXPECT_GT(Figures.Loops, 0) << "LOOPCASE and LOOPIF loop";
  EXPECT_GT(Figures.Recursions, 0) << "RECURSE recurses";
}

TEST_F(RunnableDifferential, AgreesOnRandomGrammars) {
  TRunnableFigures Figures;
  for (uint32_t Seed = 1; Figures.Grammars < RandomGrammars && Seed < 200; ++Seed) {
    Differential.Compare("RANDOM" + std::to_string(Seed), RandomGrammar(Seed), InputsPerGrammar,
                         Seed, Figures);
  }
  ExpectAgreement(Figures);
  EXPECT_EQ(Figures.Grammars, RandomGrammars);
}

}  // namespace
