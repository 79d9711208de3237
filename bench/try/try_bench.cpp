// The try run on a 1,000-line input against a grammar of 64 KB (the largest the editor
// holds): a small Pascal's rules many times over, the input a program of 1,000 lines of
// assignments in the first copy. The run with its parse tree, with the trace as well, and
// the preparation of the grammar (model and plan) for comparison.
#include <benchmark/benchmark.h>

#include "analysis/try_run.h"
#include "bench/grammar/bench_grammars.h"

namespace {

constexpr std::size_t GrammarBytes = 65000;
constexpr int InputLines = 1000;

// A program the generated parser accepts: an option whose first element is a rule call
// calls it untested, so each declaration part is there and each expression begins with a
// sign and holds a relation.
std::string Input() {
  std::string Text = "PROGRAM demo ; CONST n = 1 ; TYPE t = integer ; VAR x , y , z : t ;\r\nBEGIN\r\n";
  for (int I = 2; I < InputLines - 1; ++I) Text += "  x := - y * 2 + ( - z DIV 3 < - 1 ) = - 4 ;\r\n";
  return Text + "  x := + 1 = + 1\r\nEND .\r\n";
}

struct TPrepared {
  TGrammarModel Model;
  std::unique_ptr<TTryGrammar> Grammar;
  std::string Text = Input();
};

TPrepared& Prepared() {
  static TPrepared P = [] {
    TPrepared Made;
    BuildModel("/BENCH/BENCH.GRM", MakeBenchGrammar(TGrammarKind::Pascal, GrammarBytes), 0, false,
               Made.Model);
    Made.Grammar = MakeTryGrammar(Made.Model, {});
    return Made;
  }();
  return P;
}

void Run(benchmark::State& State, TTryOptions Options) {
  TPrepared& P = Prepared();
  if (!P.Grammar || !P.Grammar->Generated()) {
    State.SkipWithError(P.Model.ErrorMsg.c_str());
    return;
  }
  TTryResult Result;
  for (auto _ : State) {
    TryRun(*P.Grammar, P.Text, Options, Result);
    benchmark::DoNotOptimize(Result.Reads);
  }
  if (Result.Outcome != TTryOutcome::Accepted) State.SkipWithError(Result.Error.Message.c_str());
  State.counters["symbols"] = static_cast<double>(Result.Input.Symbols.size());
  State.counters["grammar_bytes"] = static_cast<double>(P.Model.Source->GrammarText().BufLen());
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * P.Text.size()));
}

void TryRunTree(benchmark::State& State) { Run(State, {false, true}); }
void TryRunTreeAndTrace(benchmark::State& State) { Run(State, {true, true}); }

void PrepareGrammar(benchmark::State& State) {
  const std::string Text = MakeBenchGrammar(TGrammarKind::Pascal, GrammarBytes);
  for (auto _ : State) {
    TGrammarModel Model;
    BuildModel("/BENCH/BENCH.GRM", Text, 0, false, Model);
    auto Grammar = MakeTryGrammar(Model, {});
    benchmark::DoNotOptimize(Grammar.get());
  }
}

}  // namespace

BENCHMARK(TryRunTree)->Unit(benchmark::kMillisecond);
BENCHMARK(TryRunTreeAndTrace)->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareGrammar)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
