// The syntax diagram window's redraw after a pause in typing, on grammar files: the text
// read into its rules (no code written), the rule at the middle of the text found as the
// cursor's would be, laid out for an 80-column window and drawn. With --all, every rule of
// the grammar is laid out and drawn, as the window's "all rules" view does.
// Usage: diagram_redraw_bench [--all] [BENCHMARK OPTIONS] FILE.GRM...
#include <benchmark/benchmark.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/diagram_layout.h"
#include "analysis/diagram_picture.h"
#include "analysis/grammar_model.h"

namespace {

constexpr int WindowWidth = 78;

std::string ReadFile(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// The last rule that begins on or before Line.
const TGrammarNode* RuleAtLine(const TGrammarModel& Model, uint32_t Line) {
  const TGrammarNode* Found = Model.FirstRule();
  for (const TGrammarNode* Rule = Model.FirstRule(); Rule != nullptr; Rule = Rule->Alternative)
    if (Rule->Where.Line <= Line) Found = Rule;
  return Found;
}

uint32_t MiddleLine(const std::string& Text) {
  uint32_t Lines = 1;
  for (std::size_t I = 0; I < Text.size() / 2; ++I) Lines += Text[I] == '\n';
  return Lines;
}

void Redraw(benchmark::State& State, const std::string& Path, bool AllRules) {
  const std::string Text = ReadFile(Path);
  const uint32_t Line = MiddleLine(Text);
  std::size_t Cells = 0;
  for (auto _ : State) {
    TGrammarModel Model;
    if (!ParseModel(Path, Text, Model) || Model.Outcome == TModelOutcome::TreeError) {
      State.SkipWithError("the grammar does not parse");
      return;
    }
    Cells = 0;
    if (AllRules) {
      for (const TGrammarNode* Rule = Model.FirstRule(); Rule != nullptr; Rule = Rule->Alternative) {
        const TDiagramPicture Picture = DrawDiagram(LayoutRule(*Rule, WindowWidth));
        Cells += Picture.Chars.size();
      }
    } else if (const TGrammarNode* Rule = RuleAtLine(Model, Line)) {
      const TDiagramPicture Picture = DrawDiagram(LayoutRule(*Rule, WindowWidth));
      Cells = Picture.Chars.size();
    }
    benchmark::DoNotOptimize(Cells);
  }
  State.counters["cells"] = static_cast<double>(Cells);
}

}  // namespace

int main(int argc, char** argv) {
  bool AllRules = false;
  std::vector<char*> Options{argv[0]};
  std::vector<std::string> Files;
  for (int I = 1; I < argc; ++I) {
    if (std::strcmp(argv[I], "--all") == 0) {
      AllRules = true;
    } else if (std::strncmp(argv[I], "--", 2) == 0) {
      Options.push_back(argv[I]);
    } else {
      Files.emplace_back(argv[I]);
    }
  }
  for (const std::string& File : Files) {
    benchmark::RegisterBenchmark(File.c_str(), [File, AllRules](benchmark::State& State) {
      Redraw(State, File, AllRules);
    })->Unit(benchmark::kMillisecond);
  }
  int Count = static_cast<int>(Options.size());
  benchmark::Initialize(&Count, Options.data());
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
