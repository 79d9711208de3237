// The example sentences against the enumeration of every short input (tests/try/
// example_truth.h) on many grammars: random ones from FIRST_SEED, or the files given.
// Prints each disagreement and the figures; exit 1 when there is one.
// Usage: example_truth COUNT [GRAMMARS [FIRST_SEED]] | example_truth COUNT --files FILE.GRM...
// RUNS (environment, 100000) bounds the try runs of one grammar's enumeration; with LIST
// set, the sentences it found are printed too.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "tests/try/example_truth.h"
#include "tests/try/random_grammar.h"

namespace {

struct TFigures {
  size_t Grammars = 0, Printed = 0, Compared = 0, Known = 0, Complete = 0, Faults = 0, Faulty = 0;
};

void Judge(const std::string& Name, const std::string& Text, int Count, size_t Runs, TFigures& F) {
  const TExampleTruth Truth = CompareExamples(Text, Count, Runs);
  if (!Truth.Generated) return;
  ++F.Grammars;
  F.Printed += Truth.Printed;
  F.Compared += Truth.Compared;
  F.Known += Truth.Known.size();
  F.Complete += Truth.Complete;
  F.Faults += Truth.Faults.size();
  F.Faulty += !Truth.Faults.empty();
  for (const std::string& Fault : Truth.Faults) std::cout << Name << ": " << Fault << '\n';
  if (std::getenv("LIST") != nullptr) {
    for (const std::string& Sentence : Truth.Known) std::cout << "  " << Sentence << '\n';
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "usage: example_truth COUNT [GRAMMARS [FIRST_SEED]] | COUNT --files FILE.GRM...\n";
    return 2;
  }
  const int Count = std::atoi(argv[1]);
  const char* RunsText = std::getenv("RUNS");
  const size_t Runs = RunsText != nullptr ? std::strtoul(RunsText, nullptr, 10) : 100000;
  TFigures F;
  if (argc > 2 && std::string(argv[2]) == "--files") {
    for (int I = 3; I < argc; ++I) {
      std::ifstream In(argv[I], std::ios::binary);
      std::stringstream Text;
      Text << In.rdbuf();
      Judge(argv[I], Text.str(), Count, Runs, F);
    }
  } else {
    const size_t Grammars = argc > 2 ? std::strtoul(argv[2], nullptr, 10) : 300;
    const uint32_t First = argc > 3 ? static_cast<uint32_t>(std::atoi(argv[3])) : 1;
    for (uint32_t Seed = First; F.Grammars < Grammars; ++Seed) {
      Judge("RANDOM" + std::to_string(Seed), RandomGrammar(Seed), Count, Runs, F);
    }
  }
  std::cout << "grammars " << F.Grammars << ", enumerated to the end " << F.Complete << "; sentences printed "
            << F.Printed << ", compared " << F.Compared << ", known " << F.Known << "; disagreements " << F.Faults
            << " in " << F.Faulty << " grammars\n";
  return F.Faults == 0 ? 0 : 1;
}
