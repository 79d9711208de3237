// Check grammar: the grammar checks on the current text of the grammar in view,
// listed in the Messages window, whose Enter puts that window's cursor on the place. A
// grammar without findings stays the active window, above the line that says so.
#pragma once

#include <string>
#include <vector>

#include "inspectors/background_run.h"
#include "inspectors/messages_window.h"

inline constexpr const char* CheckNoGrammarText =
    "\x03" "Cannot check the grammar.\x0D\x03" "A grammar window has to be active";
inline constexpr const char* CheckNoMemoryText =
    "\x03" "Not enough memory to check the grammar";
inline constexpr const char* GrammarClosedText = " is no longer open";
inline constexpr const char* CheckingText = "Checking ";

// The lines of the Messages window for the findings about the grammar File (its full
// name): one a finding, then a summary; "No problems found in NAME.GRM" alone for none.
std::vector<TMessageEntry> CheckEntries(const std::string& File,
                                        const std::vector<TDiagnostic>& Findings);

// The command, dispatched for cmCheckGrammar: the text is checked on a worker thread; a
// check that takes a while shows "Checking NAME.GRM ..." until its answer replaces it.
// A check asked for meanwhile replaces the one waiting. An edit of the grammar while the
// check goes stops it, and the text is checked again once the typing pauses.
void CheckActiveGrammar();
// The run of the checks.
TBackgroundRun& CheckRun();
// The events of the run and of its look at the grammar's text, through the application's
// HandleEvent; true when the event was theirs.
bool HandleCheckEvent(const TEvent& Event);
// Forgets the check going and one due after an edit.
void CancelCheck();
