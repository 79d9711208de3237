// The sentences of a plain grammar: all of them up to a length, and random ones of a
// length in a range. With the Earley recogniser they prove that two grammars say the same.
#pragma once

#include <cstdint>
#include <random>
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

// Random sentences: each derivation step picks a production at random (mostly one that
// can grow, an empty one only where there is no other) while the sentence and the
// symbols still to expand are fewer than a target drawn from [MinLength, MaxLength],
// then the ones that end soonest. Its length is not bound to the range: callers keep the ones they want.
class TSentenceSampler {
public:
  TSentenceSampler(const TPlainGrammar& AGrammar, uint32_t Seed);
  // False when the start derives no sentence at all.
  bool Sample(int MinLength, int MaxLength, TSentence& Out);

private:
  int Ending(int Nonterminal);         // a production that ends the derivation soonest
  int Growing(int Nonterminal);        // a production at random, mostly one that grows
  const TPlainGrammar& G;
  std::mt19937 Random;
  std::vector<int> Height;             // per nonterminal: shortest derivation tree height; -1
  std::vector<int> EndingProduction;   // per nonterminal: a production of that height
  std::vector<std::vector<int>> Usable;  // per nonterminal: productions of productive symbols
};
