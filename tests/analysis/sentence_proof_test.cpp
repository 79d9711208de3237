// The input a sentence proof runs on: its symbols where the tokenizer would read them in
// their text written one blank apart.
#include "analysis/sentence_proof.h"

#include <gtest/gtest.h>

#include "analysis/grammar_model.h"

namespace {

TEST(SentenceProof, SymbolsStandWhereTheirTextPutsThem) {
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", "':=' = Affecte .\r\ns = 'BEGIN' ':=' 'X' 'End' .\r\n", 0, false, Model));
  const TTokenTable Table(Model, {});
  const std::vector<std::string> Texts[] = {{"BEGIN"}, {"X", ":="}, {"BEGIN", ":=", "X", "End", "X"}};
  for (const std::vector<std::string>& Words : Texts) {
    std::string Text;
    for (const std::string& W : Words) Text += (Text.empty() ? "" : " ") + W;
    TTokenized Read;
    Tokenize(Table, Text, Read);
    ASSERT_EQ(Read.Symbols.size(), Words.size()) << Text;
    std::vector<int> Symbols;
    for (const TInputSymbol& S : Read.Symbols) Symbols.push_back(S.Symbol);
    const TTokenized Made = InputOfSymbols(Table, Symbols);
    ASSERT_EQ(Made.Symbols.size(), Words.size()) << Text;
    for (size_t I = 0; I < Words.size(); ++I) {
      const TInputSymbol &M = Made.Symbols[I], &R = Read.Symbols[I];
      EXPECT_EQ(M.Symbol, R.Symbol) << Text << " " << I;
      EXPECT_EQ(M.Text, R.Text) << Text << " " << I;
      EXPECT_EQ(M.Where.Line, R.Where.Line) << Text << " " << I;
      EXPECT_EQ(M.Where.Col, R.Where.Col) << Text << " " << I;
      EXPECT_EQ(M.Offset, R.Offset) << Text << " " << I;
      EXPECT_EQ(M.Length, R.Length) << Text << " " << I;
    }
  }
}

}  // namespace
