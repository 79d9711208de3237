// The punctuation and key-word tables: order, growth, sorting, CollectKeyWords over
// parsed trees, and SymbolName's look-up by equal text.
#include "grammar/symbol_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "grammar/generation_state.h"
#include "grammar/grammar_tree.h"
#include "tests/grammar/grammar_fixture.h"

namespace {

// Copies the names out in the order ForEach visits them, so comparing the result with a plain list
// checks the table's order as well as its contents.
std::vector<std::string> Names(const TKeyWordsCollection& Table) {
  std::vector<std::string> Result;
  Table.ForEach([&Result](const TKeyWordItem& Item) { Result.push_back(Item.Name); });
  return Result;
}

// The key words CollectKeyWords gathers from a grammar's tree.
std::vector<std::string> KeyWordsOf(const std::string& Grammar) {
  TGrammarFixture Window(Grammar);
  BuildTree(Window);
  // EXPECT does not stop the helper, so a grammar that fails to parse is named here and the
  // caller's comparison still runs.
  EXPECT_FALSE(GenError) << GenErrorMsg << " in " << Grammar;
  CollectKeyWords(RuleList, *Window.KeyWordsList);
  // Names returns copied strings, so the result stays valid after Window is destroyed.
  return Names(*Window.KeyWordsList);
}

TEST(PonctuationTable, KeepsDefinitionOrderAndGrowsByTen) {
  TPonctCollection Table;
  EXPECT_EQ(Table.Limit(), 30);
  // The 31st item is one more than the initial limit of 30, which forces a single growth step to
  // 40. All items share the symbol ";", so this also shows that duplicates are kept.
  for (int I = 0; I < 31; ++I) Table.Insert(std::make_unique<TPonctItem>(";", "N" + std::to_string(I)));
  EXPECT_EQ(Table.Count(), 31);
  EXPECT_EQ(Table.Limit(), 40);
  EXPECT_EQ(Table.At(30)->Name, "N30");
  // Among 31 equal symbols the look-up returns the earliest inserted, N0.
  EXPECT_EQ(Table.FindSymbol(";")->Name, "N0");
  // Valid indexes are 0 to 30; the index equal to Count yields a null pointer.
  EXPECT_EQ(Table.At(31), nullptr);
  Table.FreeAll();
  EXPECT_EQ(Table.Count(), 0);
  EXPECT_EQ(Table.FindSymbol(";"), nullptr);
}

// Only the names are cut: the 200-character symbol keeps its full length, while names of 90 and 81
// characters both end at 80.
TEST(PonctuationTable, NamesAreCutToEightyCharacters) {
  const TPonctItem Item(std::string(200, '+'), std::string(90, 'n'));
  EXPECT_EQ(Item.Symbol.size(), 200u);
  EXPECT_EQ(Item.Name.size(), 80u);
  EXPECT_EQ(TKeyWordItem(std::string(81, 'K')).Name.size(), 80u);
}

TEST(KeyWordsTable, CompareIsByUnsignedBytesShorterFirst) {
  const TKeyWordsCollection Table;
  struct TCompareCase {
    std::string A, B;
    int Result;
  };
  // Length decides only when one text is a prefix of the other: BEGIN comes before BEGINS, yet
  // BEGINS comes before the shorter END because B is below E. Byte 0x82 is 130 and so above z at
  // 122; compared as a signed char it would be negative and sort first.
  const std::vector<TCompareCase> Cases = {
      {"BEGIN", "BEGIN", 0}, {"BEGIN", "BEGINS", -1}, {"BEGINS", "END", -1},
      {"Z", "a", -1},        {"\x82", "z", 1},        {"END", "BEGIN", 1},
      {"", "A", -1},
  };
  for (const TCompareCase& C : Cases) EXPECT_EQ(Table.Compare(C.A, C.B), C.Result) << C.A << " " << C.B;
  EXPECT_EQ(Table.Limit(), 100);
}

TEST(KeyWordsTable, InsertSortsAndDropsDuplicates) {
  TKeyWordsCollection Table;
  for (const char* Name : {"END", "BEGIN", "begin", "BEGINS", "END"})
    Table.Insert(std::make_unique<TKeyWordItem>(Name));
  EXPECT_EQ(Names(Table), (std::vector<std::string>{"BEGIN", "BEGINS", "END", "begin"}));
  int Index = -1;
  EXPECT_TRUE(Table.Search("BEGINS", Index));
  EXPECT_EQ(Index, 1);
  // A failed search still sets Index, to the place where the name would be inserted: C belongs
  // after BEGIN and BEGINS, at 2, where END now stands.
  EXPECT_FALSE(Table.Search("C", Index));
  EXPECT_EQ(Index, 2);
}

TEST(CollectKeyWords, CandidatesAndOrder) {
  struct TCase {
    std::string Grammar;
    std::vector<std::string> KeyWords;
  };
  // What counts is a first character in A..Z, quoted or not: 'Begin' is taken, while 'begin', '1',
  // '_A' and '\x8E' are passed over. Rules that the first rule never references are searched too,
  // which is how Z is found in u.
  const std::vector<TCase> Cases = {
      {"s = a b . a = x . b = y .", {}},
      {"s = 'Y' 'X' 'ABC' .", {"ABC", "X", "Y"}},
      {"s = BEGIN B .", {"B", "BEGIN"}},                 // equal names only are kept out
      {"s = B BEGIN .", {"B", "BEGIN"}},
      {"s = 'DOWNTO' | 'TO' .", {"DOWNTO", "TO"}},
      {"s = 'Begin' 'begin' '1' '_A' '\x8E' .", {"Begin"}},
      {"s = [ IF ] { THEN | ELSE } IF .", {"ELSE", "IF", "THEN"}},
      {"Expr = x .", {"Expr"}},                          // a capital rule name is a candidate
      {"s = t . t = [ U | V ] W . u = Z .", {"U", "V", "W", "Z"}},
      // Eight equal first bytes, then the rest decides; a shorter name before its longer;
      // bytes as unsigned.
      {"s = 'ABCDEFGHZ' 'ABCDEFGHA' 'ABCDEFGH' 'B' 'A\xFF' 'AZ' .",
       {"ABCDEFGH", "ABCDEFGHA", "ABCDEFGHZ", "AZ", "A\xFF", "B"}},
  };
  for (const TCase& C : Cases) EXPECT_EQ(KeyWordsOf(C.Grammar), C.KeyWords) << C.Grammar;
}

// A table that holds key words already gets the new ones in their places, each once.
TEST(CollectKeyWords, IntoATableThatHoldsItems) {
  TGrammarFixture Window("s = 'M' Q 'A' M .");
  BuildTree(Window);
  ASSERT_FALSE(GenError) << GenErrorMsg;
  // M is in the table beforehand and twice in the grammar, and must still appear once; ZZ occurs
  // only in the table and must survive.
  Window.KeyWordsList->Insert(std::make_unique<TKeyWordItem>("M"));
  Window.KeyWordsList->Insert(std::make_unique<TKeyWordItem>("ZZ"));
  CollectKeyWords(RuleList, *Window.KeyWordsList);
  EXPECT_EQ(Names(*Window.KeyWordsList), (std::vector<std::string>{"A", "M", "Q", "ZZ"}));
  // Collecting the same tree a second time must leave the table unchanged.
  CollectKeyWords(RuleList, *Window.KeyWordsList);
  EXPECT_EQ(Names(*Window.KeyWordsList), (std::vector<std::string>{"A", "M", "Q", "ZZ"}));
}

TEST(CollectKeyWords, LongChainsAndManyAlternatives) {
  std::string Grammar = "s = ";
  std::vector<std::string> Expected;
  // Writes 26 * 26 = 676 alternatives from Zz down to Aa, the reverse of the table's order. Only
  // the last, Aa, is followed by a blank instead of a bar, so that the repetition of Q continues
  // its sequence.
  for (char A = 'Z'; A >= 'A'; --A) {
    for (char B = 'z'; B >= 'a'; --B) {
      Grammar += std::string{A, B} + (A == 'A' && B == 'a' ? " " : " | ");
      Expected.push_back(std::string{A, B});
    }
  }
  Grammar += "{ Q } .";
  Expected.push_back("Q");
  // std::string also orders a prefix first, so Q lands between Pz and Qa, as in the table.
  std::sort(Expected.begin(), Expected.end());
  EXPECT_EQ(KeyWordsOf(Grammar), Expected);
}

struct TNameCase {
  std::string Text;
  std::string Name;
  std::string Error;
};

TEST(SymbolName, LooksUpPunctuationByEqualText) {
  TPonctCollection Table;
  // The longer := is inserted before its prefix :, so looking up ":" must pass over an entry that
  // merely begins with it.
  Table.Insert(std::make_unique<TPonctItem>(":=", "Affecte"));
  Table.Insert(std::make_unique<TPonctItem>(":", "DeuxPoints"));
  Table.Insert(std::make_unique<TPonctItem>(";", "PointVirgule"));
  Table.Insert(std::make_unique<TPonctItem>(";", "Second"));
  const std::vector<TNameCase> Cases = {
      {":", "DeuxPoints", ""},
      {":=", "Affecte", ""},
      {";", "PointVirgule", ""},                 // the first of two definitions
      {"=", "=", "Undefined ponctuation: ="},
      {"1", "1", "Undefined ponctuation: 1"},
      {";;", ";;", "Undefined ponctuation: ;;"},
      {"LIRE", "LIRE", ""},
      {"begin", "begin", ""},
      {"_x", "_x", ""},                          // "_" begins no punctuation
  };
  for (const TNameCase& C : Cases) {
    // The error state is global; without clearing it, the message from an undefined symbol would
    // still be there when a later case expects none.
    ClearGenError();
    EXPECT_EQ(SymbolName(Table, C.Text, nullptr), C.Name) << C.Text;
    EXPECT_EQ(GenError ? GenErrorMsg : "", C.Error) << C.Text;
  }
}

// Punctuation begins with a character of 32..64, 91..94 or 123..126: each side of each
// boundary, so that "^" is looked up as punctuation and "_" or "A" read as names.
TEST(SymbolName, PunctuationCharactersUpToEachBoundary) {
  const struct {
    unsigned char Code;
    bool Ponct;
  } Cases[] = {{31, false},  {32, true},  {64, true},   {65, false}, {90, false}, {91, true},
               {94, true},   {95, false}, {122, false}, {123, true}, {126, true}, {127, false}};
  for (const auto& C : Cases) {
    const std::string Text(1, static_cast<char>(C.Code));
    EXPECT_EQ(IsPonctChar(Text[0]), C.Ponct) << "code " << unsigned(C.Code);
    TPonctCollection Table;
    // The text is defined as Signe even when it is no punctuation, so the result shows whether the
    // table was consulted: code 64 gives Signe, code 65 gives back "A" despite its entry.
    Table.Insert(std::make_unique<TPonctItem>(Text, "Signe"));
    ClearGenError();
    EXPECT_EQ(SymbolName(Table, Text, nullptr), C.Ponct ? "Signe" : Text) << "code " << unsigned(C.Code);
  }
}

TEST(SymbolName, OnlyALongerSymbolDefinedIsUndefined) {
  TGrammarFixture Window("':' = DeuxPoints .\r\ns = x .");
  BuildTree(Window);
  EXPECT_EQ(SymbolName(":", nullptr), "DeuxPoints");
  EXPECT_EQ(SymbolName(":=", RuleList->Child), ":=");
  EXPECT_EQ(GenErrorMsg, "Undefined ponctuation: :=");
  EXPECT_EQ(GenErrorPos, (TSourcePos{2, 5}));               // the node handed in
  // Clears the first error so that the next position checked belongs to the look-up of "?". The
  // second line has seven characters, hence column 8 for the end of the text.
  ClearGenError();
  SymbolName("?", nullptr);
  EXPECT_EQ(GenErrorPos, (TSourcePos{2, 8}));               // no node: the end of the text
}

}  // namespace
