// CompareLanguages: whether two grammars say the same, as far as a proof by sentences
// goes — every sentence up to a length in both, and random longer ones of each accepted
// by the other's Earley recogniser. Quick fixes are checked by it before they are offered.
#pragma once

#include <cstdint>
#include <string>

#include "analysis/grammar_model.h"

struct TLanguageBounds {
  int Length = 8;                      // every sentence of at most this many terminals
  size_t Cap = 20000;                  // most sentences kept per rule and length
  size_t Samples = 1000;               // random longer sentences drawn from each side
  int SampleMax = 40;                  // their greatest target length
  uint32_t Seed = 1;
};

struct TLanguageComparison {
  bool Same = true;
  int Length = 0;                      // the length up to which all sentences were compared
  size_t Sentences = 0;                // how many sentences that was (of the first grammar)
  size_t Sampled = 0;                  // random sentences checked, both sides together
  std::string Difference;              // when not Same: a sentence of one side only, and which
};

// Compares the languages of the first rules of A and B. When the sentences up to
// Bounds.Length are more than Bounds.Cap, the longest length that fits is compared.
TLanguageComparison CompareLanguages(const TGrammarModel& A, const TGrammarModel& B,
                                     const TLanguageBounds& Bounds);
