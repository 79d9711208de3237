// The shortest sentences: in order of length, each accepted by the run, none for a grammar
// that does not generate, and a search that ends on a grammar with no finite sentence.
#include "analysis/example_sentences.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// The search on the grammar; each sentence found is checked by a run of its own.
TExampleSearch Search(const std::string& Grammar, int Count) {
  TGrammarModel Model;
  EXPECT_TRUE(BuildModel("T.GRM", Grammar, 0, false, Model));
  auto G = MakeTryGrammar(Model, {});
  TExampleSearch Found;
  EXPECT_TRUE(SearchExamples(*G, Count, Found));
  for (const std::string& S : Found.Sentences) {
    TTryResult R;
    EXPECT_TRUE(TryRun(*G, S, {}, R));
    EXPECT_EQ(R.Outcome, TTryOutcome::Accepted) << S;
  }
  return Found;
}

std::vector<std::string> Sentences(const std::string& Grammar, int Count) {
  return Search(Grammar, Count).Sentences;
}

// Alternatives Prefix0 Suffix | Prefix1 Suffix | ... of Count.
std::string Alternatives(const std::string& Prefix, int Count, const std::string& Suffix = "") {
  std::string Text;
  for (int I = 0; I < Count; ++I) Text += (I == 0 ? "'" : " | '") + Prefix + std::to_string(I) + "'" + Suffix;
  return Text;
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

// A rule of thousands of key words read at every step: after each of them the code leaves
// the rule for the same test, so the inputs that differ in those words reach one state,
// which is run once, and only the first Count of them go on. Every sentence asked for is
// found, in the order of length and then of the parser's tests, the bound far away.
TEST(ExampleSentences, DecisionsOfThousandsOfKeyWordsGiveEverySentenceAskedFor) {
  const std::string Words = "b = " + Alternatives("K", 3000) + " .\r\n";
  struct {
    const char* Start;
    int Count;
    TList First, Last;                 // the first sentences and the last
  } Cases[] = {
      {"s = b { b } 'E' .\r\n", 10, {"K0 E", "K1 E"}, {"K9 E"}},
      {"s = b { b } 'E' .\r\n", 1000, {"K0 E", "K1 E"}, {"K998 E", "K999 E"}},
      {"s = b b [ 'F' ] 'E' .\r\n", 12, {"K0 K0 E", "K0 K1 E"}, {"K0 K10 E", "K0 K11 E"}},
      {"s = { b } 'E' .\r\n", 3002, {"E", "K0 E"}, {"K2999 E", "K0 K0 E"}},
  };
  for (const auto& Case : Cases) {
    const TExampleSearch Found = Search(Case.Start + Words, Case.Count);
    ASSERT_EQ(Found.Sentences.size(), static_cast<size_t>(Case.Count)) << Case.Start << Case.Count;
    EXPECT_FALSE(Found.GaveUp) << Case.Start << Case.Count;
    EXPECT_EQ(BoundedSearchText(Found, Case.Count), "") << Case.Start << Case.Count;
    EXPECT_TRUE(std::equal(Case.First.begin(), Case.First.end(), Found.Sentences.begin())) << Case.Start;
    EXPECT_TRUE(std::equal(Case.Last.rbegin(), Case.Last.rend(), Found.Sentences.rbegin())) << Case.Start;
  }
}

// The search's bounds: inputs of 64 symbols at most, so a sentence of 64 is found and one
// of 65 is not; and the work of the runs of its states, which a recursion through any of
// a hundred key words reaches (each input leaves another stack of calls, so no two inputs
// share a state). Each stop says how many were found and how many inputs were tried.
TEST(ExampleSentences, TheSearchsBoundsAreSaid) {
  auto Chain = [](int Length) {
    std::string Text = "s = 'B' |";
    for (int I = 0; I < Length; ++I) Text += " 'A'";
    return Text + " .\r\n";
  };
  TExampleSearch Found = Search(Chain(64), 2);
  EXPECT_EQ(Found.Sentences.size(), 2u);
  EXPECT_EQ(BoundedSearchText(Found, 2), "");
  Found = Search(Chain(65), 2);
  EXPECT_EQ(Found.Sentences, TList{"B"});
  EXPECT_EQ(BoundedSearchText(Found, 2),
            "1 of the 2 sentences asked for found before the search reached its bound (66 inputs of "
            "up to 64 symbols tried); there may be more");
  EXPECT_EQ(BoundedSearchText(Found, 1), "");  // as many as asked for

  Found = Search("s = a .\r\na = " + Alternatives("X", 120, " a 'Y'") + " | 'E' .\r\n", 100);
  ASSERT_TRUE(Found.GaveUp);
  ASSERT_GT(Found.Sentences.size(), 2u);
  ASSERT_LT(Found.Sentences.size(), 100u);
  EXPECT_EQ(Found.Sentences[0], "E");
  for (size_t I = 1; I < Found.Sentences.size(); ++I) {
    EXPECT_EQ(Found.Sentences[I], "X" + std::to_string(I - 1) + " E Y");
  }
  EXPECT_EQ(BoundedSearchText(Found, 100),
            std::to_string(Found.Sentences.size()) + " of the 100 sentences asked for found before the search "
            "reached its bound (" + std::to_string(Found.Tried) + " inputs of up to 64 symbols tried); there may be more");

  // symbols written alike: NAME (written x, read as IDENT) is not tried, so all 20,000 are
  // found; past 40,000 the texts judged reach their bound while the longer inputs are made
  const std::string Alike = "s = { a } 'E' .\r\na = NAME | IDENT | A | B | C .\r\n";
  Found = Search(Alike, 20000);
  EXPECT_FALSE(Found.GaveUp);
  EXPECT_EQ(Found.Sentences.size(), 20000u);
  Found = Search(Alike, 50000);
  ASSERT_TRUE(Found.GaveUp);
  ASSERT_EQ(Found.Sentences.size(), 40000u);
  EXPECT_EQ(BoundedSearchText(Found, 50000),
            "40000 of the 50000 sentences asked for found before the search reached its bound (" +
            std::to_string(Found.Tried) + " inputs of up to 64 symbols tried); there may be more");
}

// Where the code cuts sequences (the terminals '}' and ']'), each accepted input is proved
// a sentence by a walk of the grammar's derivations; all the proofs of a search share one
// bound of steps (before, each had its own, and this grammar took minutes): the search
// ends there with what it found and says so.
TEST(ExampleSentences, TheProofsOfASearchShareTheirBound) {
  const TExampleSearch Found = Search(
      "';' = PointVirgule .\r\n']' = CrochetD .\r\n'}' = AccoladeD .\r\ns = [ '}' [ IDENT ] ] ';' 'B' | rd .\r\n"
      "ra = { IDENT 'B' | '}' rd } [ rd 'B' | rd { '}' 'B' IDENT | '}' 'A' } { rd '}' | rd IDENT } ] .\r\n"
      "rb = [ IDENT | IDENT ] [ 'A' | rc '}' ] | 'B' IDENT .\r\nrc = rd 'A' | { '}' | '}' 'A' | '}' } .\r\n"
      "rd = ra { 'B' IDENT | ';' } | ra ';' .\r\n", 10);
  ASSERT_FALSE(Found.Sentences.empty());
  EXPECT_EQ(Found.Sentences[0], "x B");
  EXPECT_TRUE(Found.GaveUp);
  EXPECT_NE(BoundedSearchText(Found, 10), "");
}

// Symbols written alike (two identifier classes both as x; a number as 1 beside the key
// word 1): inputs of one text reach one state and go on to the same texts, so only the
// first of them takes room among the state's Count. Before, the copies took that room and
// the search ended with fewer sentences than asked for and no word of a bound.
TEST(ExampleSentences, InputsWrittenAlikeTakeNoRoomFromOthers) {
  EXPECT_EQ(Sentences("s = a { a } 'E' .\r\na = NAME | IDENT .\r\n", 5),
            (TList{"x E", "x x E", "x x x E", "x x x x E", "x x x x x E"}));
  EXPECT_EQ(Sentences("'1' = Un .\r\n'1+' = UnPlus .\r\n'.' = Point .\r\ns = { NUMBER | '1' | '1+' } '.' .\r\n", 10),
            (TList{".", "1 .", "1+ .", "1 1 .", "1 1+ .", "1+ 1 .", "1+ 1+ .", "1 1 1 .", "1 1 1+ .", "1 1+ 1 ."}));
  // NAME is written x, which reads as IDENT: the inputs of NAME took the places of IDENT's
  // at the states after them, and the search ended with 9 of 10, a longer one too early
  EXPECT_EQ(Sentences("';' = PointVirgule .\r\n"
                      "s = [ { NAME | NAME 'A' } NUMBER | rc | { 'A' ';' IDENT | 'A' NAME } [ ra ] { IDENT } ] ra "
                      "[ NUMBER rb 'A' | ';' ra ] .\r\n"
                      "ra = 'A' rc | 'A' 'B' | 'B' .\r\nrb = IDENT 'A' | rc IDENT .\r\nrc = NAME NUMBER .\r\n", 10),
            (TList{"B", "B ; B", "A ; x B B", "B 1 x A A", "A ; x B x B", "A ; x B x x B", "A ; x B B ; B",
                   "A ; x A ; x B B", "A ; x B x x x B", "A ; x B x B ; B"}));
}

}  // namespace
