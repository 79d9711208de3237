// Offsets from places, and the extents of symbols and definitions, by the scanner's rules.
#include "analysis/grammar_text.h"

namespace {

bool IdentifierChar(unsigned char C) {
  return (C >= 'A' && C <= 'Z') || C == '_' || (C >= 'a' && C <= 'z') || (C >= 130 && C <= 151);
}
bool IdentifierStart(unsigned char C) { return IdentifierChar(C) && C != '_'; }

}  // namespace

TGrammarText::TGrammarText(std::string AText) : Chars(std::move(AText)) {
  Lines.push_back(0);
  for (size_t I = 0; I < Chars.size(); ++I) {
    if (Chars[I] == '\r' && I + 1 < Chars.size() && Chars[I + 1] == '\n') ++I;
    if (Chars[I] == '\r' || Chars[I] == '\n') Lines.push_back(I + 1);
  }
}

size_t TGrammarText::OffsetOf(TSourcePos Where) const {
  if (Where.Line == 0 || Where.Line > Lines.size() || Where.Col == 0) return std::string::npos;
  uint32_t Col = 1;
  for (size_t I = Lines[Where.Line - 1]; I < Chars.size(); ++I) {
    if (Col == Where.Col) return I;
    if (Chars[I] == '\r' || Chars[I] == '\n' || Col > Where.Col) break;
    Col = Chars[I] == '\t' ? (Col - 1) / 8 * 8 + 9 : Col + 1;
  }
  return std::string::npos;
}

size_t TGrammarText::SymbolEnd(size_t Offset) const {
  if (Offset >= Chars.size()) return Chars.size();
  const unsigned char C = static_cast<unsigned char>(Chars[Offset]);
  if (IdentifierStart(C)) {
    size_t End = Offset + 1;
    while (End < Chars.size() && IdentifierChar(static_cast<unsigned char>(Chars[End]))) ++End;
    return End;
  }
  if (C == '\'') {
    const size_t Close = Chars.find('\'', Offset + 2);
    return Close == std::string::npos ? Chars.size() : Close + 1;
  }
  return Offset + 1;
}

size_t TGrammarText::DefinitionEnd(size_t Offset) const {
  for (size_t I = Offset; I < Chars.size(); ++I) {
    if (Chars[I] == '\'') {
      I = SymbolEnd(I) - 1;
    } else if (Chars[I] == '@') {
      const size_t Close = Chars.find('@', I + 1);
      if (Close == std::string::npos) break;
      I = Close;
    } else if (Chars[I] == '.') {
      return I + 1;
    }
  }
  return Chars.size();
}

size_t TGrammarText::LineBegin(size_t Offset) const {
  size_t Begin = Offset;
  while (Begin > 0 && Chars[Begin - 1] != '\r' && Chars[Begin - 1] != '\n') --Begin;
  return Begin;
}

size_t TGrammarText::LineEndAt(size_t Offset) const {
  const size_t End = Chars.find_first_of("\r\n", Offset);
  return End == std::string::npos ? Chars.size() : End;
}

size_t TGrammarText::PastLineEnd(size_t Offset) const {
  if (Offset >= Chars.size()) return Offset;
  if (Chars[Offset] == '\r' && Offset + 1 < Chars.size() && Chars[Offset + 1] == '\n') return Offset + 2;
  return Chars[Offset] == '\r' || Chars[Offset] == '\n' ? Offset + 1 : Offset;
}

std::string_view TGrammarText::LineBreak() const {
  const size_t At = Chars.find_first_of("\r\n");
  if (At == std::string::npos) return "\r\n";
  return PastLineEnd(At) == At + 2 ? std::string_view("\r\n")
                                   : std::string_view(Chars).substr(At, 1);
}

bool TGrammarText::Blank(size_t From, size_t To) const {
  for (size_t I = From; I < To && I < Chars.size(); ++I) {
    if (Chars[I] != ' ' && Chars[I] != '\t') return false;
  }
  return true;
}

bool TGrammarText::BlankOrComments(size_t From, size_t To) const {
  for (size_t I = From; I < To && I < Chars.size(); ++I) {
    if (Chars[I] == '@') {
      const size_t Close = Chars.find('@', I + 1);
      if (Close == std::string::npos || Close >= To) return false;
      I = Close;
    } else if (Chars[I] != ' ' && Chars[I] != '\t') {
      return false;
    }
  }
  return true;
}
