// The truth of the checks' examples over many random grammars: every sentence that
// --check says the generated parser rejects must be derived by the recogniser, rejected
// by the try run and rejected by the generated parser compiled with fpc -Mtp. Prints the
// figures and each false claim; exit 1 when there is one.
// Usage: witness_truth [GRAMMARS [FIRST_SEED]] | witness_truth --files FILE.GRM...
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "analysis/grammar_checks.h"
#include "tests/try/pascal_harness.h"
#include "tests/try/random_grammar.h"
#include "tests/witness/witness_claims.h"

namespace {

struct TFigures {
  int Grammars = 0, Claims = 0, NoExample = 0, Compiled = 0, RunCompiled = 0;
  std::vector<std::string> False;
};

void Judge(const std::string& Name, const std::string& Text, TPascalHarness& Harness, TFigures& F) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  if (!BuildModel(Name + ".GRM", Text, 0, true, Model) || !CheckGrammar(Model, Findings)) return;
  ++F.Grammars;
  TGrammarSets Sets;
  ComputeSets(Model.FirstRule(), Sets);
  const std::vector<TClaim> Claims = ClaimedSentences(Sets.Shape, Findings);
  F.NoExample += static_cast<int>(NoExampleClaims(Findings));
  if (Claims.empty()) return;
  const TTryCheck Try(Model, Sets.Shape);
  std::string Log;
  const bool Compiled = Model.Outcome == TModelOutcome::Generated && Harness.Compile(Model.Code, Log);
  F.Compiled += Compiled;
  for (const TClaim& C : Claims) {
    ++F.Claims;
    std::string Wrong;
    if (!C.Read) {
      Wrong = "cannot be read back";
    } else if (!Derives(Sets.Shape, C.Terminals)) {
      Wrong = "is no sentence of the grammar";
    } else if (!Try.Ready() || Try.Run(C.Terminals) != TTryOutcome::SyntaxError) {
      Wrong = "is not rejected by the try run";
    } else if (Compiled) {
      ++F.RunCompiled;
      if (Harness.Run(Try.Ordinals(C.Terminals), 5000).End != TPascalEnd::Error) {
        Wrong = "is not rejected by the compiled parser";
      }
    }
    if (!Wrong.empty()) F.False.push_back(Name + ": \"" + C.Text + "\" " + Wrong);
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (!HaveFreePascal()) {
    std::cerr << "witness_truth: fpc not found (Debian package fp-compiler)\n";
    return 2;
  }
  TPascalHarness Harness(std::filesystem::temp_directory_path().string());
  TFigures F;
  if (argc > 1 && std::string(argv[1]) == "--files") {
    for (int I = 2; I < argc; ++I) {
      std::ifstream In(argv[I], std::ios::binary);
      std::stringstream Text;
      Text << In.rdbuf();
      Judge(std::filesystem::path(argv[I]).stem().string(), Text.str(), Harness, F);
    }
  } else {
    const int Grammars = argc > 1 ? std::atoi(argv[1]) : 300;
    const uint32_t First = argc > 2 ? static_cast<uint32_t>(std::atoi(argv[2])) : 1000;
    for (uint32_t Seed = First; F.Grammars < Grammars; ++Seed) {
      Judge("RANDOM" + std::to_string(Seed), RandomGrammar(Seed), Harness, F);
    }
  }
  for (const std::string& Line : F.False) std::cout << Line << '\n';
  std::cout << "grammars " << F.Grammars << ", sentences claimed rejected " << F.Claims
            << " (run compiled: " << F.RunCompiled << " in " << F.Compiled << " compiled grammars)"
            << ", false " << F.False.size() << "; details with no example found " << F.NoExample
            << '\n';
  return F.False.empty() ? 0 : 1;
}
