// The grammar scanner: blanks, @ comments @, identifiers, quoted strings, metasymbols
// and the end mark, with the limits and messages of the notation.
#include "grammar/scanner.h"


#include "grammar/generation_state.h"

namespace {

constexpr uint32_t MaxSymbolLength = 80;
constexpr std::string_view EndMark = "%";  // the symbol that "." reads as

unsigned Code(char C) { return static_cast<unsigned char>(C); }

bool IsSkipChar(char C) { return C == '\t' || C == '\r' || C == ' ' || C == '@'; }

// An identifier's small initial (a..z or the code-page-437 letters 130..151) makes it a rule name.
bool IsSmallInitial(char C) { return (C >= 'a' && C <= 'z') || (Code(C) >= 130 && Code(C) <= 151); }

bool IsIdentStart(char C) { return (C >= 'A' && C <= 'Z') || IsSmallInitial(C); }

bool IsIdentChar(char C) { return IsIdentStart(C) || C == '_'; }

bool IsMetaChar(char C) {
  return C == '=' || C == '[' || C == ']' || C == '{' || C == '|' || C == '}';
}

}  // namespace

TGrammarScanner::TGrammarScanner(const std::string& Text) : Chars(Text), Lines(Chars) {}

TSourcePos TGrammarScanner::SymbolWhere() { return Lines.At(SymbolStart); }

TSourcePos TGrammarScanner::ErrorWhere() {
  if (!FoundNone) return SymbolWhere();
  return Lines.At(UnclosedAt == UINT32_MAX ? SymbolEnd : UnclosedAt);
}

TSourcePos TGrammarScanner::EndWhere() { return Lines.At(Length()); }

void TGrammarScanner::Fail(const std::string& Msg, uint32_t At) { SetGenError(Msg, Lines.At(At)); }

void TGrammarScanner::SkipBlanksAndComments() {
  while (Pos < Length() && IsSkipChar(CharAt(Pos))) {
    if (CharAt(Pos) == '@') {
      const uint32_t Opening = Pos;
      ++Pos;
      while (CharAt(Pos) != '@' && Pos + 1 < Length()) ++Pos;
      if (CharAt(Pos) != '@') UnclosedAt = Opening;
    }
    if (CharAt(Pos) == '\r') ++Pos;  // the character after CR is passed over unseen
    ++Pos;
  }
}

void TGrammarScanner::NextSymbol() {
  SkipBlanksAndComments();
  FoundNone = Pos >= Length();
  if (FoundNone) {
    AtEnd = true;
    return;
  }
  AtEnd = false;
  IsMeta = false;
  IsTerminal = true;
  const char C = CharAt(Pos);
  if (IsIdentStart(C)) {
    ReadIdentifier();
  } else if (C == '\'') {
    ReadString();
  } else {
    ReadOneChar();
  }
}

// ident = letter { letter | "_" } .   (no digits; at most 80 characters)
void TGrammarScanner::ReadIdentifier() {
  const uint32_t Start = Pos;
  ++Pos;
  while (Pos < Length() && IsIdentChar(CharAt(Pos))) ++Pos;
  const uint32_t N = Pos - Start;
  if (N > MaxSymbolLength) {
    Fail("Symbol too long", Start);
    return;
  }
  TakeSymbol(Start, Pos);
  if (IsSmallInitial(Symbol[0])) IsTerminal = false;
  SymbolStart = Start;
  SymbolEnd = Pos;
  HaveSymbol = true;
}

// string = "'" any { any but "'" } "'" .   (the first character is never tested)
void TGrammarScanner::ReadString() {
  const uint32_t Quote = Pos;
  ++Pos;
  const uint32_t Start = Pos;
  ++Pos;
  while (Pos < Length() && CharAt(Pos) != '\'') ++Pos;
  if (Pos >= Length()) UnclosedAt = Quote;
  const uint32_t N = Pos - Start;
  if (N > MaxSymbolLength) {
    Fail("String Symbol too long", Quote);
    return;
  }
  TakeSymbol(Start, Pos);
  ++Pos;
  SymbolStart = Quote;
  SymbolEnd = Pos;
  HaveSymbol = true;
}

// The characters from Start up to End as Symbol. End passes the text by at most one
// character, the NUL after it, as through CharAt: a quote that ends the text gives a
// string of one NUL.
void TGrammarScanner::TakeSymbol(uint32_t Start, uint32_t End) {
  Symbol = std::string_view(Chars.data() + Start, End - Start);
}

// A one-character symbol; the last character of the text is read again by the next call.
void TGrammarScanner::ReadOneChar() {
  const char C = CharAt(Pos);
  const bool Reread = HaveSymbol && SymbolStart == Pos;
  SymbolStart = Pos;
  SymbolEnd = Pos + 1;
  HaveSymbol = true;
  Symbol = C == '.' ? EndMark : Chars.substr(Pos, 1);
  if (Pos + 1 < Length()) {
    ++Pos;
  } else if (Reread) {
    AtEnd = true;
  }
  IsMeta = true;
  if (C != '.' && !IsMetaChar(C)) {
    Fail(std::string(">") + C + "< is not a metasymbol", SymbolStart);
  }
}
