// Deletable rules and groups, each with the alternative that can match nothing.
#include "analysis/deletable.h"

#include "analysis/finding_bound.h"

namespace {

// The first alternative of List that can match nothing, or -1.
int EmptyWay(const TGrammarSets& Sets, int List) {
  // The search stops at the first such alternative, which is enough to explain the finding. The
  // callers ask about lists already known to be deletable, so they expect an index and not -1.
  const std::vector<bool>& Ways = Sets.Lists[static_cast<size_t>(List)].WayDeletable;
  for (size_t W = 0; W < Ways.size(); ++W) {
    if (Ways[W]) return static_cast<int>(W);
  }
  return -1;
}

// "alternative 2 (at 3:5)", or "its contents" when the list has one alternative.
std::string WayText(const TGrammarShape& Shape, int List, int Way) {
  const TListShape& L = Shape.Lists[static_cast<size_t>(List)];
  const TSequenceShape& S = L.Ways[static_cast<size_t>(Way)];
  // Way must be a real index, since it is used above without a test for -1. A number would say
  // nothing when there is one alternative, so none is given. Otherwise index 1 is shown as
  // alternative 2, with the place of its first element.
  if (L.Ways.size() == 1) return "every element";
  return "every element of alternative " + std::to_string(Way + 1) + " (at " +
         PlaceText(S.Elements[0].Node->Where) + ")";
}

void ReportRules(const TGrammarSets& Sets, TFindingBound& Bound, std::vector<TDiagnostic>& Out) {
  const TGrammarShape& Shape = Sets.Shape;
  for (size_t R = 0; R < Shape.Rules.size(); ++R) {
    if (!Sets.RuleDeletable[R]) continue;
    if (!Bound.Admit(Out, Shape.Rules[R].Node->Where)) return;
    const int Body = Shape.Rules[R].Body;
    TDiagnostic& D = AddFinding(Out, TFindingKind::DeletableRule, TSeverity::Note,
                                Shape.Rules[R].Node->Where,
                                "rule " + Named(Shape.Rules[R].Node->Name) +
                                    " can match the empty input (it is deletable)");
    D.Details.push_back(WayText(Shape, Body, EmptyWay(Sets, Body)) +
                        " is an option, a repetition or a deletable rule");
  }
}

void ReportGroups(const TGrammarSets& Sets, TFindingBound& Bound, std::vector<TDiagnostic>& Out) {
  const TGrammarShape& Shape = Sets.Shape;
  for (size_t L = 0; L < Shape.Lists.size(); ++L) {
    const TListShape& List = Shape.Lists[L];
    if (List.Kind == TListKind::RuleBody || !Sets.Lists[L].Deletable) continue;
    if (!Bound.Admit(Out, List.At->Where)) return;
    const int Way = EmptyWay(Sets, static_cast<int>(L));
    const std::string Rule(Shape.Rules[static_cast<size_t>(List.Rule)].Node->Name);
    if (List.Kind == TListKind::Option) {
      TDiagnostic& D = AddFinding(Out, TFindingKind::DeletableRule, TSeverity::Note,
                                  List.At->Where,
                                  "the option in " + Named(Rule) +
                                      " can match nothing even when it is taken");
      D.Details.push_back(WayText(Shape, static_cast<int>(L), Way) +
                          " is optional already; the brackets add nothing there");
      continue;
    }
    TDiagnostic& D = AddFinding(Out, TFindingKind::EmptyLoop, TSeverity::Warning, List.At->Where,
                                "the repetition in " + Named(Rule) +
                                    " can go round without reading a symbol");
    D.Details.push_back(WayText(Shape, static_cast<int>(L), Way) +
                        " can match nothing, so the grammar allows endless empty rounds");
    D.Details.push_back("make every alternative of the loop read at least one terminal, "
                        "for example { A [ B ] } instead of { [ A ] [ B ] }");
  }
}

}  // namespace

void CheckDeletable(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  TFindingBound Bound(TFindingKind::DeletableRule, "rules, options and repetitions that can match nothing");
  ReportRules(In.Sets, Bound, Out);
  ReportGroups(In.Sets, Bound, Out);
}
