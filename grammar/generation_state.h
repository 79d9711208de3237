// The shared state of a generation: error flag, message and place, output style, rule list,
// and the window of the last run; every part of the compiler reads and sets these. Also the
// error texts that more than one stage reports. Each thread has its own, so that a check run
// on a worker thread leaves the user interface's untouched.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "grammar/grammar_node.h"

class TGrammarSource;

extern thread_local constinit uint8_t OutputStyle;      // 0: program, 1: unit; set by the output-style dialog
extern thread_local constinit bool GenError;            // an error occurred in this run; cleared by BuildTree
extern thread_local std::string GenErrorMsg;            // the message of the error; later errors replace it
extern thread_local constinit TSourcePos GenErrorPos;   // where that error was found in the grammar text
extern thread_local constinit TGrammarNode* RuleList;   // first rule node of the last run
extern thread_local constinit TGrammarSource* CompiledWindow; // grammar window of the last run; cleared when it closes
extern thread_local constinit uint64_t GenErrorChanges; // times the error state was set or cleared: a
                                                        // writer that set an error can tell that none
                                                        // replaced it since

// Errors that both the parser and the code writers report.
inline constexpr std::string_view OutOfMemoryText = "Not Enough Memory to Perform Task";
inline constexpr std::string_view NestedTooDeeplyText = "Grammar nested too deeply";

// Clears GenError, GenErrorMsg and GenErrorPos (start of a run).
void ClearGenError();
// Sets GenError; Msg replaces GenErrorMsg and Where replaces GenErrorPos.
void SetGenError(std::string_view Msg, TSourcePos Where);
// An error found while writing the symbol of Node: its place in the text. Without a node
// (no rule at all), the place is the end of the text.
void SetGenError(std::string_view Msg, const TGrammarNode* Node);
// An error standing, its message unchanged, found again at Node: only its place moves.
void MoveGenError(const TGrammarNode* Node);
// The same with the message in pieces, joined in GenErrorMsg itself.
void SetGenError(std::initializer_list<std::string_view> Msg, const TGrammarNode* Node);
