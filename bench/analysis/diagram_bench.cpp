// A rule of 200 elements (terminals, rule names, options, repetitions and alternatives,
// nested) laid out for an 80-column window and drawn in box characters, as the syntax
// diagram window does on every redraw: it has to stay well under 5 ms.
#include <benchmark/benchmark.h>

#include <string>

#include "analysis/diagram_layout.h"
#include "analysis/diagram_picture.h"
#include "analysis/grammar_model.h"

namespace {

// long = e1 e2 ... with every fifth element a group: [ x ], { y z }, ( a | b ) as [ a | b ].
std::string LongRuleGrammar(int Elements) {
  std::string Text = "long =";
  int Count = 0;
  for (int I = 0; Count < Elements; ++I) {
    const std::string N = std::to_string(I);
    switch (I % 5) {
      case 0: Text += " 'T" + N + "'"; Count += 1; break;
      case 1: Text += " item"; Count += 1; break;
      case 2: Text += " [ 'O" + N + "' item ]"; Count += 2; break;
      case 3: Text += " { 'R" + N + "' [ item ] }"; Count += 2; break;
      default: Text += " [ 'A" + N + "' | item 'B" + N + "' | Kw ]"; Count += 4; break;
    }
  }
  return Text + " .\r\nitem = 'x' .\r\n";
}

void BM_LayoutAndDrawLongRule(benchmark::State& State) {
  TGrammarModel Model;
  if (!BuildModel("LONG.GRM", LongRuleGrammar(200), 0, false, Model) ||
      Model.Outcome != TModelOutcome::Generated) {
    State.SkipWithError("the grammar did not build");
    return;
  }
  int Boxes = 0;
  for (auto _ : State) {
    const TDiagram Diagram = LayoutRule(*Model.FirstRule(), 78);
    const TDiagramPicture Picture = DrawDiagram(Diagram);
    benchmark::DoNotOptimize(Picture.Chars.data());
    Boxes = static_cast<int>(Diagram.Boxes.size());
  }
  State.counters["boxes"] = Boxes;
}
BENCHMARK(BM_LayoutAndDrawLongRule)->Unit(benchmark::kMicrosecond);

}  // namespace
