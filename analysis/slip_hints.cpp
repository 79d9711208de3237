// The generation error and the slips behind it.
#include "analysis/slip_hints.h"

namespace {

// "SubRule NAME not found" and "Terminal NAME not found" name a rule that is not defined,
// which the rule-name check reports at every use.
bool NamesUndefinedRule(const TCheckInput& In, std::string_view Msg) {
  for (std::string_view Prefix : {std::string_view("SubRule "), std::string_view("Terminal ")}) {
    constexpr std::string_view Suffix = " not found";
    if (Msg.size() > Prefix.size() + Suffix.size() && Msg.starts_with(Prefix) &&
        Msg.ends_with(Suffix)) {
      const std::string_view Name =
          Msg.substr(Prefix.size(), Msg.size() - Prefix.size() - Suffix.size());
      if (!In.Sets.Shape.RuleNumber.contains(Name)) return true;
    }
  }
  return false;
}

}  // namespace

void CheckGenerationError(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  const TGrammarModel& M = In.Model;
  if (M.Outcome == TModelOutcome::Generated) return;
  if (M.Outcome == TModelOutcome::WriteError && NamesUndefinedRule(In, M.ErrorMsg)) return;
  TDiagnostic& D = AddFinding(Out, TFindingKind::GenerationError, TSeverity::Error, M.ErrorPos,
                              M.ErrorMsg);
  D.Details.push_back(M.Outcome == TModelOutcome::TreeError
                          ? "the generator stops reading the grammar here"
                          : "the generator stops writing the code here");
}
