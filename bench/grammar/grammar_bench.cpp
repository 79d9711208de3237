// BuildTree + GenerateCode into memory on generated grammars of about 1, 8, 32 and 64 KB:
// time per run, grammar bytes per second, and output bytes per second (output_rate). The
// FrontEnd family times the reading alone: BuildTree and CollectKeyWords.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "bench/grammar/bench_grammars.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"
#include "grammar/symbol_tables.h"

namespace {

class TBenchGrammar : public TGrammarSource {
public:
  explicit TBenchGrammar(std::string AText) : Buffer(std::move(AText)) {}
  std::string GrammarTitle() const override { return "/BENCH/BENCH.GRM"; }
  const TTextBuffer& GrammarText() const override { return Buffer; }
  std::size_t Size() const { return Buffer.Str().size(); }

private:
  TStringBuffer Buffer;
};

// About Range KB of grammar, at most what the editor holds.
std::size_t GrammarBytes(const benchmark::State& State) {
  return std::min<std::size_t>(static_cast<std::size_t>(State.range(0)) * 1024, 65000);
}

void Generate(benchmark::State& State, TGrammarKind Kind) {
  TBenchGrammar Window(MakeBenchGrammar(Kind, GrammarBytes(State)));
  std::size_t Output = 0;
  TMemorySink Sink;  // kept, like a file sink's buffer, so that runs do not regrow it
  for (auto _ : State) {
    Sink.Clear();
    BuildTree(Window);
    GenerateCode(Window, Sink, "BENCH");
    Output = Sink.Text().size();
    benchmark::DoNotOptimize(Output);
  }
  if (GenError) State.SkipWithError(GenErrorMsg.c_str());
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Window.Size()));
  State.counters["grammar_bytes"] = static_cast<double>(Window.Size());
  State.counters["output_bytes"] = static_cast<double>(Output);
  State.counters["output_rate"] = benchmark::Counter(
      static_cast<double>(Output) * static_cast<double>(State.iterations()),
      benchmark::Counter::kIsRate, benchmark::Counter::kIs1024);
}

// The tree and the key words, as a generation makes them before the first line is written.
void ReadGrammar(benchmark::State& State, TGrammarKind Kind) {
  TBenchGrammar Window(MakeBenchGrammar(Kind, GrammarBytes(State)));
  for (auto _ : State) {
    BuildTree(Window);
    CollectKeyWords(RuleList, *Window.KeyWordsList);
    benchmark::DoNotOptimize(Window.KeyWordsList->Count());
  }
  if (GenError) State.SkipWithError(GenErrorMsg.c_str());
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Window.Size()));
}

void Mixed(benchmark::State& State) { Generate(State, TGrammarKind::Mixed); }
void Wide(benchmark::State& State) { Generate(State, TGrammarKind::Wide); }
void Pascal(benchmark::State& State) { Generate(State, TGrammarKind::Pascal); }

BENCHMARK(Mixed)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(Wide)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pascal)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

void FrontEndMixed(benchmark::State& State) { ReadGrammar(State, TGrammarKind::Mixed); }
void FrontEndWide(benchmark::State& State) { ReadGrammar(State, TGrammarKind::Wide); }
void FrontEndPascal(benchmark::State& State) { ReadGrammar(State, TGrammarKind::Pascal); }

BENCHMARK(FrontEndMixed)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrontEndWide)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrontEndPascal)->Arg(8)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
