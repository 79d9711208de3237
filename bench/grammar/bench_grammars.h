// Grammars of a given size for the benchmark and for the whole-process comparison:
// "mixed" rules of every construct, "wide" ones of long alternative lists, and "pascal":
// copies of a small Pascal's rules under new names, with comments; its output is
// about ten times its size, against thirty for the others.
#pragma once

#include <cstddef>
#include <string>

enum class TGrammarKind { Mixed, Wide, Pascal };

// A grammar of Kind of about Bytes bytes (never more, except that a Pascal one holds at
// least one copy of its rules), CR LF line ends, every rule reached from the first and
// every reference defined, so that it generates without an error.
std::string MakeBenchGrammar(TGrammarKind Kind, std::size_t Bytes);
// Number as small letters, a for 0 up to z, then ba ...: names need no digits.
std::string Letters(std::size_t Number);
