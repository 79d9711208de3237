// The large differential run of the runnable program against veldorc --try: the examples
// and fixtures, then many random grammars, each with many inputs. Prints the figures and
// every disagreement or warning; exit 1 when there was any.
// Usage: runnable_differential VELDORC [GRAMMARS [INPUTS [FIRST_SEED]]]
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "tests/runnable/runnable_differential.h"
#include "tests/try/pascal_harness.h"
#include "tests/try/random_grammar.h"

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: runnable_differential VELDORC [GRAMMARS [INPUTS [FIRST_SEED]]]\n";
    return 2;
  }
  const int Grammars = argc > 2 ? std::atoi(argv[2]) : 300;
  const int Inputs = argc > 3 ? std::atoi(argv[3]) : 40;
  const uint32_t First = argc > 4 ? static_cast<uint32_t>(std::atoi(argv[4])) : 1000;
  if (!HaveFreePascal()) {
    std::cerr << "runnable_differential: fpc not found (Debian package fp-compiler)\n";
    return 2;
  }
  TRunnableDifferential Differential(std::filesystem::temp_directory_path().string(),
                                     std::filesystem::absolute(argv[1]).string());
  TRunnableFigures F;
  const std::filesystem::path Source = VELDOR_SOURCE_DIR;
  uint32_t Seed = First;
  for (const auto& Dir : {Source / "examples", Source / "tests/try/grammars",
                          Source / "tests/grammar/golden/program"}) {
    CompareDirectory(Differential, Dir.string(), Inputs, Seed, F);
  }
  CompareDirectory(Differential, (Source / "tests/runnable/grammars").string(), Inputs, Seed, F,
                   false);
  const int Fixed = F.Grammars;
  const uint32_t FirstRandom = Seed;
  for (; F.Grammars < Fixed + Grammars; ++Seed) {
    Differential.Compare("RANDOM" + std::to_string(Seed), RandomGrammar(Seed), Inputs, Seed, F);
    if (F.Grammars % 25 == 0) std::cerr << '.';
  }
  std::cerr << '\n';
  for (const std::string& D : F.Disagreements) std::cout << D << '\n';
  for (const std::string& P : F.Problems) std::cout << P << '\n';
  std::cout << "random seeds " << FirstRandom << " to "
            << Seed - 1 << "; " << FiguresText(F) << '\n';
  return F.Disagreements.empty() && F.Problems.empty() ? 0 : 1;
}
