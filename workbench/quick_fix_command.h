// The quick fix of a line of the Messages window (F4): the grammar window's text read
// again, the fix of the finding previewed, and on Apply made as one undoable edit, after
// which the grammar is checked again.
#pragma once

#include "analysis/grammar_model.h"
#include "inspectors/messages_window.h"
#include "workbench/grammar_window_place.h"

inline constexpr const char* FindingGoneText =
    "\x03" "The grammar has changed since it was checked:\x0D\x03" "check it again";
inline constexpr const char* FixTooLargeText = "\x03" "The fixed grammar does not fit the editor";

// Previews and, when the learner applies it, makes the fix of Entry's finding in the
// grammar window Place finds.
void QuickFixEntry(const TGrammarWindowPlace& Place, const TMessageEntry& Entry);
// Per finding of a check of Model: whether to mark it as fixable. Runs beside the user
// interface, with the check.
std::vector<bool> FixableFindings(const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings);
