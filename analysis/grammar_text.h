// TGrammarText: a grammar's text with the places its tree records turned back into byte
// offsets, and the extents the scanner gives a symbol and a definition. The rewriter
// edits the text through it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/grammar_node.h"

class TGrammarText {
public:
  explicit TGrammarText(std::string AText);

  const std::string& Text() const { return Chars; }
  // The offset of the character at Where (columns as the editor counts them: a tab goes
  // on to the next multiple of 8), or npos when no character is there.
  size_t OffsetOf(TSourcePos Where) const;
  // Just past the symbol that begins at Offset: an identifier, a quoted text as the
  // scanner reads it (its first character always belongs to it), else one character.
  size_t SymbolEnd(size_t Offset) const;
  // Just past the "." that ends the definition whose first symbol is at Offset; past the
  // text's end when none does. Comments and quoted texts are passed over.
  size_t DefinitionEnd(size_t Offset) const;
  // The first offset of the line that holds Offset, and the offset of that line's end
  // (its CR or LF, or the text's length).
  size_t LineBegin(size_t Offset) const;
  size_t LineEndAt(size_t Offset) const;
  // Just past the line end at Offset (CR LF, CR or LF), or Offset at the text's end.
  size_t PastLineEnd(size_t Offset) const;
  // What ends the text's lines: its first line end, CR LF when it has none.
  std::string_view LineBreak() const;
  // Whether Chars[From, To) holds only blanks and tabs.
  bool Blank(size_t From, size_t To) const;
  // Whether it holds only blanks, tabs and whole comments.
  bool BlankOrComments(size_t From, size_t To) const;

private:
  std::string Chars;
  std::vector<size_t> Lines;           // where each line begins
};
