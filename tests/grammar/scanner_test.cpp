// The grammar scanner: symbol sequences, flags, limits, messages and their places.
#include "grammar/scanner.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar/generation_state.h"

using namespace std::string_literals;

namespace {

struct TToken {
  std::string Symbol;
  bool IsMeta;
  bool IsTerminal;
  bool operator==(const TToken&) const = default;
};

struct TScan {
  std::vector<TToken> Tokens;          // every symbol returned before the end or the error
  std::string Error;                   // GenErrorMsg, empty without error
};

// Calls NextSymbol until the end of the text, an error, or 20 symbols.
TScan Scan(const std::string& Text) {
  ClearGenError();
  TGrammarScanner S(Text);
  TScan Result;
  for (int Calls = 0; Calls < 20; ++Calls) {
    S.NextSymbol();
    if (GenError) {
      Result.Error = GenErrorMsg;
      break;
    }
    if (S.AtEnd) break;
    Result.Tokens.push_back({std::string(S.Symbol), S.IsMeta, S.IsTerminal});
  }
  return Result;
}

TToken Name(const std::string& S) { return {S, false, false}; }    // rule name
TToken Term(const std::string& S) { return {S, false, true}; }     // terminal
TToken Meta(const std::string& S) { return {S, true, true}; }

struct TScanCase {
  std::string Text;
  std::vector<TToken> Tokens;
  std::string Error;
};

TEST(Scanner, SymbolSequencesAndMessages) {
  const std::string Letters80(80, 'A');
  const std::string Quoted80(80, 'q');
  const std::vector<TScanCase> Cases = {
      {"Rule1", {Term("Rule")}, ">1< is not a metasymbol"},
      {"_x", {}, ">_< is not a metasymbol"},
      {"x_y", {Name("x_y")}, ""},
      {Letters80, {Term(Letters80)}, ""},
      {Letters80 + "A", {}, "Symbol too long"},
      {"'" + Quoted80 + "'", {Term(Quoted80)}, ""},
      {"'" + Quoted80 + "q'", {}, "String Symbol too long"},
      {"'''", {Term("'")}, ""},
      {"''x'", {Term("'x")}, ""},
      {".", {Meta("%")}, ""},
      {"%", {}, ">%< is not a metasymbol"},
      {"= [ ] { | } .", {Meta("="), Meta("["), Meta("]"), Meta("{"), Meta("|"), Meta("}"), Meta("%")}, ""},
      {"Expr expr", {Term("Expr"), Name("expr")}, ""},
      {"\x82val \x90l\x82ment", {Name("\x82val"), Name("\x90l\x82ment")}, ""},
      {"\x80\x85", {}, ">\x80< is not a metasymbol"},
      {"\x98x", {}, ">\x98< is not a metasymbol"},
      {"@ a comment\r\nover lines @ A @@B", {Term("A"), Term("B")}, ""},
      {"'@' x", {Term("@"), Name("x")}, ""},
      {"@ never closed", {}, ""},
      {"A\nB", {Term("A")}, ">\n< is not a metasymbol"},
      {"A\fB", {Term("A")}, ">\f< is not a metasymbol"},
      {"\t A\r\nB", {Term("A"), Term("B")}, ""},
      {"\rXAB", {Term("AB")}, ""},
      {"'a\r\nb' c", {Term("a\r\nb"), Name("c")}, ""},
      {"'runs to the end", {Term("runs to the end")}, ""},
      {"A '", {Term("A"), Term("\0"s)}, ""},  // the unseen first character lies past the end
      {"'a\0b'"s, {Term("a\0b"s)}, ""},
      {"Digits 1", {Term("Digits")}, ">1< is not a metasymbol"},
  };
  for (const TScanCase& C : Cases) {
    const TScan Got = Scan(C.Text);
    EXPECT_EQ(Got.Tokens, C.Tokens) << "text: " << C.Text;
    EXPECT_EQ(Got.Error, C.Error) << "text: " << C.Text;
  }
}

// Each character on either side of a boundary of the letter ranges: A..Z begin terminals,
// a..z and the code-page-437 letters 130..151 rule names, their neighbours are no letters.
TEST(Scanner, TheCharactersAtTheBoundariesOfTheLetterRanges) {
  enum TKind { Terminal, RuleName, NoMetasymbol, Metasymbol };
  const struct {
    char C;
    TKind Kind;
  } Cases[] = {{'?', NoMetasymbol}, {'A', Terminal},    {'Z', Terminal},       {'[', Metasymbol},
               {'^', NoMetasymbol}, {'`', NoMetasymbol}, {'a', RuleName},       {'z', RuleName},
               {'{', Metasymbol},   {'\x7F', NoMetasymbol}, {'\x81', NoMetasymbol}, {'\x82', RuleName},
               {'\x97', RuleName},  {'\x98', NoMetasymbol}};
  for (const auto& C : Cases) {
    const std::string Text(1, C.C);
    const TScan Got = Scan(Text + " ");
    switch (C.Kind) {
      case Terminal: EXPECT_EQ(Got.Tokens, std::vector<TToken>{Term(Text)}) << "code " << unsigned(uint8_t(C.C)); break;
      case RuleName: EXPECT_EQ(Got.Tokens, std::vector<TToken>{Name(Text)}) << "code " << unsigned(uint8_t(C.C)); break;
      case Metasymbol: EXPECT_EQ(Got.Tokens, std::vector<TToken>{Meta(Text)}) << "code " << unsigned(uint8_t(C.C)); break;
      case NoMetasymbol:
        EXPECT_EQ(Got.Error, ">" + Text + "< is not a metasymbol") << "code " << unsigned(uint8_t(C.C));
        break;
    }
  }
}

TEST(Scanner, EndOfTextKeepsTheLastSymbol) {
  ClearGenError();
  const std::string Text = "Abc  @ trailing comment @ \r\n";
  TGrammarScanner S(Text);
  S.NextSymbol();
  EXPECT_FALSE(S.AtEnd);
  S.NextSymbol();
  EXPECT_TRUE(S.AtEnd);
  EXPECT_EQ(S.Symbol, "Abc");
  EXPECT_TRUE(S.IsTerminal);
  EXPECT_GE(S.Pos, S.Length());
  EXPECT_FALSE(GenError);
}

TEST(Scanner, LastOneCharacterSymbolIsReadAgain) {
  ClearGenError();
  const std::string Text = "x =";
  TGrammarScanner S(Text);
  S.NextSymbol();
  S.NextSymbol();
  EXPECT_EQ(S.Symbol, "=");
  EXPECT_FALSE(S.AtEnd);  // first time at that place
  EXPECT_EQ(S.Pos, 2u);
  for (int Again = 0; Again < 3; ++Again) {
    S.NextSymbol();
    EXPECT_EQ(S.Symbol, "=");
    EXPECT_TRUE(S.IsMeta);
    EXPECT_TRUE(S.AtEnd);
    EXPECT_EQ(S.Pos, 2u);
  }
}

TEST(Scanner, ErrorsLieOnTheFirstCharacterOfTheirSymbol) {
  struct TPlaceCase {
    std::string Text;
    TSourcePos Where;
  };
  const std::vector<TPlaceCase> Cases = {
      {"A )", {1, 3}},                       // the last character, read again and again
      {"A ) B", {1, 3}},
      {"A\r\nB\r\n  ;", {3, 3}},
      {"A\nB )", {1, 2}},                    // the lone LF is the bad symbol
      {"A\rB\r\n )", {3, 2}},                // a lone CR ends a line too
      {"@ x\r\n @ " + std::string(81, 'Z') + " B", {2, 4}},
      {"A = '" + std::string(81, 'x') + "' .", {1, 5}},                 // the opening quote
      {"A =\r\n  'x\r\n" + std::string(90, 'y'), {2, 3}},            // open, and too long
      {"A )\r\n", {1, 3}},
      {"Rule1", {1, 5}},
      {"A =\tB )", {1, 11}},                // the tab goes on to column 9, as the editor shows it
  };
  for (const TPlaceCase& C : Cases) {
    Scan(C.Text);
    ASSERT_TRUE(GenError) << C.Text;
    EXPECT_EQ(GenErrorPos, C.Where) << "text: " << C.Text << " at " << GenErrorPos.Line << ':'
                                    << GenErrorPos.Col;
  }
}

TEST(Scanner, SymbolsRecordWhereTheyBegin) {
  ClearGenError();
  const std::string Text = "@c@ abc\r\n  'x y' =";
  TGrammarScanner S(Text);
  S.NextSymbol();
  EXPECT_EQ(S.SymbolWhere(), (TSourcePos{1, 5}));
  S.NextSymbol();
  EXPECT_EQ(S.SymbolWhere(), (TSourcePos{2, 3}));  // the opening apostrophe
  S.NextSymbol();
  EXPECT_EQ(S.SymbolWhere(), (TSourcePos{2, 9}));
}

TEST(LineCounter, PlacesInAnyOrder) {
  const std::string Text = "ab\r\ncd\ne\rf\r\n";
  TLineCounter Lines(Text);
  struct TPlace {
    uint32_t Pos;
    TSourcePos Where;
  };
  // Forward, then back to the start, then past the end, then to and fro: the LF of a CR LF,
  // a lone LF, a CR.
  for (const TPlace& P : std::vector<TPlace>{{1, {1, 2}}, {4, {2, 1}}, {7, {3, 1}}, {9, {4, 1}},
                                             {0, {1, 1}}, {8, {3, 2}}, {12, {5, 1}}, {99, {5, 1}},
                                             {5, {2, 2}}, {3, {2, 1}}, {11, {5, 1}},
                                             {6, {2, 3}}, {10, {4, 2}}}) {
    EXPECT_EQ(Lines.At(P.Pos), P.Where) << "position " << P.Pos;
  }
}

// A tab takes the columns up to the next multiple of 8, asked for in any order within a
// line and across lines.
TEST(LineCounter, TabsAsTheEditorShowsThem) {
  const std::string Text = "\tA\r\nab\tc\t\td\r\n1234567\tx12345678\ty\n\t";
  TLineCounter Lines(Text);
  struct TPlace {
    uint32_t Pos;
    TSourcePos Where;
  };
  for (const TPlace& P : std::vector<TPlace>{{1, {1, 9}}, {0, {1, 1}}, {2, {1, 10}},
                                             {7, {2, 9}}, {8, {2, 10}}, {11, {2, 26}},
                                             {9, {2, 17}}, {10, {2, 25}}, {1, {1, 9}},
                                             {22, {3, 10}}, {31, {3, 25}}, {32, {3, 26}},
                                             {14, {3, 2}}, {30, {3, 18}}, {35, {4, 9}},
                                             {33, {4, 1}}, {21, {3, 9}}}) {
    EXPECT_EQ(Lines.At(P.Pos), P.Where) << "position " << P.Pos;
  }
  // A line without a tab before a line with one; the CR LF's LF takes no column.
  const std::string Later = "abc\r\nd\te\nfg\t";
  TLineCounter LaterLines(Later);
  for (const TPlace& P : std::vector<TPlace>{{2, {1, 3}}, {3, {1, 4}}, {5, {2, 1}}, {6, {2, 2}},
                                             {7, {2, 9}}, {10, {3, 2}}, {11, {3, 3}},
                                             {12, {3, 9}}, {1, {1, 2}}}) {
    EXPECT_EQ(LaterLines.At(P.Pos), P.Where) << "position " << P.Pos;
  }
}

TEST(LineCounter, TextsEndingInALineEnd) {
  struct TCase {
    std::string Text;
    uint32_t Pos;
    TSourcePos Where;
  };
  for (const TCase& C : std::vector<TCase>{{"ab\r", 3, {2, 1}}, {"ab\r", 2, {1, 3}},
                                           {"\r", 1, {2, 1}}, {"ab\n", 3, {2, 1}},
                                           {"a\r\n", 3, {2, 1}}, {"a\r\r", 3, {3, 1}},
                                           {"", 0, {1, 1}}, {"", 5, {1, 1}}}) {
    TLineCounter Lines(C.Text);
    EXPECT_EQ(Lines.At(C.Pos), C.Where) << "text " << C.Text.size() << " bytes, position " << C.Pos;
  }
}

}  // namespace
