// TPlainGrammar: a grammar's language as plain context-free productions over terminal
// numbers, options and repetitions made rules of their own. The Earley recogniser and
// the sentence enumerator read it; two grammars built over one TAlphabet share their
// terminal numbers, so that sentences of one can be given to the other.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "analysis/grammar_model.h"

// Terminal texts and their numbers, shared by the grammars built over it.
class TAlphabet {
public:
  int Number(std::string_view Text);   // the text's number, given it on first sight
  const std::string& Text(int Number) const { return Texts[static_cast<size_t>(Number)]; }
  size_t Size() const { return Texts.size(); }

private:
  std::vector<std::string> Texts;
  std::unordered_map<std::string, int> Numbers;
};

// A symbol of a production: a terminal number (>= 0) or ~N for nonterminal N.
using TPlainSymbol = int;
inline constexpr bool IsNonterminal(TPlainSymbol S) { return S < 0; }
inline constexpr int NonterminalOf(TPlainSymbol S) { return ~S; }
inline constexpr TPlainSymbol NonterminalSymbol(int N) { return ~N; }

struct TProduction {
  int Left = 0;                        // the nonterminal it defines
  std::vector<TPlainSymbol> Right;     // empty: it derives nothing
};

struct TPlainGrammar {
  int Start = -1;                      // the first rule's nonterminal; -1: no rule
  int Nonterminals = 0;                // rules first (by rule number), then groups
  std::vector<TProduction> Productions;
  std::vector<std::vector<int>> ByLeft;  // per nonterminal: its productions' indexes
  std::vector<bool> Nullable;          // per nonterminal: derives the empty sentence
  std::vector<int> MinLength;          // per nonterminal: shortest sentence; -1 none
};

// The language of the model's first rule as the generator reads the grammar: the first
// definition of each name counts, an undefined name derives nothing. A group becomes a
// nonterminal: [ W1 | W2 ] derives nothing, W1 or W2; { W1 | W2 } derives nothing or a
// way followed by itself again.
void BuildPlainGrammar(const TGrammarModel& Model, TAlphabet& Alphabet, TPlainGrammar& Out);
