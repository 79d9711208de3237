// How promptly a check asked to stop ends: CheckGrammar on a 64 KB grammar whose check is
// among the slowest (loops over rules that each lead to one wide rule) runs on a thread, its
// token is set after Arg milliseconds, and the time from setting it to the check's return is
// measured (manual time); 0 ms stops it before it starts. "checked" is the whole check's
// time, for scale.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "analysis/grammar_checks.h"
#include "bench/grammar/bench_grammars.h"

namespace {

// s = { aa } { ab } ... .  aa = 'Xaa' | b .  ...  b = 'Ya' | 'Yb' | ... .
std::string WideLoops() {
  constexpr std::size_t Bytes = 65000;
  constexpr std::size_t Loops = Bytes / 80;
  std::string Head = "s =", Rules;
  for (std::size_t I = 0; I < Loops; ++I) {
    Head += " { a" + Letters(I) + " }";
    Rules += "a" + Letters(I) + " = 'X" + Letters(I) + "' | b .\r\n";
  }
  std::string Text = Head + " .\r\n" + Rules + "b = 'Ya'";
  for (std::size_t N = 1; Text.size() + 16 < Bytes; ++N) Text += " | 'Y" + Letters(N) + "'";
  return Text + " .\r\n";
}

using TClock = std::chrono::steady_clock;

double Seconds(TClock::duration Span) { return std::chrono::duration<double>(Span).count(); }

void StopLatency(benchmark::State& State) {
  TGrammarModel Model;
  if (!BuildModel("STOP.GRM", WideLoops(), 0, false, Model)) State.SkipWithError("no memory");
  const auto After = std::chrono::milliseconds(State.range(0));
  const TClock::time_point Whole = TClock::now();
  std::vector<TDiagnostic> All;
  CheckGrammar(Model, All);
  State.counters["checked_ms"] = Seconds(TClock::now() - Whole) * 1000.0;
  int Stopped = 0;
  for (auto _ : State) {
    std::atomic<bool> Flag{false};
    std::atomic<bool> Ended{false};
    TAnalysisEnd End = TAnalysisEnd::Done;
    std::thread Worker([&] {
      std::vector<TDiagnostic> Findings;
      End = CheckGrammar(Model, Findings, TStopToken(Flag));
      Ended = true;
    });
    std::this_thread::sleep_for(After);
    const TClock::time_point Set = TClock::now();
    Flag = true;
    while (!Ended) std::this_thread::yield();
    State.SetIterationTime(Seconds(TClock::now() - Set));
    Worker.join();
    Stopped += End == TAnalysisEnd::Stopped;
  }
  State.counters["stopped"] = benchmark::Counter(Stopped, benchmark::Counter::kAvgIterations);
}

BENCHMARK(StopLatency)->Arg(0)->Arg(5)->Arg(20)->Arg(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
