// Deletability, FIRST and FOLLOW by fixed-point passes over the grammar shape: the FIRST
// pass takes the rules last to first, as rules mostly refer to later ones, and the
// FOLLOW pass first to last.
#include "analysis/grammar_sets.h"

namespace {

class TSetsBuilder {
public:
  explicit TSetsBuilder(TGrammarSets& ASets) : Sets(ASets), Shape(ASets.Shape) {}

  void Compute() {
    const size_t Rules = Shape.Rules.size();
    Sets.RuleDeletable.assign(Rules, false);
    Sets.RuleFirst.assign(Rules, {});
    Sets.RuleFollow.assign(Rules, {});
    Sets.Lists.assign(Shape.Lists.size(), {});
    for (size_t L = 0; L < Shape.Lists.size(); ++L) {
      const size_t Ways = Shape.Lists[L].Ways.size();
      Sets.Lists[L].WayDeletable.assign(Ways, false);
      Sets.Lists[L].WayFirst.assign(Ways, {});
    }
    if (Rules == 0) return;
    for (bool Changed = true; Changed;) {
      Changed = false;
      for (size_t R = Rules; R-- > 0;) Changed = FirstOfRule(R) || Changed;
    }
    Sets.RuleFollow[0].Add(0);
    for (bool Changed = true; Changed;) {
      Changed = false;
      for (size_t R = 0; R < Rules; ++R) {
        Changed = FollowInList(Shape.Rules[R].Body, Sets.RuleFollow[R]) || Changed;
      }
    }
  }

private:
  bool FirstOfRule(size_t R) {
    const int Body = Shape.Rules[R].Body;
    FirstOfList(Body);
    const TSetsOfList& List = Sets.Lists[static_cast<size_t>(Body)];
    bool Changed = Sets.RuleFirst[R].AddAll(List.First);
    if (List.Deletable && !Sets.RuleDeletable[R]) {
      Sets.RuleDeletable[R] = true;
      Changed = true;
    }
    return Changed;
  }

  // The list's sets from its elements' present sets; nested groups first.
  void FirstOfList(int Number) {
    const TListShape& List = Shape.Lists[static_cast<size_t>(Number)];
    TSetsOfList& Own = Sets.Lists[static_cast<size_t>(Number)];
    for (size_t W = 0; W < List.Ways.size(); ++W) {
      for (const TElement& E : List.Ways[W].Elements) {
        if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
          FirstOfList(E.Index);
        }
      }
      TTerminalSet First;
      const bool Deletable = Sets.AddSequenceFirst(List.Ways[W], 0, First);
      Own.WayFirst[W] = std::move(First);
      Own.WayDeletable[W] = Deletable;
      Own.First.AddAll(Own.WayFirst[W]);
      Own.Deletable = Own.Deletable || Deletable;
    }
  }

  // Adds to each rule referenced in the list what follows the reference, given Follow of
  // the list; true when a rule's FOLLOW grew.
  bool FollowInList(int Number, const TTerminalSet& Follow) {
    TSetsOfList& Own = Sets.Lists[static_cast<size_t>(Number)];
    Own.Follow.AddAll(Follow);
    const TTerminalSet After = Sets.WayFollow(Number);
    bool Changed = false;
    for (const TSequenceShape& Way : Shape.Lists[static_cast<size_t>(Number)].Ways) {
      TTerminalSet Trailer = After;
      for (size_t I = Way.Elements.size(); I-- > 0;) {
        const TElement& E = Way.Elements[I];
        if (E.Kind == TElementKind::Reference && E.Index >= 0) {
          Changed = Sets.RuleFollow[static_cast<size_t>(E.Index)].AddAll(Trailer) || Changed;
        } else if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
          Changed = FollowInList(E.Index, Trailer) || Changed;
        }
        if (!Sets.ElementDeletable(E)) Trailer = TTerminalSet{};
        Sets.AddElementFirst(E, Trailer);
      }
    }
    return Changed;
  }

  TGrammarSets& Sets;
  const TGrammarShape& Shape;
};

}  // namespace

bool TGrammarSets::ElementDeletable(const TElement& E) const {
  switch (E.Kind) {
    case TElementKind::Terminal:
      return false;
    case TElementKind::Reference:
      return E.Index >= 0 && RuleDeletable[static_cast<size_t>(E.Index)];
    case TElementKind::Option:
    case TElementKind::Repetition:
      break;
  }
  return true;
}

void TGrammarSets::AddElementFirst(const TElement& E, TTerminalSet& Set) const {
  switch (E.Kind) {
    case TElementKind::Terminal:
      Set.Add(E.Index);
      return;
    case TElementKind::Reference:
      if (E.Index >= 0) Set.AddAll(RuleFirst[static_cast<size_t>(E.Index)]);
      return;
    case TElementKind::Option:
    case TElementKind::Repetition:
      break;
  }
  Set.AddAll(Lists[static_cast<size_t>(E.Index)].First);
}

bool TGrammarSets::AddSequenceFirst(const TSequenceShape& Sequence, size_t From,
                                    TTerminalSet& Set) const {
  for (size_t I = From; I < Sequence.Elements.size(); ++I) {
    AddElementFirst(Sequence.Elements[I], Set);
    if (!ElementDeletable(Sequence.Elements[I])) return false;
  }
  return true;
}

TTerminalSet TGrammarSets::Predict(int List, size_t Way) const {
  const TSetsOfList& Own = Lists[static_cast<size_t>(List)];
  TTerminalSet Set = Own.WayFirst[Way];
  if (Own.WayDeletable[Way]) Set.AddAll(WayFollow(List));
  return Set;
}

TTerminalSet TGrammarSets::WayFollow(int List) const {
  const TSetsOfList& Own = Lists[static_cast<size_t>(List)];
  TTerminalSet Set = Own.Follow;
  if (Shape.Lists[static_cast<size_t>(List)].Kind == TListKind::Repetition) Set.AddAll(Own.First);
  return Set;
}

void ComputeSets(const TGrammarNode* First, TGrammarSets& Sets) {
  BuildShape(First, Sets.Shape);
  TSetsBuilder(Sets).Compute();
}
