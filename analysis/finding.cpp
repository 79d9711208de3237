// Making findings.
#include "analysis/finding.h"

std::string Printable(std::string_view Text) { return ShownText(Text); }

std::string PlaceText(TSourcePos Where) {
  return std::to_string(Where.Line) + ":" + std::to_string(Where.Col);
}

std::string Named(std::string_view Name) { return "`" + Printable(Name) + "`"; }

TDiagnostic& AddFinding(std::vector<TDiagnostic>& Out, TFindingKind Kind, TSeverity Severity,
                        TSourcePos Where, std::string Message) {
  TDiagnostic& D = Out.emplace_back();
  D.Severity = Severity;
  D.Where = Where;
  D.Message = std::move(Message);
  D.HelpContext = HelpContextOf(Kind);
  return D;
}
