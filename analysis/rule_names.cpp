// Undefined rule names, each with every place it is used and the defined name it most
// likely stands for; rules defined again, which the generator never reads.
#include "analysis/rule_names.h"

#include <algorithm>
#include <map>

#include "analysis/edit_distance.h"

namespace {

// The defined rule closest to Name, within a third of its length; empty when none is
// (always for names of one or two letters, which any short name would resemble).
std::string_view Likeliest(const TGrammarShape& Shape, std::string_view Name) {
  const size_t Limit = Name.size() / 3;
  if (Limit == 0) return {};
  const TEditDistance From(Name);
  std::string_view Best;
  size_t BestDistance = Limit + 1;
  for (const TRuleShape& Rule : Shape.Rules) {
    const size_t D = From.To(Rule.Node->Name, Limit);
    if (D < BestDistance) {
      Best = Rule.Node->Name;
      BestDistance = D;
    }
  }
  return Best;
}

struct TUse {
  const TGrammarNode* Node;            // the reference
  int Rule;                            // the rule it is written in
};

// Names past this many get no guess: each guess compares the name with every rule's.
constexpr size_t MaxGuesses = 50;
// Places of one name listed in its message.
constexpr size_t MaxPlaces = 10;

void ReportUndefined(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  const TGrammarShape& Shape = In.Sets.Shape;
  const std::vector<bool> Reached = ReachedRules(Shape);
  std::map<std::string_view, std::vector<TUse>> Uses;
  for (size_t R = 0; R < Shape.Rules.size(); ++R) {
    ForEachElement(Shape, Shape.Rules[R].Body, [&](const TElement& E, int) {
      if (E.Kind == TElementKind::Reference && E.Index < 0) {
        Uses[E.Node->Name].push_back({E.Node, static_cast<int>(R)});
      }
    });
  }
  size_t Guesses = 0;
  for (const auto& [Name, Places] : Uses) {
    const bool Reachable = std::any_of(Places.begin(), Places.end(), [&](const TUse& U) {
      return Reached[static_cast<size_t>(U.Rule)];
    });
    TDiagnostic& D = AddFinding(
        Out, TFindingKind::UndefinedRule, Reachable ? TSeverity::Error : TSeverity::Warning,
        Places[0].Node->Where, "rule " + Named(Name) + " is used but never defined");
    if (Places.size() > 1) {
      std::string Line = "used at";
      for (size_t I = 0; I < Places.size() && I < MaxPlaces; ++I) {
        Line += (I == 0 ? " " : ", ") + PlaceText(Places[I].Node->Where) + " (in " +
                Named(Shape.Rules[static_cast<size_t>(Places[I].Rule)].Node->Name) + ")";
      }
      if (Places.size() > MaxPlaces) {
        Line += " and " + std::to_string(Places.size() - MaxPlaces) + " more";
      }
      D.Details.push_back(Line);
    }
    if (Reachable) {
      D.Details.push_back("the generation fails where it first reaches a call of it");
    } else {
      D.Details.push_back("only rules that the first rule never reaches use it, so no code "
                          "calls it");
    }
    const std::string_view Guess = Guesses++ < MaxGuesses ? Likeliest(Shape, Name) : "";
    if (!Guess.empty()) {
      D.Details.push_back("did you mean " + Named(Guess) + "?");
    } else {
      D.Details.push_back("define it (" + std::string(Name) + " = ... .) or write a terminal "
                          "with a capital initial or in quotes");
    }
  }
}

void ReportRepeated(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  const TGrammarShape& Shape = In.Sets.Shape;
  for (const TGrammarNode* Again : Shape.Repeated) {
    const TGrammarNode* First =
        Shape.Rules[static_cast<size_t>(Shape.RuleNumber.at(Again->Name))].Node;
    TDiagnostic& D = AddFinding(Out, TFindingKind::RuleDefinedTwice, TSeverity::Warning,
                                Again->Where,
                                "rule " + Named(Again->Name) + " is defined a second time; the "
                                "generator uses only the first definition, at " +
                                    PlaceText(First->Where));
    D.Details.push_back("join the two into one rule with \"|\" between their alternatives, "
                        "or rename one");
    AddFinding(Out, TFindingKind::RuleDefinedTwice, TSeverity::Note, First->Where,
               "the definition of " + Named(Again->Name) + " that is used; another one is at " +
                   PlaceText(Again->Where));
  }
}

}  // namespace

void CheckRuleNames(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  ReportUndefined(In, Out);
  ReportRepeated(In, Out);
}
