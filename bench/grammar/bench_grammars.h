// Grammars of a given size for the benchmark and for the whole-process comparison:
// "mixed" rules of every construct, and "wide" ones of long alternative lists.
#pragma once

#include <cstddef>
#include <string>

enum class TGrammarKind { Mixed, Wide };

// A grammar of Kind of about Bytes bytes (never more), CR LF line ends, every rule reached
// from the first and every reference defined, so that it generates without an error.
std::string MakeBenchGrammar(TGrammarKind Kind, std::size_t Bytes);
