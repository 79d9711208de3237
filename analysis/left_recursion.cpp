// The graph of first calls (rule A calls B before reading a symbol: everything before
// the call in its alternative can match nothing), its strongly connected parts, and in
// each part the shortest cycle through every rule that no reported cycle holds yet.
#include "analysis/left_recursion.h"

#include "analysis/rule_graph.h"

namespace {

// The references of List that come before any symbol is read; true when an alternative
// of it can match nothing.
void AddFirstCalls(const TGrammarSets& Sets, int List, std::vector<TRuleStep>& Calls) {
  for (const TSequenceShape& Way : Sets.Shape.Lists[static_cast<size_t>(List)].Ways) {
    for (const TElement& E : Way.Elements) {
      if (E.Kind == TElementKind::Reference && E.Index >= 0) Calls.push_back({E.Index, E.Node});
      if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
        AddFirstCalls(Sets, E.Index, Calls);
      }
      if (!Sets.ElementDeletable(E)) break;
    }
  }
}

TRuleGraph FirstCalls(const TGrammarSets& Sets) {
  TRuleGraph Graph(Sets.Shape.Rules.size());
  for (size_t R = 0; R < Graph.size(); ++R) AddFirstCalls(Sets, Sets.Shape.Rules[R].Body, Graph[R]);
  return Graph;
}

}  // namespace

void CheckLeftRecursion(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  const TGrammarShape& Shape = In.Sets.Shape;
  const TRuleGraph Graph = FirstCalls(In.Sets);
  const std::vector<int> Part = StrongParts(Graph);
  TCycleFinder Cycles(Graph, Part);
  std::vector<bool> Reported(Graph.size(), false);
  for (size_t R = 0; R < Graph.size(); ++R) {
    if (Reported[R]) continue;
    const std::vector<TRuleStep> Cycle = Cycles.Shortest(static_cast<int>(R));
    if (Cycle.empty()) continue;
    // Each call of the cycle is made by the rule the previous call reached.
    const std::string Name(Shape.Rules[R].Node->Name);
    TDiagnostic& D = AddFinding(
        Out, TFindingKind::LeftRecursion, TSeverity::Warning, Cycle[0].At->Where,
        Cycle.size() == 1
            ? "rule " + Named(Name) + " calls itself before reading any symbol (left recursion)"
            : "rule " + Named(Name) + " calls itself through other rules before reading any "
              "symbol (left recursion)");
    int Caller = static_cast<int>(R);
    for (size_t Step = 0; Step < Cycle.size(); ++Step) {
      const TRuleStep& Call = Cycle[Step];
      Reported[static_cast<size_t>(Caller)] = true;
      AddChainStep(D, Step, Cycle.size(),
                   std::string(Shape.Rules[static_cast<size_t>(Caller)].Node->Name) + " calls " +
                       std::string(Shape.Rules[static_cast<size_t>(Call.Rule)].Node->Name) + " first at " +
                       PlaceText(Call.At->Where));
      Caller = Call.Rule;
    }
    D.Details.push_back("the generated parser calls the code of " + Named(Name) +
                        " again without reading a symbol, for ever, until its stack overflows");
    D.Details.push_back("write the repetition out: x = x A | B . reads the same as x = B { A } .");
  }
}
