// The parse tree of the runnable program, printed as the parse goes with -t, and the calls
// the rule procedures make around their bodies (Entre, Choisit, Feuille, Tourne, Sortie),
// which also stop a run that would loop or recurse without end, as the try run does.
#pragma once

#include <string>
#include <vector>

#include "grammar/grammar_node.h"

// The printing of the tree's lines (before the error report, which ends a waiting line).
// Rules: the rule procedures by number, from 1.
void AppendRunnableTreeLines(std::string& Out, const std::vector<const TGrammarNode*>& Rules);
// The calls of the rule procedures (after the error report and the scanner).
void AppendRunnableTreeCalls(std::string& Out);
