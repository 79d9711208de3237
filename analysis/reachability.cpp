// Unreachable, unproductive and circular rules. A rule is productive when one of its
// alternatives holds only terminals, groups (which may be skipped), productive rules and
// names that no rule defines (those are reported as undefined already).
#include "analysis/reachability.h"

#include <algorithm>

#include "analysis/rule_graph.h"

namespace {

class TProductivity {
public:
  // A work list: each alternative counts the calls it waits for, and a rule found productive
  // counts down the alternatives that call it, so a long chain takes one pass, not one a rule.
  explicit TProductivity(const TGrammarShape& AShape)
      : Shape(AShape), Productive(AShape.Rules.size(), false) {
    std::vector<size_t> Waiting;       // by alternative of a rule body: calls not yet productive
    std::vector<std::vector<std::pair<size_t, size_t>>> Callers(Shape.Rules.size());  // rule, way
    std::vector<size_t> Found;
    for (size_t R = 0; R < Shape.Rules.size(); ++R) {
      for (const TSequenceShape& Way : Shape.Lists[static_cast<size_t>(Shape.Rules[R].Body)].Ways) {
        size_t Calls = 0;
        for (const TElement& E : Way.Elements) {
          if (E.Kind != TElementKind::Reference || E.Index < 0) continue;
          Callers[static_cast<size_t>(E.Index)].push_back({R, Waiting.size()});
          ++Calls;
        }
        Waiting.push_back(Calls);
        if (Calls == 0 && !Productive[R]) {
          Productive[R] = true;
          Found.push_back(R);
        }
      }
    }
    while (!Found.empty()) {
      const size_t Rule = Found.back();
      Found.pop_back();
      for (const auto& [R, Way] : Callers[Rule]) {
        if (--Waiting[Way] == 0 && !Productive[R]) {
          Productive[R] = true;
          Found.push_back(R);
        }
      }
    }
  }

  bool Of(int Rule) const { return Productive[static_cast<size_t>(Rule)]; }

  // The first unproductive rule that the first alternative of List needs.
  TRuleStep FirstNeed(int List) const {
    for (const TSequenceShape& Way : Shape.Lists[static_cast<size_t>(List)].Ways) {
      for (const TElement& E : Way.Elements) {
        if (E.Kind == TElementKind::Reference && E.Index >= 0 && !Of(E.Index)) {
          return {E.Index, E.Node};
        }
      }
    }
    return {};
  }

private:
  const TGrammarShape& Shape;
  std::vector<bool> Productive;        // by rule number
};

// Adds the rules that List can be just: a reference with nothing beside it that must read.
void AddUnitSteps(const TGrammarSets& Sets, int List, std::vector<TRuleStep>& Steps) {
  for (const TSequenceShape& Way : Sets.Shape.Lists[static_cast<size_t>(List)].Ways) {
    size_t Reading = 0;                // elements that cannot match nothing
    for (const TElement& E : Way.Elements) Reading += Sets.ElementDeletable(E) ? 0 : 1;
    for (const TElement& E : Way.Elements) {
      const bool Deletable = Sets.ElementDeletable(E);
      if (Reading > (Deletable ? 0 : 1)) continue;
      if (E.Kind == TElementKind::Reference && E.Index >= 0) Steps.push_back({E.Index, E.Node});
      if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
        if (Reading == 0) AddUnitSteps(Sets, E.Index, Steps);
      }
    }
  }
}

void ReportUnreachable(const TGrammarShape& Shape, std::vector<TDiagnostic>& Out) {
  const std::vector<bool> Reached = ReachedRules(Shape);
  const std::string First(Shape.Rules[0].Node->Name);
  for (size_t R = 1; R < Shape.Rules.size(); ++R) {
    if (Reached[R]) continue;
    const TGrammarNode* Rule = Shape.Rules[R].Node;
    TDiagnostic& D = AddFinding(Out, TFindingKind::UnreachableRule, TSeverity::Warning,
                                Rule->Where,
                                "rule " + Named(Rule->Name) + " is never reached from the first "
                                "rule " + Named(First) + "; no procedure is written for it");
    if (Rule->IsTerminal) {
      D.Details.push_back("its name begins with a capital letter, so every " + std::string(Rule->Name) +
                          " in a rule is a terminal, never a call of this rule");
      D.Details.push_back("give rule names a small initial letter");
    } else {
      D.Details.push_back("call it from a rule that is reached, or delete it");
    }
  }
}

// Every unproductive rule, with the chain of rules that keeps it from completing: each
// needs the first unproductive rule of its first alternative.
void ReportUnproductive(const TGrammarShape& Shape, std::vector<TDiagnostic>& Out) {
  const TProductivity Productive(Shape);
  const size_t Rules = Shape.Rules.size();
  std::vector<TRuleStep> Next(Rules);
  for (size_t R = 0; R < Rules; ++R) {
    if (!Productive.Of(static_cast<int>(R))) Next[R] = Productive.FirstNeed(Shape.Rules[R].Body);
  }
  std::vector<size_t> Seen(Rules, 0);  // R + 1: met on the chain from rule R
  for (size_t R = 0; R < Rules; ++R) {
    if (Next[R].Rule < 0) continue;
    const TGrammarNode* Rule = Shape.Rules[R].Node;
    TDiagnostic& D = AddFinding(Out, TFindingKind::UnproductiveRule, TSeverity::Warning,
                                Rule->Where,
                                "rule " + Named(Rule->Name) + " can never be completed: every "
                                "alternative needs a rule that can never be completed either");
    size_t Step = 0;
    for (int At = static_cast<int>(R);
         At >= 0 && Seen[static_cast<size_t>(At)] != R + 1 && Step < MaxChainSteps;
         At = Next[static_cast<size_t>(At)].Rule, ++Step) {
      Seen[static_cast<size_t>(At)] = R + 1;
      const TRuleStep& N = Next[static_cast<size_t>(At)];
      D.Details.push_back(std::string(Shape.Rules[static_cast<size_t>(At)].Node->Name) + " needs " +
                          std::string(Shape.Rules[static_cast<size_t>(N.Rule)].Node->Name) + " at " +
                          PlaceText(N.At->Where));
    }
    if (Step == MaxChainSteps) D.Details.push_back("... and so on");
    D.Details.push_back("give one rule of the chain an alternative that does not need the next");
  }
}

// Circular derivations: a rule that derives itself when everything beside the reference
// matches nothing (a = b . b = a .). The cycles of these unit steps, each reported once at
// the rule of it defined first.
void ReportCircular(const TGrammarSets& Sets, std::vector<TDiagnostic>& Out) {
  const TGrammarShape& Shape = Sets.Shape;
  const size_t Rules = Shape.Rules.size();
  TRuleGraph Steps(Rules);
  for (size_t R = 0; R < Rules; ++R) AddUnitSteps(Sets, Shape.Rules[R].Body, Steps[R]);
  const std::vector<int> Part = StrongParts(Steps);
  TCycleFinder Cycles(Steps, Part);
  std::vector<bool> Reported(Rules, false);
  for (size_t R = 0; R < Rules; ++R) {
    if (Reported[R]) continue;
    const std::vector<TRuleStep> Cycle = Cycles.Shortest(static_cast<int>(R));
    if (Cycle.empty()) continue;
    const TGrammarNode* Head = Shape.Rules[R].Node;
    TDiagnostic& D = AddFinding(Out, TFindingKind::CircularRule, TSeverity::Warning,
                                Cycle[0].At->Where,
                                "rule " + Named(Head->Name) + " can derive itself and nothing "
                                "more (a circular derivation)");
    int From = static_cast<int>(R);
    for (size_t I = 0; I < Cycle.size(); ++I) {
      const TRuleStep& Step = Cycle[I];
      Reported[static_cast<size_t>(From)] = true;
      AddChainStep(D, I, Cycle.size(),
                   std::string(Shape.Rules[static_cast<size_t>(From)].Node->Name) + " can be just " +
                       std::string(Shape.Rules[static_cast<size_t>(Step.Rule)].Node->Name) + " at " +
                       PlaceText(Step.At->Where));
      From = Step.Rule;
    }
    D.Details.push_back("so every input it matches can be parsed in endless ways; drop the "
                        "alternative that only leads back");
  }
}

}  // namespace

void CheckReachability(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  const TGrammarShape& Shape = In.Sets.Shape;
  if (Shape.Rules.empty()) return;
  ReportUnreachable(Shape, Out);
  ReportUnproductive(Shape, Out);
  ReportCircular(In.Sets, Out);
}
