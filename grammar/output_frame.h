// GenerateCode, the code generator's entry: the program or unit frame around the
// rule procedures. Called by the generation run, veldorc, the tests and the benchmark.
#pragma once

#include <string_view>

class TGrammarSource;
class TOutputSink;

// Writes the whole parser source for the tree under RuleList to Output: heading, TSymbole
// (filling Window's KeyWordsList), stubs, the rule procedures, and the unit's footer when
// no error was found. Name is the grammar's file name without directory and extension.
// Errors are left in GenError; a failure of Output itself is left in the sink.
void GenerateCode(TGrammarSource& Window, TOutputSink& Output, std::string_view Name) noexcept;
