// Writes a benchmark grammar to a file, for timing whole runs of veldorc beside cp.
// Usage: make_bench_grammar PATH.GRM [KB] [mixed|wide|pascal]
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "bench/grammar/bench_grammars.h"

int main(int argc, char** argv) {
  if (argc < 2 || argc > 4) {
    std::cerr << "usage: make_bench_grammar PATH.GRM [KB] [mixed|wide|pascal]\n";
    return 2;
  }
  std::size_t Bytes = argc > 2 ? std::strtoul(argv[2], nullptr, 10) * 1024 : 64 * 1024;
  if (Bytes > 65000) Bytes = 65000;
  const std::string KindName = argc > 3 ? argv[3] : "mixed";
  TGrammarKind Kind = KindName == "wide"     ? TGrammarKind::Wide
                      : KindName == "pascal" ? TGrammarKind::Pascal
                                             : TGrammarKind::Mixed;
  std::ofstream Out(argv[1], std::ios::binary);
  Out << MakeBenchGrammar(Kind, Bytes);
  Out.close();
  if (!Out) {
    std::cerr << "make_bench_grammar: cannot write " << argv[1] << "\n";
    return 2;
  }
  return 0;
}
