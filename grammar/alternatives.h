// Writing a rule body: sequences with their terminal tests, lists of alternatives as
// if/else or case, options and repetitions with the set of their first symbols.
#pragma once

#include <string_view>

#include "grammar/rule_procedures.h"

// A list of alternatives starting at First: a sequence, an if/else or a case.
void EmitGroup(TCodeWriter& W, const TGrammarNode* First, char Closer, int Kind);
// One alternative; Single: the sole one of its list, so a rule body or option tests its
// first terminal here.
void EmitSequence(TCodeWriter& W, const TGrammarNode* First, bool Single);
// One element of a sequence; Current may move on to the closing node of a group.
void EmitElement(TCodeWriter& W, const TGrammarNode*& Current, bool Guard, int Count);
// Two alternatives of the running group.
void EmitIfElse(TCodeWriter& W);
// Three or more alternatives of the running group.
void EmitCase(TCodeWriter& W);
// The group opened by Open; Current ends on its closing bracket node.
void EmitOptionOrRepeat(TCodeWriter& W, const TGrammarNode* Open, const TGrammarNode*& Current);

// The leading terminal of the alternative at Node (the writer's TLeadFinder search), or
// nullptr with the error of a failed search set: a missing rule, left recursion.
const TGrammarNode* FirstTerminal(TCodeWriter& W, const TGrammarNode* Node);
// The first symbols of the alternatives at Node, Node's Alternative and so on, with the
// errors their walk sets; kept by the writer for as long as it lives.
const TFirstSymbols& CollectFirstSymbols(TCodeWriter& W, const TGrammarNode* Node);
