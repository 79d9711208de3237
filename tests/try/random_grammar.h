// Random grammars for the differential test of the try run against the compiled Pascal:
// punctuation (with prefixes of one another, as ":" and ":="), key words, token classes,
// and rules of every construct the writers know: lists of two and more alternatives,
// options and repetitions nested in each other, rule calls and groups first in a
// sequence, alternatives that begin alike, calls that recurse.
#pragma once

#include <cstdint>
#include <string>

// The grammar text (CR LF line ends) made from Seed; the same seed gives the same text.
// Most of them generate; some do not (left recursion), and the callers pass those over.
std::string RandomGrammar(uint32_t Seed);
