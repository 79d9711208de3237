// TDiagnostic: one finding about a grammar (severity, place, message, detail lines), and
// its one printed form, "FILE:LINE:COL: severity: message" with each detail line after it
// indented by two blanks. The checks make them; veldorc prints them; the Messages window
// lists them.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/grammar_node.h"

enum class TSeverity : uint8_t {
  Error,                               // the grammar will not generate, or its code not compile
  Warning,                             // generates and compiles, but the parser misbehaves
  Note,                                // information: the other side of a finding, a hint
};

struct TDiagnostic {
  TSeverity Severity = TSeverity::Note;
  TSourcePos Where;                    // line and column in the grammar, from 1; {0, 0}: none
  std::string Message;                 // one line in plain words
  std::vector<std::string> Details;    // further lines, printed indented
  uint16_t HelpContext = 0;            // help page of this kind of finding; 0: none
};

// "error", "warning" or "note".
std::string_view SeverityText(TSeverity Severity);
// The diagnostic as printed: its first line and each detail line, each ending in "\n".
std::string FormatDiagnostic(std::string_view File, const TDiagnostic& D);
