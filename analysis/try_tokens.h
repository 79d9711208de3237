// The symbols of a sample input, read as the grammar's parser would get them from its
// LisSymbole: punctuation by the longest match in the grammar's punctuation table, words
// as its key words ignoring case (as Turbo Pascal does), and token classes for the key
// words that stand for identifiers, numbers and strings. The try run, the example
// sentences, the Try window and veldorc --try read their input through it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct TGrammarModel;

// How the input matches a key word.
enum class TTokenClass : uint8_t {
  Literal,                             // the key word itself, ignoring case
  Identifier,                          // a letter, then letters, digits or "_"; no literal key word
  Number,                              // an unsigned integer: one or more digits
  String,                              // a quoted string '...', with '' for an apostrophe inside
};

// The class a key word has unless chosen otherwise: IDENT, NAME, ID are identifiers,
// NUMBER, NUM, INTEGER numbers, STRING strings (all ignoring case); others are literals.
TTokenClass DefaultTokenClass(std::string_view KeyWord);
// "literal", "identifier", "number", "string".
std::string_view TokenClassName(TTokenClass Class);
// The class of one of those names (ignoring case); false for any other text.
bool TokenClassOf(std::string_view Name, TTokenClass& Class);

// Texts to numbers, hashed and looked up by a view: a run looks up every word of its input.
struct TTextHash {
  using is_transparent = void;
  size_t operator()(std::string_view Text) const { return std::hash<std::string_view>()(Text); }
};
using TTextIndex = std::unordered_map<std::string, int, TTextHash, std::equal_to<>>;

// The classes chosen for a grammar, by key word as the grammar writes it. A key word not
// in the map has its default class; a name that is no key word of the grammar is ignored.
using TTokenClassChoices = std::map<std::string, TTokenClass, std::less<>>;

// One enumerator of the generated TSymbole, as the tokenizer matches it.
struct TGrammarSymbol {
  std::string Enumerator;              // "SymbPlus", as TSymbole declares it
  std::string Text;                    // the punctuation text, or the key word
  bool IsPonctuation = false;          // from PonctuationList; else from KeyWordsList
  TTokenClass Class = TTokenClass::Literal;  // key words: how the input matches them
  int Ordinal = 0;                     // place in TSymbole: SymbInconnu is 0, SymbFin last
};

// The symbols a grammar's TSymbole declares (its punctuation in definition order, then its
// key words in sorted order), with the classes in force.
class TTokenTable {
public:
  TTokenTable() = default;
  // From the model's PonctuationList and KeyWordsList (filled by its generation).
  TTokenTable(const TGrammarModel& Model, const TTokenClassChoices& Choices);

  const std::vector<TGrammarSymbol>& Symbols() const { return All; }
  // The index in Symbols() of the first symbol whose enumerator equals Enumerator
  // ignoring case (as Pascal compares identifiers), or -1.
  int FindEnumerator(std::string_view Enumerator) const;
  int FinOrdinal() const { return static_cast<int>(All.size()) + 1; }  // SymbFin's place
  // How the symbol reads in a message: punctuation and literal key words quoted ("+",
  // "BEGIN"), a class key word as the grammar names it (IDENT).
  std::string Display(int Symbol) const;
  // The punctuation symbol matched by the longest match at the start of Text: its index
  // in Symbols() and its length, or -1.
  int MatchPonctuation(std::string_view Text, size_t& Length) const;
  // The literal key word equal to Word ignoring case, or -1.
  int FindLiteral(std::string_view Word) const;
  // The first key word of this class, or -1.
  int FirstOfClass(TTokenClass Class) const { return FirstClass[static_cast<int>(Class)]; }
  // Comments open with "{" and "(*" unless a punctuation symbol begins with them.
  bool BraceComments() const { return BraceComment; }
  bool ParenComments() const { return ParenComment; }

private:
  std::vector<TGrammarSymbol> All;
  TTextIndex Literals;                 // upper-case key word -> first index
  TTextIndex Enumerators;              // upper-case enumerator -> first index
  TTextIndex Ponctuation;              // punctuation text -> first index
  size_t LongestPonctuation = 0;       // bytes of the longest punctuation text
  int FirstClass[4] = {-1, -1, -1, -1};  // by TTokenClass: its first key word, or -1
  bool BraceComment = true;
  bool ParenComment = true;
};

// A place in the input: line and column, both from 1, the column as the editor shows it
// (a tab goes on to the next multiple of 8).
struct TInputPos {
  uint32_t Line = 0;
  uint32_t Col = 0;
  bool operator==(const TInputPos&) const = default;
};

// One symbol of the input.
struct TInputSymbol {
  int Symbol = -1;                     // index in the table's Symbols()
  std::string Text;                    // as written in the input
  TInputPos Where;                     // where it begins
  uint32_t Offset = 0;                 // its first byte in the input
  uint32_t Length = 0;                 // its bytes in the input
};

// The input as symbols: all of them, or those before the first character that starts no
// symbol, which is the error.
struct TTokenized {
  std::vector<TInputSymbol> Symbols;
  bool Failed = false;                 // the symbols stop at a lexical error
  TInputPos ErrorWhere;                // where the error lies
  uint32_t ErrorOffset = 0;            // its first byte in the input
  std::string ErrorMessage;            // e.g. "\"#\" starts no symbol"
  TInputPos End;                       // the place of "end of input": right after the last
  uint32_t EndOffset = 0;              // symbol (1:1 without one), or at the error
};

// Splits Input (LF or CR LF line ends) into the table's symbols. Blanks, tabs, line ends
// and comments between symbols are skipped. At a letter, the word (letters, digits, "_")
// is a literal key word, else an identifier when the grammar has an identifier class
// (the first such key word); at a digit, a number when it has a number class; at an
// apostrophe, a string when it has a string class; anything else is punctuation by the
// longest match, which also wins where it is longer than the word, number or string at
// the same place. A character that starts none of these, a word that is none, an
// unclosed string or comment, and a symbol longer than the 255 characters of a Pascal
// string, is the error at its place.
void Tokenize(const TTokenTable& Table, std::string_view Input, TTokenized& Out);
