// The frame around the rule procedures: the declaration of TSymbole, the lines between
// the stubs and the first block, the footer, and a grammar without any rule.
#include <gtest/gtest.h>

#include "tests/grammar/generated_code.h"

namespace {

// As many blanks as stand before SymbInconnu in "     TSymbole  = (SymbInconnu,", so that the
// names line up beneath it.
const std::string Enum(19, ' ');

// Up to N lines, starting at the first one equal to First. Fewer come back when the output ends
// sooner, and none when First is missing, so a comparison with the expected lines fails without
// reading past the end.
std::vector<std::string> LinesFrom(const TGenerated& G, const std::string& First, std::size_t N) {
  for (std::size_t I = 0; I < G.Lines.size(); ++I) {
    if (G.Lines[I] == First) {
      return {G.Lines.begin() + static_cast<std::ptrdiff_t>(I),
              G.Lines.begin() + static_cast<std::ptrdiff_t>(std::min(I + N, G.Lines.size()))};
    }
  }
  return {};
}

struct TEnumCase {
  const char* Grammar;
  std::vector<std::string> Names;      // between SymbInconnu and SymbFin
};

// Punctuation names come in the order of their definitions, then the key words in byte order, each
// once: BEGIN precedes Begin because 'E' is less than 'e'. Terminals that begin with a small
// letter (x, y, begin) are not declared.
TEST(OutputFrame, SymbolTypeDeclaresPunctuationThenKeyWords) {
  const TEnumCase Cases[] = {
      {"s = 'x' t . t = 'y' .", {}},
      {"':' = A . s = 'A' ':' .", {"A", "A"}},  // a clash is declared twice
      {"';' = PointVirgule . '+' = Plus . s = 'Y' 'X' 'ABC' '+' ';' .",
       {"PointVirgule", "Plus", "ABC", "X", "Y"}},
      {"s = 'BEGIN' 'B' 'EG' 'Begin' 'begin' .", {"B", "BEGIN", "Begin", "EG"}},
      {"s = 'DOWNTO' 'TO' 'A' 'A' .", {"A", "DOWNTO", "TO"}},
  };
  for (const TEnumCase& Case : Cases) {
    TGenerated G = GenerateFrom(Case.Grammar);
    EXPECT_FALSE(G.Error) << Case.Grammar << ": " << G.Message;
    // The whole declaration is compared, so a name too many or too few shifts the closing lines
    // and fails.
    std::vector<std::string> Expected = {"type TString80 = String[80];",
                                         "     TSymbole  = (SymbInconnu,"};
    for (const std::string& Name : Case.Names) Expected.push_back(Enum + "Symb" + Name + ",");
    Expected.push_back(Enum + "SymbFin);");
    Expected.push_back("var TypeSymbole : TSymbole;");
    EXPECT_EQ(LinesFrom(G, Expected[0], Expected.size()), Expected) << Case.Grammar;
  }
}

TEST(OutputFrame, FirstBlockWithoutProceduresFollowsTheStubsDirectly) {
  TGenerated Program = GenerateFrom("s = 'A' .", 0);
  EXPECT_EQ(LinesFrom(Program, "procedure AfficheErreur(PErreur : string);", 5),
            (std::vector<std::string>{"procedure AfficheErreur(PErreur : string);", "begin",
                                      "end;", "  begin {Traites}", "  LisSymbole;"}));
  TGenerated Unit = GenerateFrom("s = 'A' .", 1);
  EXPECT_EQ(LinesFrom(Unit, "procedure AfficheErreur(PErreur : string);", 6),
            (std::vector<std::string>{"procedure AfficheErreur(PErreur : string);", "begin",
                                      "end;", "", "procedure Interprete;", "  begin {Traites}"}));
  // The unit's footer is the blank line, "Begin" and "End." after the block.
  EXPECT_EQ(std::vector<std::string>(Unit.Lines.end() - 4, Unit.Lines.end()),
            (std::vector<std::string>{"  end; {Traites}", "", "Begin", "End."}));
}

// No rule x exists, so writing fails inside the block. The block is still closed, but the "Begin"
// and "End." that finish a unit are absent.
TEST(OutputFrame, ErrorWhileWritingLeavesOutTheFooter) {
  TGenerated G = GenerateFrom("s = 'A' x .", 1);
  EXPECT_EQ(G.Message, "SubRule x not found");
  EXPECT_EQ(G.Lines.back(), "  end; {Traites}");
}

// Without a rule the header is written whole, then the error: no footer.
TEST(OutputFrame, GrammarWithoutRulesWritesTheHeaderOnly) {
  // Such grammars parse without error, hence no TreeError; it is the generation that reports the
  // missing rule, in both styles.
  for (int Style : {0, 1}) {
    for (const char* Grammar : {"", "@ nothing @", "';' = PointVirgule ."}) {
      TGenerated G = GenerateFrom(WithCrLf(Grammar), Style);
      EXPECT_FALSE(G.TreeError) << Grammar;
      EXPECT_EQ(G.Message, "No rule to generate") << Grammar;
      EXPECT_EQ(G.Lines.back(), Style == 0 ? "end;" : "procedure Interprete;") << Grammar;
    }
  }
  TGenerated G = GenerateFrom(WithCrLf("';' = PointVirgule .\n"));
  EXPECT_EQ(G.Where, (TSourcePos{2, 1}));  // the end of the text
  // The punctuation is declared in the header even though no rule uses it.
  EXPECT_NE(G.Text.find(Enum + "SymbPointVirgule,\r\n"), std::string::npos);
}

// 300 characters are more than the 255 a classic Pascal short string can hold, so a cut at that
// length would show.
TEST(OutputFrame, LongNameIsWrittenWhole) {
  std::string Name(300, 'N');
  EXPECT_EQ(GenerateFrom("s = 'A' .", 0, Name).Lines.front(), "Program " + Name + ";");
  EXPECT_EQ(GenerateFrom("s = 'A' .", 1, Name).Lines.front(), "Unit " + Name + ";");
}

}  // namespace
