// The symbols of TSymbole as the runnable program's scanner matches them: punctuation in
// definition order, then the key words in sorted order, each key word with its class.
// Made by GenerateRunnable once the skeleton has filled KeyWordsList.
#pragma once

#include <string>
#include <vector>

#include "grammar/runnable_program.h"

class TGrammarSource;

struct TRunnableSymbol {
  std::string Enumerator;              // "SymbPlus", as TSymbole declares it
  std::string Text;                    // the punctuation text, or the key word
  bool IsPonctuation = false;
  TWordClass Class = TWordClass::Literal;  // key words: how the input matches them
};

struct TRunnableSymbols {
  std::vector<TRunnableSymbol> All;    // TSymbole's order, without SymbInconnu and SymbFin
  int FirstOfClass[4] = {-1, -1, -1, -1};  // by TWordClass: its first key word, or -1
  bool BraceComments = true;           // "{" opens a comment: no punctuation begins with it
  bool ParenComments = true;           // "(*" likewise
};

TRunnableSymbols RunnableSymbols(const TGrammarSource& Window, const TWordClassOf& ClassOf);
