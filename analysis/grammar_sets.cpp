// Deletability, FIRST and FOLLOW to their fixed points over the grammar shape, one
// strongly connected part of the reference graph at a time: FIRST from the rules called
// to their callers, FOLLOW the other way. A rule outside a cycle is read once whatever the
// order of the rules in the text; inside a part, a rule is read again only when a set of
// the part it depends on has grown.
#include "analysis/grammar_sets.h"

#include "analysis/rule_graph.h"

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
    Queued.assign(Rules, false);
    TRuleGraph Calls(Rules);           // by rule: the rules its body refers to
    std::vector<std::vector<int>> Users(Rules);  // by rule: the rules that refer to it
    for (size_t R = 0; R < Rules; ++R) {
      ForEachElement(Shape, Shape.Rules[R].Body, [&](const TElement& E, int) {
        if (E.Kind == TElementKind::Reference && E.Index >= 0) {
          Calls[R].push_back({E.Index, E.Node});
          Users[static_cast<size_t>(E.Index)].push_back(static_cast<int>(R));
        }
      });
    }
    const std::vector<int> Part = StrongParts(Calls);
    // Tarjan numbers a part after every part it calls into: called parts come first.
    std::vector<std::vector<int>> Members(Rules);
    for (size_t R = 0; R < Rules; ++R) Members[static_cast<size_t>(Part[R])].push_back(static_cast<int>(R));
    for (size_t P = 0; P < Rules; ++P) {
      Settle(Members[P], Part, static_cast<int>(P), [&](int R) -> const std::vector<int>& {
        return FirstOfRule(static_cast<size_t>(R)) ? Users[static_cast<size_t>(R)] : Grown;
      });
    }
    // FOLLOW flows the other way: from a rule into the rules its body refers to.
    Sets.RuleFollow[0].Add(0);
    for (size_t P = Rules; P-- > 0;) {
      Settle(Members[P], Part, static_cast<int>(P), [&](int R) -> const std::vector<int>& {
        FollowInList(Shape.Rules[static_cast<size_t>(R)].Body, Sets.RuleFollow[static_cast<size_t>(R)]);
        return Grown;
      });
    }
  }

private:
  // Reads each rule of part P (its Members) by Read, then again each rule of the part that
  // a change reached: Read gives the rules its change reaches (Grown, empty, for none).
  template <class F>
  void Settle(const std::vector<int>& Members, const std::vector<int>& Part, int P, F&& Read) {
    std::vector<int> Pending(Members.rbegin(), Members.rend());
    for (int R : Members) Queued[static_cast<size_t>(R)] = true;
    while (!Pending.empty()) {
      const int R = Pending.back();
      Pending.pop_back();
      Queued[static_cast<size_t>(R)] = false;
      Grown.clear();
      for (int Next : Read(R)) {
        if (Part[static_cast<size_t>(Next)] != P || Queued[static_cast<size_t>(Next)]) continue;
        Queued[static_cast<size_t>(Next)] = true;
        Pending.push_back(Next);
      }
    }
  }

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
  // the list; the rules whose FOLLOW grew go to Grown.
  void FollowInList(int Number, const TTerminalSet& Follow) {
    TSetsOfList& Own = Sets.Lists[static_cast<size_t>(Number)];
    Own.Follow.AddAll(Follow);
    const TTerminalSet After = Sets.WayFollow(Number);
    for (const TSequenceShape& Way : Shape.Lists[static_cast<size_t>(Number)].Ways) {
      TTerminalSet Trailer = After;
      for (size_t I = Way.Elements.size(); I-- > 0;) {
        const TElement& E = Way.Elements[I];
        if (E.Kind == TElementKind::Reference && E.Index >= 0) {
          if (Sets.RuleFollow[static_cast<size_t>(E.Index)].AddAll(Trailer)) Grown.push_back(E.Index);
        } else if (E.Kind == TElementKind::Option || E.Kind == TElementKind::Repetition) {
          FollowInList(E.Index, Trailer);
        }
        if (!Sets.ElementDeletable(E)) Trailer = TTerminalSet{};
        Sets.AddElementFirst(E, Trailer);
      }
    }
  }

  TGrammarSets& Sets;
  const TGrammarShape& Shape;
  std::vector<int> Grown;              // FollowInList: rules whose FOLLOW grew
  std::vector<bool> Queued;            // Settle: by rule, waiting to be read again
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

bool TGrammarSets::ElementBegins(const TElement& E, int Terminal) const {
  switch (E.Kind) {
    case TElementKind::Terminal:
      return E.Index == Terminal;
    case TElementKind::Reference:
      return E.Index >= 0 && RuleFirst[static_cast<size_t>(E.Index)].Has(Terminal);
    case TElementKind::Option:
    case TElementKind::Repetition:
      break;
  }
  return Lists[static_cast<size_t>(E.Index)].First.Has(Terminal);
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

TTerminalSet TGrammarSets::SharedPredict(int List) const {
  TTerminalSet Seen, Twice;
  auto Count = [&](const TTerminalSet& Set) {
    Twice.AddAll(Seen.Intersection(Set));
    Seen.AddAll(Set);
  };
  for (size_t W = 0; W < Shape.Lists[static_cast<size_t>(List)].Ways.size(); ++W) Count(Predict(List, W));
  // Leaving meets a way by what the way begins with; a way that matches nothing is as
  // good as leaving.
  if (Shape.Lists[static_cast<size_t>(List)].Kind != TListKind::RuleBody) {
    Twice.AddAll(Lists[static_cast<size_t>(List)].First.Intersection(Lists[static_cast<size_t>(List)].Follow));
  }
  return Twice;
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
