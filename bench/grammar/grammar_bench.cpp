// BuildTree + GenerateCode into memory on generated grammars of about 1, 8, 32 and 64 KB:
// time per run, grammar bytes per second, and output bytes per second (output_rate).
#include <benchmark/benchmark.h>

#include "bench/grammar/bench_grammars.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"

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

void Generate(benchmark::State& State, TGrammarKind Kind) {
  std::size_t Bytes = static_cast<std::size_t>(State.range(0)) * 1024;
  if (Bytes > 65000) Bytes = 65000;  // what the editor holds
  TBenchGrammar Window(MakeBenchGrammar(Kind, Bytes));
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

void Mixed(benchmark::State& State) { Generate(State, TGrammarKind::Mixed); }
void Wide(benchmark::State& State) { Generate(State, TGrammarKind::Wide); }
void Pascal(benchmark::State& State) { Generate(State, TGrammarKind::Pascal); }

BENCHMARK(Mixed)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(Wide)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);
BENCHMARK(Pascal)->Arg(1)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMicrosecond);

}  // namespace
