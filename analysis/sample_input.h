// An input made of table symbols, as LisSymbole would hand them over: each written as a
// sample of its class, one blank apart. The example sentences and the runs that prove a
// check's example input are made of them.
#pragma once

#include <string>
#include <vector>

#include "analysis/try_tokens.h"

// How a symbol is written in an example: a key word or punctuation as itself, an
// identifier class as a name that is no key word, a number as 1, a string as 'x'.
std::string SampleText(const TTokenTable& Table, int Symbol);
// Table symbols as an input read by LisSymbole, each written as its SampleText, one
// blank apart, on one line.
TTokenized InputOfSymbols(const TTokenTable& Table, const std::vector<int>& Symbols);
