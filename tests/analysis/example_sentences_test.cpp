// The shortest sentences: in order of length, each accepted by the run, none for a grammar
// that does not generate, and a search that ends on a grammar with no finite sentence.
#include "analysis/example_sentences.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Sentences(const char* Grammar, int Count) {
  TGrammarModel Model;
  EXPECT_TRUE(BuildModel("T.GRM", Grammar, 0, false, Model));
  auto G = MakeTryGrammar(Model, {});
  std::vector<std::string> Found = ExampleSentences(*G, Count);
  for (const std::string& S : Found) {
    TTryResult R;
    EXPECT_TRUE(TryRun(*G, S, {}, R));
    EXPECT_EQ(R.Outcome, TTryOutcome::Accepted) << S;
  }
  return Found;
}

using TList = std::vector<std::string>;

TEST(ExampleSentences, ShortestFirstThroughTheParsersDecisions) {
  // the option's first test passes; the identifier is no key word
  EXPECT_EQ(Sentences("';' = PV .\r\ns = [ 'X' ] IDENT { ',' NUMBER } ';' .\r\n',' = V .\r\n", 4),
            (TList{"y ;", "X y ;", "y , 1 ;", "X y , 1 ;"}));
  // only what the generated code accepts: the leading terminal of t's first alternative
  EXPECT_EQ(Sentences("s = t | 'B' .\r\nt = 'A' | 'C' .\r\n", 5), (TList{"A", "B"}));
  // strings and numbers as samples
  EXPECT_EQ(Sentences("s = STRING NUM .\r\n", 3), (TList{"'x' 1"}));
  EXPECT_TRUE(Sentences("s = t .\r\n", 3).empty());          // no generation, no sentence
  EXPECT_TRUE(Sentences("s = 'A' s .\r\n", 3).empty());      // no finite sentence
}

// Twelve key words, each with an option of four after it: the prefixes before the first
// sentence are far more than a search may try, the parser's states are few.
TEST(ExampleSentences, ALongSentenceBehindManyOptionsIsFound) {
  std::string Grammar = "s =";
  std::string Shortest;
  for (char K = 'A'; K <= 'L'; ++K) {
    Grammar += std::string(" K") + K + " [ 'P' | 'Q' | 'R' | 'T' ]";
    Shortest += std::string(Shortest.empty() ? "" : " ") + "K" + K;
  }
  Grammar += " .\r\n";
  const TList Found = Sentences(Grammar.c_str(), 3);
  ASSERT_EQ(Found.size(), 3u);
  EXPECT_EQ(Found[0], Shortest);
  EXPECT_EQ(Found[1], "KA P" + Shortest.substr(2));
  EXPECT_EQ(Found[2], "KA Q" + Shortest.substr(2));
}

// The search tries inputs of up to 64 symbols: past 63 symbols and an option, both
// sentences are found; past 64, the longer one is not, and the search says so unless that
// one was all that was asked for.
TEST(ExampleSentences, TheLongestInputTriedHas64Symbols) {
  for (const size_t Length : {size_t{63}, size_t{64}}) {
    std::string Grammar = "s =", Sentence;
    for (size_t I = 0; I < Length; ++I) {
      Grammar += " A";
      Sentence += I == 0 ? "A" : " A";
    }
    Grammar += " [ B ] .\r\n";
    TGrammarModel Model;
    ASSERT_TRUE(BuildModel("T.GRM", Grammar, 0, false, Model));
    auto G = MakeTryGrammar(Model, {});
    TExampleSearch Found;
    ASSERT_TRUE(SearchExamples(*G, 2, Found));
    const TList Expected = Length == 63 ? TList{Sentence, Sentence + " B"} : TList{Sentence};
    EXPECT_EQ(Found.Sentences, Expected) << Length;
    EXPECT_EQ(BoundedSearchText(Found, 2).empty(), Length == 63) << Length;
    EXPECT_EQ(BoundedSearchText(Found, 1), "") << Length;  // all that was asked for
  }
}

}  // namespace
