// Check grammar: the grammar checks on the current text of the active grammar window,
// listed in the Messages window, whose Enter puts that window's cursor on the place. A
// grammar without findings stays the active window, above the line that says so.
#pragma once

#include <string>
#include <vector>

#include "inspectors/messages_window.h"

inline constexpr const char* CheckNoGrammarText =
    "\x03" "Cannot check the grammar.\x0D\x03" "A grammar window has to be active";
inline constexpr const char* CheckNoMemoryText =
    "\x03" "Not enough memory to check the grammar";
inline constexpr const char* GrammarClosedText = " is no longer open";

// The lines of the Messages window for the findings about the grammar File (its full
// name): one a finding, then a summary; "No problems found in NAME.GRM" alone for none.
std::vector<TMessageEntry> CheckEntries(const std::string& File,
                                        const std::vector<TDiagnostic>& Findings);

// The command, dispatched for cmCheckGrammar.
void CheckActiveGrammar();
