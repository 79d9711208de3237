// Making findings.
#include "analysis/finding.h"

// Words the parts of a finding and appends the finding to the caller's list. Names go through
// Printable before being quoted, and AddChainStep adds capped detail lines to a diagnostic such as
// AddFinding returns.
std::string Printable(std::string_view Text) { return ShownText(Text); }

std::string PlaceText(TSourcePos Where) {
  return std::to_string(Where.Line) + ":" + std::to_string(Where.Col);
}

std::string Named(std::string_view Name) { return "`" + Printable(Name) + "`"; }

std::string ListText(const TGrammarShape& Shape, int List) {
  const TListShape& L = Shape.Lists[static_cast<size_t>(List)];
  const std::string Rule = Named(Shape.Rules[static_cast<size_t>(L.Rule)].Node->Name);
  switch (L.Kind) {
    case TListKind::Option:
      return "the option in " + Rule;
    case TListKind::Repetition:
      return "the repetition in " + Rule;
    case TListKind::RuleBody:
      break;
  }
  return "rule " + Rule;
}

std::string TerminalsText(const TGrammarShape& Shape, const TTerminalSet& Set, size_t Max) {
  std::string Text;
  const std::vector<int> Shown = Set.Members(Max);
  const auto Count = static_cast<size_t>(Set.Size());
  for (size_t I = 0; I < Shown.size(); ++I) {
    if (I > 0) Text += I + 1 == Count ? " and " : ", ";
    Text += TerminalText(Shape, Shown[I]);
  }
  if (Count > Max) Text += " and " + std::to_string(Count - Max) + " more";
  return Text;
}

// Step counts from 0 and Steps is the whole chain's length; steps after the "more" line add
// nothing.
void AddChainStep(TDiagnostic& D, size_t Step, size_t Steps, std::string Line) {
  if (Step < MaxChainSteps) {
    D.Details.push_back(std::move(Line));
  } else if (Step == MaxChainSteps) {
    D.Details.push_back("... and " + std::to_string(Steps - MaxChainSteps) + " more steps");
  }
}

std::string TNoCodeReason::Of(int List) {
  const TGrammarShape& Shape = In.Sets.Shape;
  if (Reached.empty()) Reached = ReachedRules(Shape);
  const size_t Rule = static_cast<size_t>(Shape.Lists[static_cast<size_t>(List)].Rule);
  if (In.Model.Outcome != TModelOutcome::WriteError || !Reached[Rule]) {
    return "the first rule never reaches it";
  }
  return "the generator stops at " + PlaceText(In.Model.ErrorPos) + " (" +
         Printable(In.Model.ErrorMsg) + ")";
}

// The reference points into Out, so a later addition that reallocates the vector invalidates it.
TDiagnostic& AddFinding(std::vector<TDiagnostic>& Out, TFindingKind Kind, TSeverity Severity,
                        TSourcePos Where, std::string Message) {
  TDiagnostic& D = Out.emplace_back();
  D.Severity = Severity;
  D.Where = Where;
  D.Message = std::move(Message);
  D.HelpContext = HelpContextOf(Kind);
  return D;
}
