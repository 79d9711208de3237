// The grammar scanner: blanks, @ comments @, identifiers, quoted strings, metasymbols
// and the end mark, with the limits and messages of the notation.
#include "grammar/scanner.h"

#include <array>

#include "grammar/generation_state.h"

namespace {

constexpr uint32_t MaxSymbolLength = 80;
constexpr std::string_view EndMark = "%";  // the symbol that "." reads as

// The classes of a byte that the scanner asks about, each answered by one look-up.
enum : uint8_t { SkipClass = 1, IdentStartClass = 2, IdentCharClass = 4, SmallInitialClass = 8 };

constexpr std::array<uint8_t, 256> CharClasses = [] {
  std::array<uint8_t, 256> Classes{};
  for (unsigned char C : {'\t', '\r', ' ', '@'}) Classes[C] = SkipClass;
  for (unsigned C = 'A'; C <= 'Z'; ++C) Classes[C] = IdentStartClass | IdentCharClass;
  // An identifier's small initial (a..z or the code-page-437 letters 130..151) makes it a
  // rule name.
  constexpr uint8_t Small = IdentStartClass | IdentCharClass | SmallInitialClass;
  for (unsigned C = 'a'; C <= 'z'; ++C) Classes[C] = Small;
  for (unsigned C = 130; C <= 151; ++C) Classes[C] = Small;
  Classes['_'] = IdentCharClass;
  return Classes;
}();

bool IsOf(char C, uint8_t Class) { return (CharClasses[static_cast<unsigned char>(C)] & Class) != 0; }

bool IsSkipChar(char C) { return IsOf(C, SkipClass); }

bool IsSmallInitial(char C) { return IsOf(C, SmallInitialClass); }

bool IsIdentStart(char C) { return IsOf(C, IdentStartClass); }

bool IsIdentChar(char C) { return IsOf(C, IdentCharClass); }

bool IsMetaChar(char C) {
  return C == '=' || C == '[' || C == ']' || C == '{' || C == '|' || C == '}';
}

}  // namespace

TGrammarScanner::TGrammarScanner(const std::string& Text) : Chars(Text), Lines(Chars) {}

TSourcePos TGrammarScanner::ErrorWhere() {
  if (!FoundNone) return SymbolWhere();
  return Lines.At(UnclosedAt == UINT32_MAX ? SymbolEnd : UnclosedAt);
}

TSourcePos TGrammarScanner::EndWhere() { return Lines.At(Length()); }

void TGrammarScanner::Fail(std::string_view Msg, uint32_t At) { SetGenError(Msg, Lines.At(At)); }

void TGrammarScanner::FailNotMetasymbol(char C) {
  Fail(std::string(">") + C + "< is not a metasymbol", SymbolStart);
}

// The loops here and below walk a position of their own, which stays in a register,
// and store it in Pos once.
void TGrammarScanner::SkipBlanksAndComments() {
  uint32_t P = Pos;
  while (P < Length() && IsSkipChar(Chars[P])) {
    if (Chars[P] == '@') P = CommentEnd(P);
    if (CharAt(P) == '\r') ++P;  // the character after CR is passed over unseen
    ++P;
  }
  Pos = P;
}

// The closing "@" of the comment opened at Opening, or the last character of the text
// when there is none (and UnclosedAt is Opening).
uint32_t TGrammarScanner::CommentEnd(uint32_t Opening) {
  uint32_t P = Opening + 1;
  while (CharAt(P) != '@' && P + 1 < Length()) ++P;
  if (CharAt(P) != '@') UnclosedAt = Opening;
  return P;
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
  uint32_t P = Start + 1;
  while (P < Length() && IsIdentChar(Chars[P])) ++P;
  Pos = P;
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
  uint32_t P = Start + 1;
  while (P < Length() && Chars[P] != '\'') ++P;
  Pos = P;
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
  Symbol = C == '.' ? EndMark : std::string_view(Chars.data() + Pos, 1);
  if (Pos + 1 < Length()) {
    ++Pos;
  } else if (Reread) {
    AtEnd = true;
  }
  IsMeta = true;
  if (C != '.' && !IsMetaChar(C)) FailNotMetasymbol(C);
}
