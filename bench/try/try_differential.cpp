// The large differential run of the try run against the compiled parser: many random
// grammars, each with many inputs, and the expected symbols of up to LISTS errors of each
// tried one by one in the program. Prints the figures and every disagreement; exit 1 when
// any run disagreed. Usage: try_differential [GRAMMARS [INPUTS [FIRST_SEED [LISTS]]]], or
// try_differential --dir DIR [INPUTS [LISTS]] for every NAME.GRM in DIR, or
// try_differential --write DIR COUNT [FIRST_SEED] to write COUNT random grammars into DIR.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <filesystem>
#include <iostream>

#include "tests/try/differential.h"
#include "tests/try/random_grammar.h"

namespace {

std::string ReadText(const std::filesystem::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

void Report(const TDifferentialFigures& F) {
  for (const std::string& D : F.Disagreements) std::cout << D << '\n';
  std::cout << "grammars compared " << F.Grammars << " (texts not generating " << F.NotGenerated
            << ", code fpc refused " << F.NotCompiled << ")\n"
            << "runs " << F.Runs << ", agreed " << F.Agreed << " (accepted " << F.Accepted
            << ", errors " << F.Errors << ", endless loops " << F.Loops << ", endless recursions "
            << F.Recursions << "), disagreed " << F.Disagreements.size() << '\n'
            << "expected lists proved " << F.ExpectedLists << " by " << F.SymbolsTried
            << " runs of a symbol put at the error's place\n";
}

// Every grammar of a folder, each with its expected lists proved.
int CompareFolder(int argc, char** argv) {
  const int Inputs = argc > 3 ? std::atoi(argv[3]) : 60;
  const int Lists = argc > 4 ? std::atoi(argv[4]) : 60;
  TPascalHarness Harness(std::filesystem::temp_directory_path().string());
  TDifferentialFigures F;
  uint32_t Seed = 1;
  std::vector<std::filesystem::path> Grammars;
  for (const auto& Entry : std::filesystem::directory_iterator(argv[2])) {
    if (Entry.path().extension() == ".GRM") Grammars.push_back(Entry.path());
  }
  std::sort(Grammars.begin(), Grammars.end());
  for (const auto& Path : Grammars) {
    CompareGrammar(Path.stem().string(), ReadText(Path), Inputs, Seed++, Harness, F, Lists);
  }
  Report(F);
  return F.Disagreements.empty() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 3 && std::string(argv[1]) == "--write") {
    const int Count = std::atoi(argv[3]);
    const uint32_t First = argc > 4 ? static_cast<uint32_t>(std::atoi(argv[4])) : 1000;
    for (uint32_t Seed = First; Seed < First + static_cast<uint32_t>(Count); ++Seed) {
      std::ofstream(std::filesystem::path(argv[2]) / ("RANDOM" + std::to_string(Seed) + ".GRM"),
                    std::ios::binary) << RandomGrammar(Seed);
    }
    return 0;
  }
  if (argc > 2 && std::string(argv[1]) == "--dir") {
    if (!HaveFreePascal()) {
      std::cerr << "try_differential: fpc not found (Debian package fp-compiler)\n";
      return 2;
    }
    return CompareFolder(argc, argv);
  }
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
  std::cout << "seeds " << First << " to " << Seed - 1 << ": ";
  Report(F);
  return F.Disagreements.empty() ? 0 : 1;
}
