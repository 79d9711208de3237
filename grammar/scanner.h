// TGrammarScanner: splits a grammar text into symbols for the parser, one symbol ahead.
// Reads the text in place through TTextBuffer; errors go to the shared error state.
#pragma once

#include <cstdint>
#include <string>

#include "grammar/line_counter.h"
#include "grammar/text_buffer.h"

class TGrammarScanner {
public:
  explicit TGrammarScanner(const TTextBuffer& AText) : Text(AText), Lines(AText) {}

  // Reads the next symbol from Pos on into Symbol, IsMeta and IsTerminal. At the end of the
  // text it leaves them as they were. A lexical error sets GenError; it never stops here.
  void NextSymbol();
  uint32_t Length() const { return Text.BufLen(); }
  TSourcePos SymbolWhere();            // where the current symbol began
  TSourcePos PosWhere();               // where Pos is: the place of a scanner or parser error
  TSourcePos EndWhere();               // just past the last character

  const TTextBuffer& Text;             // the grammar being read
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
  char CharAt(uint32_t P) const { return P < Length() ? Text.BufChar(static_cast<uint16_t>(P)) : '\0'; }
  void Fail(const std::string& Msg);

  TLineCounter Lines;
  uint32_t SymbolStart = 0;            // position of the current symbol's first character
  bool HaveSymbol = false;             // a call has returned a symbol
};
