// AllSentences: every sentence of a plain grammar up to a length. With the sampler and the
// Earley recogniser it proves that two grammars say the same.
#pragma once

#include <set>
#include <vector>

#include "analysis/plain_grammar.h"

using TSentence = std::vector<int>;

// Every sentence of at most MaxLength terminals into Out, in order, and MaxLength; or,
// when a length would keep more than Cap sentences of one nonterminal, or the work passes
// 16 x Cap x (MaxLength + 1) steps of putting sentences together (each a copy of at most
// MaxLength terminals into a set), those up to the length before, and that length (-1:
// none). The cost is bounded by those steps.
int AllSentences(const TPlainGrammar& Grammar, int MaxLength, size_t Cap, std::set<TSentence>& Out);
