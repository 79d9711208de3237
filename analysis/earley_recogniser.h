// Recognises(): whether a sentence of terminal numbers belongs to a plain grammar's
// language, by Earley's algorithm, which takes any context-free grammar (left recursion,
// ambiguity, empty parts), unlike the generated LL(1) parser. The proofs of rewrites,
// examples and witnesses ask it.
#pragma once

#include <vector>

#include "analysis/plain_grammar.h"

// True when the grammar's start derives exactly Sentence. Cost: O(n^3) in its length
// times the size of the grammar, O(n^2) items at most per position.
bool Recognises(const TPlainGrammar& Grammar, const std::vector<int>& Sentence);
