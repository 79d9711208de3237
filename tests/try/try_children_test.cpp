// The verdicts a run gives of its input with each expected symbol added, had from the state
// where that symbol was tried, are those of new runs on the longer inputs: the verdict and
// the state at the end. On grammars whose way past the end walks many loops, calls a rule
// again without reading, or goes back into rules called from several places, and on random
// grammars of every construct, for every input of up to three symbols the parser reads; the
// runs of one grammar made by one runner, which keeps what the walks past the end learn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/try_run.h"
#include "tests/try/random_grammar.h"

namespace {

TTokenized Symbols(const std::vector<int>& Input) {
  TTokenized T;
  uint32_t Col = 1;
  for (int Symbol : Input) {
    TInputSymbol S;
    S.Symbol = Symbol;
    S.Text = "s";
    S.Where = {1, Col};
    S.Offset = Col - 1;
    S.Length = 1;
    Col += 2;
    T.Symbols.push_back(S);
  }
  T.End = {1, Col};
  T.EndOffset = Col - 1;
  return T;
}

// Every input the parser reads up to MaxLength symbols, from the empty one; the children of
// each compared with new runs; Compared counts them.
void CompareChildren(const std::string& Name, const TTryGrammar& Grammar, size_t MaxLength,
                     int& Compared) {
  TTryRunner Runner(Grammar);
  std::vector<std::vector<int>> Level{{}};
  for (size_t Length = 0; Length < MaxLength && !Level.empty(); ++Length) {
    std::vector<std::vector<int>> Next;
    for (const std::vector<int>& Input : Level) {
      TTryOptions Options{false, false};
      Options.Children = true;
      TTryResult Run;
      if (!Runner.Run(Symbols(Input), Options, Run)) continue;
      if (Run.Outcome != TTryOutcome::SyntaxError && Run.Outcome != TTryOutcome::Accepted) continue;
      if (Run.Outcome == TTryOutcome::SyntaxError && Run.Error.Found != static_cast<int>(Input.size())) {
        continue;
      }
      ASSERT_EQ(Run.Children.size(), Run.Error.Expected.size()) << Name;
      for (size_t I = 0; I < Run.Children.size(); ++I) {
        std::vector<int> Longer = Input;
        Longer.push_back(Run.Error.Expected[I]);
        TTryResult Fresh;
        ASSERT_TRUE(TryRunSymbols(Grammar, Symbols(Longer), {false, false, false, true}, Fresh));
        const TTryChild& Child = Run.Children[I];
        EXPECT_EQ(Child.Outcome, Fresh.Outcome) << Name << " input of " << Longer.size();
        std::vector<int> EndState{Child.Step};
        for (int Return : Runner.Stacks().Returns(Child.Stack)) EndState.push_back(Return);
        EXPECT_EQ(EndState, Fresh.EndState) << Name << " input of " << Longer.size();
        if (Fresh.Outcome != TTryOutcome::Accepted) {
          EXPECT_EQ(Fresh.Error.Found, static_cast<int>(Longer.size())) << Name;
        }
        ++Compared;
        if (Next.size() < 60) Next.push_back(std::move(Longer));
      }
    }
    Level = std::move(Next);
  }
}

int CompareText(const std::string& Name, const std::string& Text, size_t MaxLength) {
  TGrammarModel Model;
  if (!BuildModel("T.GRM", Text, 0, false, Model)) return 0;
  auto Grammar = MakeTryGrammar(Model, {});
  if (Grammar == nullptr || !Grammar->Generated()) return 0;
  int Compared = 0;
  CompareChildren(Name, *Grammar, MaxLength, Compared);
  return Compared;
}

TEST(TryChildren, AreTheRunsOfTheLongerInputs) {
  const char* Grammars[] = {
      // loops walked past at the end, a shared body rule, the last key word after them
      "s = { c | KA } { c | KB } { c | KC } { c | KD } E .\r\nc = A .\r\n",
      // a rule called again before a symbol is read: an endless recursion past the end
      "s = A t .\r\nt = [ B ] t .\r\n",
      // the same rule returning to different places: the verdict past the end differs
      "s = A p C | B p .\r\np = [ X ] [ Y ] .\r\n",
      // the end read inside nested calls, which return through options and a loop
      "s = { q ';' } END .\r\nq = r [ ',' r ] .\r\nr = ID [ '(' q ')' ] .\r\n';' = PV .\r\n"
      "',' = V .\r\n'(' = PO .\r\n')' = PF .\r\n",
      // a recursive rule ending at two depths: its end returns into itself or into s
      "s = r [ E ] .\r\nr = '(' { r } ')' | X .\r\n'(' = PO .\r\n')' = PF .\r\n",
      // a loop whose body may read nothing, ended at the end
      "s = { [ A ] B } C .\r\n",
      // rules called past the end from many places: one comes back, one stops inside, one
      // recurses, one stops in a rule it calls; each walk after the first passes them over
      "s = A w C | B w D | E w | F u G | H u | I v | J v K | L x | M x N .\r\n"
      "w = { X } [ Y ] .\r\nu = P [ Q ] .\r\nv = [ R ] v .\r\nx = w Z .\r\n",
  };
  int Compared = 0;
  for (const char* Text : Grammars) {
    const int Made = CompareText(Text, Text, 4);
    EXPECT_GT(Made, 0) << Text;
    Compared += Made;
  }
  for (uint32_t Seed = 1; Seed <= 150; ++Seed) {
    Compared += CompareText("random grammar " + std::to_string(Seed), RandomGrammar(Seed), 3);
  }
  EXPECT_GT(Compared, 1000);
}

}  // namespace
