// TGrammarScanner: splits a grammar text into symbols for the parser, one symbol ahead.
// It reads the tree's copy of the text, and each symbol views that copy; errors go to
// the shared error state.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "grammar/line_counter.h"

class TGrammarScanner {
public:
  // Text must outlive the symbols read; the NUL that ends a std::string's characters
  // is read as the character past the end.
  explicit TGrammarScanner(const std::string& Text);

  // Reads the next symbol from Pos on into Symbol, IsMeta and IsTerminal. At the end of the
  // text it leaves them as they were. A lexical error sets GenError; it never stops here.
  void NextSymbol();
  uint32_t Length() const { return static_cast<uint32_t>(Chars.size()); }
  TSourcePos SymbolWhere() { return Lines.At(SymbolStart); }  // where the current symbol began
  // The place of an error about the current symbol: its first character. When the last
  // call found no symbol: where an unclosed comment or quote that ran to the end was
  // opened, else just past the last symbol, where the missing one belongs.
  TSourcePos ErrorWhere();
  TSourcePos EndWhere();               // just past the last character

  uint32_t Pos = 0;                    // next character to examine; may pass the end by two
  std::string_view Symbol;             // text of the current symbol, at most 80 characters
  bool IsMeta = false;                 // one-character symbol
  bool IsTerminal = false;             // false only for an identifier with a small initial
  bool AtEnd = false;                  // the last call found no new symbol (or re-read the last one)

private:
  void SkipBlanksAndComments();
  uint32_t CommentEnd(uint32_t Opening);
  void ReadIdentifier();
  void ReadString();
  void ReadOneChar();
  void TakeSymbol(uint32_t Start, uint32_t End);
  char CharAt(uint32_t P) const { return P < Length() ? Chars[P] : '\0'; }
  void Fail(std::string_view Msg, uint32_t At);
  void FailNotMetasymbol(char C);      // at the current symbol

  const std::string_view Chars;        // the grammar being read
  TLineCounter Lines;                  // over Chars
  uint32_t SymbolStart = 0;            // position of the current symbol's first character
  uint32_t SymbolEnd = 0;              // the position just past it
  bool HaveSymbol = false;             // a call has returned a symbol
  bool FoundNone = false;              // the last call reached the end without a symbol
  uint32_t UnclosedAt = UINT32_MAX;    // the "@" or "'" of a comment or quote left open
};
