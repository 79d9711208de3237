// The scanner of the runnable program: the input read into memory, and LisSymbole with the
// grammar's punctuation, key words and token classes, matching as the try run does.
#pragma once

#include <string>

#include "grammar/runnable_symbols.h"

// The input: its blocks in memory, the reader over them, the options' file name.
void AppendRunnableInput(std::string& Out);
// The current symbol's variables (before the error report, which reads them).
void AppendRunnableSymbolState(std::string& Out);
// The enumerators' names and their texts in messages (before the error report).
void AppendRunnableSymbolNames(std::string& Out, const TRunnableSymbols& Symbols);
// The grammar's tables and LisSymbole (after the error report, which it calls).
void AppendRunnableScanner(std::string& Out, const TRunnableSymbols& Symbols);
