// The printed form of a diagnostic.
#include "analysis/diagnostic.h"

// Builds the text of a diagnostic by appending to one string, with the severity word supplied by
// SeverityText.
std::string_view SeverityText(TSeverity Severity) {
  switch (Severity) {
    case TSeverity::Error:
      return "error";
    case TSeverity::Warning:
      return "warning";
    // Shares the return after the switch, so a value outside the enum also gives "note".
    case TSeverity::Note:
      break;
  }
  return "note";
}

std::string FormatDiagnostic(std::string_view File, const TDiagnostic& D) {
  std::string Text(File);
  Text.append(":").append(std::to_string(D.Where.Line));
  Text.append(":").append(std::to_string(D.Where.Col));
  Text.append(": ").append(SeverityText(D.Severity)).append(": ").append(D.Message);
  Text.push_back('\n');
  for (const std::string& Line : D.Details) Text.append("  ").append(Line).push_back('\n');
  return Text;
}
