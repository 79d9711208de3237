// The try run on a 1,000-line input against a grammar of 64 KB (the largest the editor
// holds): a small Pascal's rules many times over, the input a program of 1,000 lines of
// assignments in the first copy. The run with its parse tree, with the trace as well, and
// the preparation of the grammar (model and plan) for comparison. Then the Try window's
// run and Examples page at 8 to 64 KiB of the widest grammar (a case of every key word in
// a loop, 10k symbols of input) and of the deepest input (EXPR.GRM nested to the size).
#include <benchmark/benchmark.h>

#include "analysis/try_run.h"
#include "bench/grammar/bench_grammars.h"
#include "inspectors/try_report.h"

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

// ---- the widest and deepest shapes, as the Try window runs them ------------------------------

// "KA", "KB", ..., "KAB", ...: key words that no token class claims.
std::string Word(int N) {
  std::string Name = "K";
  do {
    Name.push_back(static_cast<char>('A' + N % 26));
    N /= 26;
  } while (N > 0);
  return Name;
}

// s = { k } [Last] .  k = KA | KB | ... , as many as Bytes hold, with an input of Symbols
// of them.
struct TWide {
  std::string Grammar, Input;
  explicit TWide(size_t Bytes, int Symbols, const std::string& Last = "") {
    std::string Body;
    int Words = 0;
    for (; Body.size() + 40 < Bytes; ++Words) Body += (Words > 0 ? " | " : " ") + Word(Words);
    Grammar = "s = { k } " + Last + " .\r\nk =" + Body + " .\r\n";
    for (int I = 0; I < Symbols; ++I) Input += Word((I * 7919) % Words) + " ";
  }
};

TTrySession& SessionOn(const std::string& Grammar) {
  static TTrySession Session;
  Session.SetGrammar("/BENCH/WIDE.GRM", Grammar, {});
  return Session;
}

// The Try window's run: the try run with its tree and trace, and the report's lines.
void WindowRunWide(benchmark::State& State) {
  const TWide W(static_cast<size_t>(State.range(0)) * 1024, 10000);
  TTrySession& Session = SessionOn(W.Grammar);
  TTryReport Report;
  for (auto _ : State) {
    Session.Run(W.Input, Report);
    benchmark::DoNotOptimize(Report.Nodes.data());
  }
  if (Report.Verdict != TTryVerdict::Accepted) State.SkipWithError(Report.Detail.c_str());
  State.counters["symbols"] = static_cast<double>(Report.Symbols.size());
}

// EXPR.GRM's shape on ( x N  1  ) x N ; of range(0) KiB.
void WindowRunNested(benchmark::State& State) {
  const size_t Depth = (static_cast<size_t>(State.range(0)) * 1024 - 2) / 2;
  const std::string Input = std::string(Depth, '(') + "1" + std::string(Depth, ')') + ";";
  TTrySession& Session = SessionOn(
      "'+' = Plus .\r\n'-' = Moins .\r\n'*' = Fois .\r\n'/' = Divise .\r\n'(' = ParGauche .\r\n"
      "')' = ParDroite .\r\n';' = PointVirgule .\r\ncalcul = expression ';' .\r\n"
      "expression = term { addop term } .\r\naddop = '+' | '-' .\r\n"
      "term = factor { mulop factor } .\r\nmulop = '*' | '/' .\r\n"
      "factor = NUMBER | IDENT | '(' expression ')' | '-' factor .\r\n");
  TTryReport Report;
  for (auto _ : State) {
    Session.Run(Input, Report);
    benchmark::DoNotOptimize(Report.Nodes.data());
  }
  if (Report.Verdict != TTryVerdict::Accepted) State.SkipWithError(Report.Detail.c_str());
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Input.size()));
}

// The Examples page asking for 1,000 sentences of the wide grammar.
void ExamplesPageWide(benchmark::State& State) {
  const TWide W(static_cast<size_t>(State.range(0)) * 1024, 0);
  TTrySession& Session = SessionOn(W.Grammar);
  for (auto _ : State) {
    std::string Why;
    TSourcePos At;
    auto Lines = Session.Examples(1000, Why, At);
    if (Lines.size() != 1000) State.SkipWithError("fewer than 1000 sentences");
    benchmark::DoNotOptimize(Lines.data());
  }
}

// The same grammar with a key word after the loop: every prefix of key words waits for it,
// and the parser's tests at each name all of them.
void ExamplesPageWideThenEnd(benchmark::State& State) {
  const TWide W(static_cast<size_t>(State.range(0)) * 1024, 0, "Z");
  TTrySession& Session = SessionOn(W.Grammar);
  for (auto _ : State) {
    std::string Why;
    TSourcePos At;
    auto Lines = Session.Examples(1000, Why, At);
    if (Lines.empty()) State.SkipWithError("no sentence");
    benchmark::DoNotOptimize(Lines.data());
  }
}

BENCHMARK(WindowRunWide)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(WindowRunNested)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(ExamplesPageWide)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(ExamplesPageWideThenEnd)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(TryRunTree)->Unit(benchmark::kMillisecond);
BENCHMARK(TryRunTreeAndTrace)->Unit(benchmark::kMillisecond);
BENCHMARK(PrepareGrammar)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
