// TGrammarScanner: splits a grammar text into symbols for the parser, one symbol ahead.
// Takes one copy of the text through TTextBuffer, so that each character read after that
// costs an array access instead of a virtual call; errors go to the shared error state.
#pragma once

#include <cstdint>
#include <string>

#include "grammar/line_counter.h"
#include "grammar/text_buffer.h"

class TGrammarScanner {
public:
  explicit TGrammarScanner(const TTextBuffer& AText);
  TGrammarScanner(const TGrammarScanner&) = delete;  // Lines reads this one's Chars
  TGrammarScanner& operator=(const TGrammarScanner&) = delete;

  // Reads the next symbol from Pos on into Symbol, IsMeta and IsTerminal. At the end of the
  // text it leaves them as they were. A lexical error sets GenError; it never stops here.
  void NextSymbol();
  uint32_t Length() const { return static_cast<uint32_t>(Chars.size()); }
  TSourcePos SymbolWhere();            // where the current symbol began
  // The place of an error about the current symbol: its first character. When the last
  // call found no symbol: where an unclosed comment or quote that ran to the end was
  // opened, else just past the last symbol, where the missing one belongs.
  TSourcePos ErrorWhere();
  TSourcePos EndWhere();               // just past the last character

  uint32_t Pos = 0;                    // next character to examine; may pass the end by two
  std::string Symbol;                  // text of the current symbol, at most 80 characters
  bool IsMeta = false;                 // one-character symbol
  bool IsTerminal = false;             // false only for an identifier with a small initial
  bool AtEnd = false;                  // the last call found no new symbol (or re-read the last one)

private:
  void SkipBlanksAndComments();
  void ReadIdentifier();
  void ReadString();
  void ReadOneChar();
  void TakeSymbol(uint32_t Start, uint32_t End);
  char CharAt(uint32_t P) const { return P < Length() ? Chars[P] : '\0'; }
  void Fail(const std::string& Msg, uint32_t At);

  const std::string Chars;             // the grammar being read
  TLineCounter Lines;                  // over Chars
  uint32_t SymbolStart = 0;            // position of the current symbol's first character
  uint32_t SymbolEnd = 0;              // the position just past it
  bool HaveSymbol = false;             // a call has returned a symbol
  bool FoundNone = false;              // the last call reached the end without a symbol
  uint32_t UnclosedAt = UINT32_MAX;    // the "@" or "'" of a comment or quote left open
};
