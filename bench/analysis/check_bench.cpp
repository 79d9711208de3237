// CheckGrammar on generated grammars of about 8, 32 and 64 KB of each kind (the model
// built once, outside the timing), a model built and checked together, as the Check
// grammar command and veldorc --check do, and 64 KB grammars made to be hard for the
// checks: long chains of rules, a rule of thousands of alternatives, one long cycle of
// left recursion that never completes, thousands of undefined names, deep groups; and
// built and checked, loops whose sets all hold one wide rule, at 8 to 64 KB.
#include <benchmark/benchmark.h>

#include <algorithm>

#include "analysis/grammar_checks.h"
#include "bench/grammar/bench_grammars.h"

namespace {

// Rules added while the text stays within Bytes; Rule(I) gives rule I's line.
template <class F>
std::string Rules(std::size_t Bytes, F&& Rule) {
  std::string Text;
  for (std::size_t I = 0;; ++I) {
    std::string Line = Rule(I);
    if (Text.size() + Line.size() > Bytes) return Text;
    Text += Line;
  }
}

constexpr std::size_t HardBytes = 65000;

// Each rule begins with the rule defined before it: FIRST flows one rule a round.
std::string BackChain() {
  return Rules(HardBytes, [](std::size_t I) {
    const std::string Name = "r" + Letters(I);
    if (I == 0) return Name + " = 'X' .\r\n";
    return Name + " = r" + Letters(I - 1) + " 'K" + Letters(I) + "' | 'Y' .\r\n";
  });
}

// One rule of thousands of alternatives, and a loop over all of them.
std::string WideRule() {
  std::string Head = "s = { t } 'END' .\r\nt = 'KA'";
  return Head + Rules(HardBytes - Head.size() - 8, [](std::size_t I) {
           return " | 'K" + Letters(I + 1) + "'";
         }) + " .\r\n";
}

// One cycle through every rule, each calling the next first: left recursion that never
// completes, for the witness and cycle searches.
std::string LeftCycle() {
  const std::size_t Count = 4000;
  return Rules(HardBytes, [Count](std::size_t I) {
    return "r" + Letters(I) + " = r" + Letters((I + 1) % Count) + " 'K' | r" +
           Letters((I + 7) % Count) + " .\r\n";
  });
}

// Rules that call names no rule defines, each name a near miss of a defined one.
std::string Undefined() {
  return Rules(HardBytes, [](std::size_t I) {
    return "r" + Letters(I) + " = 'K' q" + Letters(I) + " | r" + Letters(I + 1) + " .\r\n";
  });
}

// Groups nested as deep as the parser takes them, and many of them.
std::string DeepGroups() {
  return Rules(HardBytes, [](std::size_t I) {
    std::string Line = "r" + Letters(I) + " = ";
    for (int D = 0; D < 40; ++D) Line += D % 2 ? "{ 'A' " : "[ 'B' ";
    for (int D = 40; D-- > 0;) Line += D % 2 ? "} " : "] ";
    return Line + "r" + Letters(I + 1) + " .\r\n";
  });
}

// One alternative of thousands of options that all begin with the same terminal: each is
// a conflict whose examples walk the alternative before and after it.
std::string OptionRun() {
  std::string Text = "s =";
  while (Text.size() < HardBytes - 16) Text += " [ 'A' ]";
  return Text + " 'A' .\r\n";
}

// One alternative of thousands of calls: the shortest input to each called rule is
// measured from the start of the alternative.
std::string CallRun() {
  std::string Text = "s =";
  while (Text.size() < HardBytes - 32) Text += " n";
  return Text + " 'A' .\r\nn = [ 'A' ] .\r\n";
}

// A chain of rules each with two ways to the rule below it, deeper than the example search
// goes: every rule is a conflict whose example is searched for.
std::string TwoWayChain() {
  std::size_t I = 0;
  std::string Text = "s = r" + Letters(0) + " | 'A' 'Z' .\r\n";
  for (; Text.size() < HardBytes - 64; ++I) {
    Text += "r" + Letters(I) + " = r" + Letters(I + 1) + " 'B' | r" + Letters(I + 1) + " 'C' .\r\n";
  }
  return Text + "r" + Letters(I) + " = 'A' .\r\n";
}

// Loops over distinct rules aX = 'XX' | b, one for each 80 bytes, where b takes the rest
// in alternatives: every loop's set holds all of b's terminals.
std::string WideRepetitionSets(std::size_t Bytes) {
  const std::size_t Loops = std::max<std::size_t>(4, Bytes / 80);
  std::string Text = "s =", Defined;
  for (std::size_t I = 0; I < Loops; ++I) {
    Text += " { a" + Letters(I) + " }";
    Defined += "a" + Letters(I) + " = 'X" + Letters(I) + "' | b .\r\n";
  }
  Text += " .\r\n" + Defined + "b = 'YA'";
  return Text + Rules(Bytes - Text.size() - 8, [](std::size_t I) { return " | 'Y" + Letters(I + 1) + "'"; }) +
         " .\r\n";
}

// The checks of a model built once.
void CheckText(benchmark::State& State, const std::string& Text) {
  TGrammarModel Model;
  if (!BuildModel("BENCH.GRM", Text, 0, false, Model)) State.SkipWithError("no memory");
  std::vector<TDiagnostic> Findings;
  for (auto _ : State) {
    CheckGrammar(Model, Findings);
    benchmark::DoNotOptimize(Findings.data());
  }
  State.counters["bytes"] = static_cast<double>(Text.size());
  State.counters["findings"] = static_cast<double>(Findings.size());
}

void HardBackChain(benchmark::State& State) { CheckText(State, BackChain()); }
void HardWideRule(benchmark::State& State) { CheckText(State, WideRule()); }
void HardLeftCycle(benchmark::State& State) { CheckText(State, LeftCycle()); }
void HardUndefined(benchmark::State& State) { CheckText(State, Undefined()); }
void HardDeepGroups(benchmark::State& State) { CheckText(State, DeepGroups()); }
void HardOptionRun(benchmark::State& State) { CheckText(State, OptionRun()); }
void HardCallRun(benchmark::State& State) { CheckText(State, CallRun()); }
void HardTwoWayChain(benchmark::State& State) { CheckText(State, TwoWayChain()); }

BENCHMARK(HardBackChain)->Unit(benchmark::kMillisecond);
BENCHMARK(HardWideRule)->Unit(benchmark::kMillisecond);
BENCHMARK(HardLeftCycle)->Unit(benchmark::kMillisecond);
BENCHMARK(HardUndefined)->Unit(benchmark::kMillisecond);
BENCHMARK(HardDeepGroups)->Unit(benchmark::kMillisecond);
BENCHMARK(HardOptionRun)->Unit(benchmark::kMillisecond);
BENCHMARK(HardCallRun)->Unit(benchmark::kMillisecond);
BENCHMARK(HardTwoWayChain)->Unit(benchmark::kMillisecond);

std::string Grammar(const benchmark::State& State, TGrammarKind Kind) {
  std::size_t Bytes = static_cast<std::size_t>(State.range(0)) * 1024;
  if (Bytes > 65000) Bytes = 65000;  // what the editor holds
  return MakeBenchGrammar(Kind, Bytes);
}

void Check(benchmark::State& State, TGrammarKind Kind) { CheckText(State, Grammar(State, Kind)); }

// Built and checked, as veldorc --check does.
void BuildAndCheckText(benchmark::State& State, const std::string& Text) {
  std::vector<TDiagnostic> Findings;
  for (auto _ : State) {
    TGrammarModel Model;
    BuildModel("BENCH.GRM", Text, 0, false, Model);
    CheckGrammar(Model, Findings);
    benchmark::DoNotOptimize(Findings.data());
  }
  State.SetBytesProcessed(static_cast<int64_t>(State.iterations() * Text.size()));
  State.counters["findings"] = static_cast<double>(Findings.size());
}

void BuildAndCheck(benchmark::State& State, TGrammarKind Kind) { BuildAndCheckText(State, Grammar(State, Kind)); }

// The loop sets are walked by the writers and by the checks.
void BuildAndCheckWideRepetitionSets(benchmark::State& State) {
  const auto Bytes = static_cast<std::size_t>(State.range(0)) * 1024;
  BuildAndCheckText(State, WideRepetitionSets(std::min<std::size_t>(Bytes, 65000)));
}

void CheckMixed(benchmark::State& State) { Check(State, TGrammarKind::Mixed); }
void CheckWide(benchmark::State& State) { Check(State, TGrammarKind::Wide); }
void CheckPascal(benchmark::State& State) { Check(State, TGrammarKind::Pascal); }
void BuildAndCheckMixed(benchmark::State& State) { BuildAndCheck(State, TGrammarKind::Mixed); }
void BuildAndCheckPascal(benchmark::State& State) { BuildAndCheck(State, TGrammarKind::Pascal); }

BENCHMARK(CheckMixed)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckWide)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(CheckPascal)->Arg(8)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildAndCheckMixed)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildAndCheckPascal)->Arg(64)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildAndCheckWideRepetitionSets)->Arg(8)->Arg(16)->Arg(32)->Arg(64)->Unit(benchmark::kMillisecond);

}  // namespace
