// The large differential run of the try run against the compiled parser: many random
// grammars, each with many inputs, and the expected symbols of up to LISTS errors of each
// tried one by one in the program. Prints the figures and every disagreement; exit 1 when
// any run disagreed. Usage: try_differential [GRAMMARS [INPUTS [FIRST_SEED [LISTS]]]]
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "tests/try/differential.h"
#include "tests/try/random_grammar.h"

int main(int argc, char** argv) {
  const int Grammars = argc > 1 ? std::atoi(argv[1]) : 300;
  const int Inputs = argc > 2 ? std::atoi(argv[2]) : 60;
  const uint32_t First = argc > 3 ? static_cast<uint32_t>(std::atoi(argv[3])) : 1000;
  const int Lists = argc > 4 ? std::atoi(argv[4]) : 4;
  if (!HaveFreePascal()) {
    std::cerr << "try_differential: fpc not found (Debian package fp-compiler)\n";
    return 2;
  }
  TPascalHarness Harness(std::filesystem::temp_directory_path().string());
  TDifferentialFigures F;
  uint32_t Seed = First;
  for (; F.Grammars < Grammars; ++Seed) {
    CompareGrammar("RANDOM" + std::to_string(Seed), RandomGrammar(Seed), Inputs, Seed, Harness, F,
                   Lists);
    if (F.Grammars % 50 == 0 && F.Runs > 0) std::cerr << '.';
  }
  std::cerr << '\n';
  for (const std::string& D : F.Disagreements) std::cout << D << '\n';
  std::cout << "seeds " << First << " to " << Seed - 1 << ": grammars compared " << F.Grammars
            << " (texts not generating " << F.NotGenerated << ", code fpc refused "
            << F.NotCompiled << ")\n"
            << "runs " << F.Runs << ", agreed " << F.Agreed << " (accepted " << F.Accepted
            << ", errors " << F.Errors << ", endless loops " << F.Loops << ", endless recursions "
            << F.Recursions << "), disagreed " << F.Disagreements.size() << '\n'
            << "expected lists proved " << F.ExpectedLists << " by " << F.SymbolsTried
            << " runs of a symbol put at the error's place\n";
  return F.Disagreements.empty() ? 0 : 1;
}
