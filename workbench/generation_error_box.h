// The error box of a failed generation run: the message, the line and column it lies at,
// the grammar window's cursor put there first and the box kept off that line; F1 in it
// gives the help page on generation errors.
#pragma once

#include <string>

#include "grammar/grammar_node.h"

class TGrammarEditWindow;

// "Line 3, column 7."
std::string PlaceLineText(TSourcePos Where);

// Moves Window's cursor to Where (when both are known) and shows the box over the desktop.
void ShowGenerationError(TGrammarEditWindow* Window, const std::string& Msg, TSourcePos Where);
