// TSentenceSampler: random sentences of a plain grammar, of a length in a range, for the
// proofs that two grammars say the same beyond the lengths enumerated.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "analysis/plain_grammar.h"
#include "analysis/sentence_enumerator.h"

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
