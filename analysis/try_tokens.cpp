// The tokenizer of sample inputs: the grammar's symbols as TSymbole declares them, matched
// by punctuation, key word and token class.
#include "analysis/try_tokens.h"

#include <algorithm>

#include "analysis/grammar_model.h"
#include "grammar/symbol_tables.h"

namespace {

// A Pascal string holds a symbol's text in the generated parser's LisSymbole.
constexpr size_t MaxSymbolLength = 255;
constexpr const char* SymbolTooLongText = "symbol longer than 255 characters";

// Turns a grammar's punctuation and key word lists into lookup maps, then cuts sample text into
// symbols by asking those maps what starts at each place. Tokenize builds a TTokenizer, whose Run
// alternates SkipBetween and ReadSymbol over a TInputReader. Both end the loop by returning false
// once Fail has filled the error fields of the caller's TTokenized. Key words and enumerators are
// stored upper-case, so their lookups go through Upper as well.
bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z'); }
bool IsDigit(char C) { return C >= '0' && C <= '9'; }
bool IsWordChar(char C) { return IsLetter(C) || IsDigit(C) || C == '_'; }

// Changes only ASCII a to z; other bytes stay as they are. Map keys and the words looked up must
// both be folded here, or they would not meet.
std::string Upper(std::string_view Text) {
  std::string Out(Text);
  for (char& C : Out) {
    if (C >= 'a' && C <= 'z') C = static_cast<char>(C - 'a' + 'A');
  }
  return Out;
}

struct TClassName {
  std::string_view Name;
  TTokenClass Class;
};

constexpr TClassName ClassNames[] = {
    {"literal", TTokenClass::Literal},
    {"identifier", TTokenClass::Identifier},
    {"number", TTokenClass::Number},
    {"string", TTokenClass::String},
};

// The input read so far, with the place of the next character.
class TInputReader {
public:
  explicit TInputReader(std::string_view AText) : Text(AText) {}

  bool AtEnd() const { return Pos >= Text.size(); }
  char Peek(size_t Ahead = 0) const {
    // Past the end this gives '\0', so SkipBetween can look for the "*" after a final "(" without
    // a length test. AtEnd, not this value, tells the end.
    return Pos + Ahead < Text.size() ? Text[Pos + Ahead] : '\0';
  }
  size_t Offset() const { return Pos; }
  TInputPos Where() const { return {Line, Col}; }
  std::string_view Rest() const { return Text.substr(Pos); }

  // Moves past one character; a line end (CR LF, CR, LF) starts the next line, a tab goes
  // on to the column after the next multiple of 8, as the editor shows it.
  void Advance() {
    // Text is indexed unchecked, so the caller makes sure the reader is not at the end.
    const char C = Text[Pos++];
    // Pos has already moved, so Peek() sees the character after C. In CR LF the CR changes neither
    // line nor column, and the LF then counts the line once.
    if (C == '\n' || (C == '\r' && Peek() != '\n')) {
      ++Line;
      Col = 1;
    } else if (C == '\t') {
      // Columns 1 to 8 all go to 9, as (0 | 7) + 2 and (7 | 7) + 2 are both 9; column 9 goes to (8
      // | 7) + 2 = 17.
      Col = ((Col - 1) | 7) + 2;
    } else if (C != '\r') {
      ++Col;
    }
  }
  void Advance(size_t Count) {
    while (Count-- > 0 && !AtEnd()) Advance();
  }

private:
  std::string_view Text;
  size_t Pos = 0;
  uint32_t Line = 1;
  uint32_t Col = 1;
};

// The character as a message shows it: quoted when printable, else by its code.
std::string CharacterText(char C) {
  // Where char is signed, a byte above 127 would be negative without this cast; byte 0xE9 is shown
  // as code 233.
  const auto Code = static_cast<unsigned char>(C);
  if (Code >= 32 && Code < 127) return std::string("\"") + C + "\"";
  return "character code " + std::to_string(Code);
}

class TTokenizer {
public:
  TTokenizer(const TTokenTable& ATable, std::string_view Input, TTokenized& AOut)
      : Table(ATable), In(Input), Out(AOut) {}

  // The end of the input lies right after its last symbol, where a missing one belongs.
  void Run() {
    Out = TTokenized{};
    Out.End = In.Where();
    // Blanks are skipped before the end test, so trailing ones end the loop without moving
    // Out.End: an "a" followed by two blanks ends at column 2, offset 1.
    while (SkipBetween() && !In.AtEnd()) {
      if (!ReadSymbol()) return;
      Out.End = In.Where();
      Out.EndOffset = static_cast<uint32_t>(In.Offset());
    }
  }

private:
  // Blanks, tabs, line ends and comments; false after an unclosed comment (the error).
  bool SkipBetween() {
    while (!In.AtEnd()) {
      const char C = In.Peek();
      if (C == ' ' || C == '\t' || C == '\r' || C == '\n') {
        In.Advance();
      } else if (C == '{' && Table.BraceComments()) {
        if (!SkipComment("}")) return false;
      } else if (C == '(' && In.Peek(1) == '*' && Table.ParenComments()) {
        if (!SkipComment("*)")) return false;
      } else {
        break;
      }
    }
    return true;
  }

  bool SkipComment(std::string_view Closer) {
    const TInputPos Start = In.Where();
    const size_t StartOffset = In.Offset();
    // Each opener is as long as its closer. Passing both characters of "(*" keeps "(*)" from
    // closing itself.
    In.Advance(Closer.size() == 1 ? 1 : 2);
    while (!In.AtEnd() && !In.Rest().starts_with(Closer)) In.Advance();
    // A closer that was found still lies ahead of the reader, so being at the end means there was
    // none. The error is placed at the opener.
    if (In.AtEnd()) return Fail(Start, StartOffset, "comment not closed");
    In.Advance(Closer.size());
    return true;
  }

  // The result is false in every case, so callers can return it directly. Symbols read before the
  // error stay in Out.
  bool Fail(TInputPos Where, size_t Offset, std::string Message) {
    Out.Failed = true;
    Out.ErrorWhere = Where;
    Out.ErrorOffset = static_cast<uint32_t>(Offset);
    Out.ErrorMessage = std::move(Message);
    Out.End = Where;
    Out.EndOffset = static_cast<uint32_t>(Offset);
    return false;
  }

  // The length of a word, number or string at the reader, and its symbol; 0 for none.
  size_t ClassMatch(int& Symbol, std::string& Problem) const {
    std::string_view Rest = In.Rest();
    // Needs at least one character left, which Run's AtEnd test ensures.
    const char C = Rest[0];
    size_t N = 0;
    if (IsLetter(C)) {
      while (N < Rest.size() && IsWordChar(Rest[N])) ++N;
      // Literal key words are tried first, so a word that is one never becomes an identifier.
      Symbol = Table.FindLiteral(Rest.substr(0, N));
      if (Symbol < 0) Symbol = Table.FirstOfClass(TTokenClass::Identifier);
      // This is only a proposal: ReadSymbol drops it when a punctuation text matches at the same
      // place.
      if (Symbol < 0) Problem = "\"" + std::string(Rest.substr(0, N)) + "\" is no key word";
      return Symbol < 0 ? 0 : N;
    }
    if (IsDigit(C)) {
      Symbol = Table.FirstOfClass(TTokenClass::Number);
      while (N < Rest.size() && IsDigit(Rest[N])) ++N;
      return Symbol < 0 ? 0 : N;
    }
    // Without a string class the test fails with Symbol at -1, and the apostrophe is left to the
    // punctuation.
    if (C == '\'' && (Symbol = Table.FirstOfClass(TTokenClass::String)) >= 0) {
      N = 1;
      for (;;) {
        if (N >= Rest.size() || Rest[N] == '\r' || Rest[N] == '\n') {
          Problem = "string not closed";
          Symbol = -1;
          return 0;
        }
        if (Rest[N] == '\'') {
          // A doubled apostrophe is content, so both are passed. In 'it''s' N goes 1, 2, 3, jumps
          // to 5, then 6, where the single apostrophe gives length 7.
          if (N + 1 < Rest.size() && Rest[N + 1] == '\'') {
            N += 2;
            continue;
          }
          return N + 1;
        }
        ++N;
      }
    }
    return 0;
  }

  // One symbol at the reader: the longer of the class match and the punctuation match,
  // the class match when they are as long.
  bool ReadSymbol() {
    int ClassSymbol = -1;
    std::string Problem;
    const size_t ClassLength = ClassMatch(ClassSymbol, Problem);
    size_t PonctLength = 0;
    const int PonctSymbol = Table.MatchPonctuation(In.Rest(), PonctLength);
    int Symbol = ClassSymbol;
    size_t Length = ClassLength;
    if (PonctSymbol >= 0 && PonctLength > ClassLength) {
      Symbol = PonctSymbol;
      Length = PonctLength;
    }
    if (Symbol < 0) {
      if (Problem.empty()) Problem = CharacterText(In.Peek()) + " starts no symbol";
      return Fail(In.Where(), In.Offset(), std::move(Problem));
    }
    if (Length > MaxSymbolLength) return Fail(In.Where(), In.Offset(), SymbolTooLongText);
    TInputSymbol S;
    S.Symbol = Symbol;
    S.Text = std::string(In.Rest().substr(0, Length));
    S.Where = In.Where();
    S.Offset = static_cast<uint32_t>(In.Offset());
    S.Length = static_cast<uint32_t>(Length);
    Out.Symbols.push_back(std::move(S));
    In.Advance(Length);
    return true;
  }

  const TTokenTable& Table;
  TInputReader In;
  TTokenized& Out;
};

}  // namespace

TTokenClass DefaultTokenClass(std::string_view KeyWord) {
  const std::string Name = Upper(KeyWord);
  if (Name == "IDENT" || Name == "NAME" || Name == "ID") return TTokenClass::Identifier;
  if (Name == "NUMBER" || Name == "NUM" || Name == "INTEGER") return TTokenClass::Number;
  if (Name == "STRING") return TTokenClass::String;
  return TTokenClass::Literal;
}

std::string_view TokenClassName(TTokenClass Class) {
  for (const TClassName& Entry : ClassNames) {
    if (Entry.Class == Class) return Entry.Name;
  }
  return "literal";
}

// Class is left as it was when the name is unknown.
bool TokenClassOf(std::string_view Name, TTokenClass& Class) {
  const std::string Wanted = Upper(Name);
  for (const TClassName& Entry : ClassNames) {
    if (Upper(Entry.Name) == Wanted) {
      Class = Entry.Class;
      return true;
    }
  }
  return false;
}

// ---------------------------------------------------------------------------
// The table

TTokenTable::TTokenTable(const TGrammarModel& Model, const TTokenClassChoices& Choices) {
  const TGrammarSource* Source = Model.Source.get();
  // Without a source the table stays empty and matches nothing.
  if (Source == nullptr) return;
  auto Add = [this](TGrammarSymbol S) {
    S.Ordinal = static_cast<int>(All.size()) + 1;
    // Taken before the push, All.size() is the new symbol's index. A duplicate enumerator keeps
    // its first entry here but still gets its own place in All, so later ordinals do not shift.
    Enumerators.emplace(Upper(S.Enumerator), static_cast<int>(All.size()));
    All.push_back(std::move(S));
  };
  if (Source->PonctuationList) {
    Source->PonctuationList->ForEach([&](const TPonctItem& Item) {
      Add({"Symb" + Item.Name, Item.Symbol, true, TTokenClass::Literal, 0});
    });
  }
  if (Source->KeyWordsList) {
    Source->KeyWordsList->ForEach([&](const TKeyWordItem& Item) {
      auto Chosen = Choices.find(Item.Name);
      TTokenClass Class = Chosen != Choices.end() ? Chosen->second : DefaultTokenClass(Item.Name);
      Add({"Symb" + Item.Name, Item.Name, false, Class, 0});
    });
  }
  for (size_t I = 0; I < All.size(); ++I) {
    const TGrammarSymbol& S = All[I];
    if (S.IsPonctuation) {
      // An empty text keeps its index and ordinal but is left out of matching.
      if (S.Text.empty()) continue;
      Ponctuation.emplace(S.Text, static_cast<int>(I));
      LongestPonctuation = std::max(LongestPonctuation, S.Text.size());
      if (S.Text[0] == '{') BraceComment = false;
      if (S.Text.starts_with("(*")) ParenComment = false;
      continue;
    }
    int& First = FirstClass[static_cast<int>(S.Class)];
    if (First < 0) First = static_cast<int>(I);
    // Key words of the other classes stay out of Literals, so a word spelled like one is matched
    // by class and not as itself.
    if (S.Class == TTokenClass::Literal) Literals.emplace(Upper(S.Text), static_cast<int>(I));
  }
}

int TTokenTable::FindEnumerator(std::string_view Enumerator) const {
  auto Found = Enumerators.find(Upper(Enumerator));
  return Found == Enumerators.end() ? -1 : Found->second;
}

std::string TTokenTable::Display(int Symbol) const {
  if (Symbol < 0 || Symbol >= static_cast<int>(All.size())) return "?";
  const TGrammarSymbol& S = All[static_cast<size_t>(Symbol)];
  if (S.IsPonctuation || S.Class == TTokenClass::Literal) return "\"" + S.Text + "\"";
  return S.Text;
}

int TTokenTable::MatchPonctuation(std::string_view Text, size_t& Length) const {
  // Going from long to short makes ":=" win over ":" when both are in the table. Starting at the
  // shorter of the two lengths keeps the prefix inside Text. Case counts here, unlike for key
  // words.
  for (size_t N = std::min(LongestPonctuation, Text.size()); N > 0; --N) {
    auto Found = Ponctuation.find(Text.substr(0, N));
    if (Found != Ponctuation.end()) {
      Length = N;
      return Found->second;
    }
  }
  Length = 0;
  return -1;
}

int TTokenTable::FindLiteral(std::string_view Word) const {
  auto Found = Literals.find(Upper(Word));
  return Found == Literals.end() ? -1 : Found->second;
}

void Tokenize(const TTokenTable& Table, std::string_view Input, TTokenized& Out) {
  TTokenizer(Table, Input, Out).Run();
}
