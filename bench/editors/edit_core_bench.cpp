// The editing core alone: single-character insertions at the start of a large buffer. The
// buffer starts 10,000 bytes short of the 65,520-byte limit (about 54 KB), so that every one of
// the insertions fits.
#include <benchmark/benchmark.h>

#include "vision/editors/edit_core.h"

namespace {

std::string Lines(size_t Bytes) {
  std::string Text;
  while (Text.size() < Bytes) Text += "rule = \"begin\" statements \"end\" .\r\n";
  Text.resize(Bytes);
  return Text;
}

constexpr int Insertions = 10000;

// Typing: the cursor stays after each new character, one undo step grows.
void BM_TypeAtStart(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    TEditCore E;
    E.SetText(Lines(TEditCore::MaxBufLength - Insertions));
    State.ResumeTiming();
    for (int I = 0; I < Insertions; ++I) E.InsertChar('x');
    benchmark::DoNotOptimize(E.BufLen());
  }
  State.SetItemsProcessed(State.iterations() * Insertions);
}
BENCHMARK(BM_TypeAtStart)->Unit(benchmark::kMillisecond);

// Each character put back at the very start: a new undo step and a gap move every time.
void BM_InsertEachAtPositionZero(benchmark::State& State) {
  for (auto _ : State) {
    State.PauseTiming();
    TEditCore E;
    E.SetText(Lines(TEditCore::MaxBufLength - Insertions));
    State.ResumeTiming();
    for (int I = 0; I < Insertions; ++I) {
      E.SetCurPtr(0, false);
      E.InsertChar('x');
    }
    benchmark::DoNotOptimize(E.BufLen());
  }
  State.SetItemsProcessed(State.iterations() * Insertions);
}
BENCHMARK(BM_InsertEachAtPositionZero)->Unit(benchmark::kMillisecond);

}  // namespace
