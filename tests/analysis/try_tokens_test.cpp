// The tokenizer of sample inputs: a table of grammar, classes, input and the symbols read
// (enumerator, text and place of each) or the error at its place.
#include "analysis/try_tokens.h"

#include <gtest/gtest.h>

#include "analysis/grammar_model.h"

namespace {

// Punctuation with prefixes of one another, key words, and the default class names.
constexpr const char* Grammar =
    "':' = DeuxPoints .\r\n"
    "':=' = Affecte .\r\n"
    "'(' = ParG .\r\n"
    "'<' = Inf .\r\n"
    "'<>' = Diff .\r\n"
    "'<=' = InfEgal .\r\n"
    "s = 'BEGIN' IDENT NUMBER STRING ':' ':=' '(' '<' '<>' '<=' 'End' .\r\n";

struct TTokenCase {
  const char* Input;
  TTokenClassChoices Classes;
  const char* Symbols;                 // "Enumerator text line:col", separated by " | "
  const char* Error;                   // "message at line:col", or "" when none
};

std::string Symbols(const TTokenTable& Table, const TTokenized& T) {
  std::string Text;
  for (const TInputSymbol& S : T.Symbols) {
    if (!Text.empty()) Text += " | ";
    Text += Table.Symbols()[static_cast<size_t>(S.Symbol)].Enumerator + " " + S.Text + " " +
            std::to_string(S.Where.Line) + ":" + std::to_string(S.Where.Col);
  }
  return Text;
}

std::string Error(const TTokenized& T) {
  if (!T.Failed) return "";
  return T.ErrorMessage + " at " + std::to_string(T.ErrorWhere.Line) + ":" +
         std::to_string(T.ErrorWhere.Col);
}

TEST(TryTokens, ReadsTheGrammarsSymbols) {
  using C = TTokenClass;
  const TTokenCase Cases[] = {
      // key words ignoring case; an identifier is any other word
      {"begin Begin x_1 end", {}, "SymbBEGIN begin 1:1 | SymbBEGIN Begin 1:7 | SymbIDENT x_1 1:13 | SymbEnd end 1:17", ""},
      // the longest punctuation wins, blanks or not
      {":=:<><=<(", {}, "SymbAffecte := 1:1 | SymbDeuxPoints : 1:3 | SymbDiff <> 1:4 | SymbInfEgal <= 1:6 | SymbInf < 1:8 | SymbParG ( 1:9", ""},
      // numbers, strings with a doubled apostrophe, places over CR LF and LF lines
      {"12\r\n 'it''s'\n\t007", {}, "SymbNUMBER 12 1:1 | SymbSTRING 'it''s' 2:2 | SymbNUMBER 007 3:9", ""},
      {"1 \t2\t\t3      \t4", {}, "SymbNUMBER 1 1:1 | SymbNUMBER 2 1:9 | SymbNUMBER 3 1:25 | SymbNUMBER 4 1:33", ""},
      // both kinds of comment are skipped, across lines
      {"{ one\r\n } x (* two *) 3", {}, "SymbIDENT x 2:4 | SymbNUMBER 3 2:16", ""},
      // a number followed by letters is two symbols
      {"12ab", {}, "SymbNUMBER 12 1:1 | SymbIDENT ab 1:3", ""},
      // a character that starts no symbol stops the symbols before it
      {"x # y", {}, "SymbIDENT x 1:1", "\"#\" starts no symbol at 1:3"},
      {"x\r\n  \x01", {}, "SymbIDENT x 1:1", "character code 1 starts no symbol at 2:3"},
      {"x 'open", {}, "SymbIDENT x 1:1", "string not closed at 1:3"},
      {"x 'open\r\n'", {}, "SymbIDENT x 1:1", "string not closed at 1:3"},
      {"x { open", {}, "SymbIDENT x 1:1", "comment not closed at 1:3"},
      {"x (* open *", {}, "SymbIDENT x 1:1", "comment not closed at 1:3"},
      // classes reassigned: IDENT a literal, so a word must be a key word; NUMBER a literal
      {"ident number", {{"IDENT", C::Literal}, {"NUMBER", C::Literal}}, "SymbIDENT ident 1:1 | SymbNUMBER number 1:7", ""},
      {"x", {{"IDENT", C::Literal}}, "", "\"x\" is no key word at 1:1"},
      {"5", {{"NUMBER", C::Literal}}, "", "\"5\" starts no symbol at 1:1"},
      {"'s'", {{"STRING", C::Literal}}, "", "\"'\" starts no symbol at 1:1"},
      // a literal key word made an identifier class takes any word
      {"foo", {{"IDENT", C::Literal}, {"End", C::Identifier}}, "SymbEnd foo 1:1", ""},
      // nothing but blanks and comments
      {"  {x}\r\n", {}, "", ""},
  };
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", Grammar, 0, false, Model));
  ASSERT_EQ(Model.Outcome, TModelOutcome::Generated) << Model.ErrorMsg;
  for (const TTokenCase& Case : Cases) {
    const TTokenTable Table(Model, Case.Classes);
    TTokenized T;
    Tokenize(Table, Case.Input, T);
    EXPECT_EQ(Symbols(Table, T), Case.Symbols) << Case.Input;
    EXPECT_EQ(Error(T), Case.Error) << Case.Input;
  }
}

// The input ends where its text does, whatever the memory after it holds: each text here
// is read without its last character.
TEST(TryTokens, ReadNothingPastTheEndOfTheInput) {
  const struct {
    std::string_view Whole;
    const char* Symbols;
    const char* Error;
    uint32_t End;                      // the column of the end of input
  } Cases[] = {
      {"x 'open'", "SymbIDENT x 1:1", "string not closed at 1:3", 3},
      {"x { open }", "SymbIDENT x 1:1", "comment not closed at 1:3", 3},
      {"x (* open *)", "SymbIDENT x 1:1", "comment not closed at 1:3", 3},
      {"x ab", "SymbIDENT x 1:1 | SymbIDENT a 1:3", "", 4},
      {"x 12", "SymbIDENT x 1:1 | SymbNUMBER 1 1:3", "", 4},
      {"x :=", "SymbIDENT x 1:1 | SymbDeuxPoints : 1:3", "", 4},
  };
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", Grammar, 0, false, Model));
  const TTokenTable Table(Model, {});
  for (const auto& C : Cases) {
    TTokenized T;
    Tokenize(Table, C.Whole.substr(0, C.Whole.size() - 1), T);
    EXPECT_EQ(Symbols(Table, T), C.Symbols) << C.Whole;
    EXPECT_EQ(Error(T), C.Error) << C.Whole;
    EXPECT_EQ(T.End.Line, 1u) << C.Whole;
    EXPECT_EQ(T.End.Col, C.End) << C.Whole;
    EXPECT_EQ(T.EndOffset, C.End - 1) << C.Whole;
    for (const TInputSymbol& S : T.Symbols) EXPECT_EQ(S.Length, S.Text.size()) << C.Whole;
  }
}

// A symbol's text fills a Pascal string of 255 characters at most: a word, a number and a
// string of 255 are read, one of 256 is the error at its first character.
TEST(TryTokens, ASymbolHoldsAtMost255Characters) {
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", Grammar, 0, false, Model));
  const TTokenTable Table(Model, {});
  const std::string Inputs[] = {std::string(255, 'w'), std::string(256, 'w'),
                                std::string(255, '7'), std::string(256, '7'),
                                "'" + std::string(253, 's') + "'", "'" + std::string(254, 's') + "'"};
  for (const std::string& Input : Inputs) {
    TTokenized T;
    Tokenize(Table, "x " + Input + " y", T);
    const bool Fits = Input.size() <= 255;
    EXPECT_EQ(T.Symbols.size(), Fits ? 3u : 1u) << Input;
    EXPECT_EQ(Error(T), Fits ? "" : "symbol longer than 255 characters at 1:3") << Input;
  }
}

TEST(TryTokens, FollowTheOrderOfTSymbole) {
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", Grammar, 0, false, Model));
  const TTokenTable Table(Model, {});
  std::string Order;
  for (const TGrammarSymbol& S : Table.Symbols()) Order += std::to_string(S.Ordinal) + S.Enumerator + " ";
  EXPECT_EQ(Order,
            "1SymbDeuxPoints 2SymbAffecte 3SymbParG 4SymbInf 5SymbDiff 6SymbInfEgal 7SymbBEGIN "
            "8SymbEnd 9SymbIDENT 10SymbNUMBER 11SymbSTRING ");
  EXPECT_EQ(Table.FinOrdinal(), 12);
  EXPECT_EQ(Table.FindEnumerator("symbend"), 7);  // Pascal compares identifiers ignoring case
  EXPECT_EQ(Table.FindEnumerator("SymbNone"), -1);
}

TEST(TryTokens, CommentsGiveWayToPunctuationThatBeginsLikeThem) {
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM",
                         "'{' = AccG .\r\n'}' = AccD .\r\n'(*' = Etoile .\r\n"
                         "s = '{' '}' '(*' .\r\n",
                         0, false, Model));
  const TTokenTable Table(Model, {});
  TTokenized T;
  Tokenize(Table, "{ } (*", T);
  EXPECT_EQ(Symbols(Table, T), "SymbAccG { 1:1 | SymbAccD } 1:3 | SymbEtoile (* 1:5");
  EXPECT_FALSE(T.Failed);
}

TEST(TryTokens, TheLongerOfPunctuationAndClassWins) {
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", "'1..' = Range .\r\n'7' = Sept .\r\ns = NUMBER '1..' '7' .\r\n",
                         0, false, Model));
  const TTokenTable Table(Model, {});
  TTokenized T;
  Tokenize(Table, "1..2 7 77", T);
  EXPECT_EQ(Symbols(Table, T),
            "SymbRange 1.. 1:1 | SymbNUMBER 2 1:4 | SymbNUMBER 7 1:6 | SymbNUMBER 77 1:8");
}

TEST(TryTokens, ClassNamesAndDefaults) {
  const std::pair<const char*, TTokenClass> Defaults[] = {
      {"IDENT", TTokenClass::Identifier}, {"Name", TTokenClass::Identifier},
      {"id", TTokenClass::Identifier},    {"NUMBER", TTokenClass::Number},
      {"Num", TTokenClass::Number},       {"INTEGER", TTokenClass::Number},
      {"STRING", TTokenClass::String},    {"IDENTS", TTokenClass::Literal},
      {"BEGIN", TTokenClass::Literal},
  };
  for (const auto& [Word, Class] : Defaults) EXPECT_EQ(DefaultTokenClass(Word), Class) << Word;
  for (TTokenClass Class : {TTokenClass::Literal, TTokenClass::Identifier, TTokenClass::Number,
                            TTokenClass::String}) {
    TTokenClass Read = TTokenClass::Literal;
    EXPECT_TRUE(TokenClassOf(TokenClassName(Class), Read));
    EXPECT_EQ(Read, Class);
  }
  TTokenClass Read;
  EXPECT_FALSE(TokenClassOf("keyword", Read));
}

}  // namespace
