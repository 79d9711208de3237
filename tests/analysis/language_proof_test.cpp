// The Earley recogniser, the sentence enumerator and the sampler on grammars the LL(1)
// parser cannot run (left recursion, ambiguity, parts that match nothing), and the
// comparison of two grammars' languages that proves a rewrite.
#include <gtest/gtest.h>

#include <sstream>

#include "analysis/earley_recogniser.h"
#include "analysis/language_proof.h"
#include "analysis/plain_grammar.h"
#include "analysis/sentence_enumerator.h"
#include "analysis/sentence_sampler.h"

namespace {

TGrammarModel Model(const std::string& Text) {
  TGrammarModel M;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, M));
  return M;
}

// The sentence of blank-separated terminal texts, numbered in Alphabet.
TSentence Words(TAlphabet& Alphabet, const std::string& Text) {
  std::istringstream In(Text);
  TSentence S;
  for (std::string W; In >> W;) S.push_back(Alphabet.Number(W));
  return S;
}

struct TRecogniserCase {
  const char* Grammar;
  const char* Sentence;
  bool Accepted;
};

TEST(EarleyRecogniser, AcceptsExactlyTheLanguage) {
  const TRecogniserCase Cases[] = {
      // left recursion, left and right
      {"e = e '+' t | t . t = t '*' N | N .", "N + N * N + N", true},
      {"e = e '+' t | t . t = t '*' N | N .", "N + + N", false},
      {"e = e '+' t | t . t = t '*' N | N .", "N +", false},
      // indirect left recursion
      {"a = b X | Y . b = a Z | W .", "Y Z X Z X", true},
      {"a = b X | Y . b = a Z | W .", "W X Z X", true},
      {"a = b X | Y . b = a Z | W .", "Y Z", false},
      // ambiguous: s = s s | A
      {"s = s s | A .", "A A A A A", true},
      {"s = s s | A .", "", false},
      // options and repetitions match nothing; nested nullable chains
      {"s = [ A ] { B } c . c = [ C ] .", "", true},
      {"s = [ A ] { B } c . c = [ C ] .", "A B B C", true},
      {"s = [ A ] { B } c . c = [ C ] .", "B A", false},
      {"s = x x x 'q' . x = [ y ] . y = { Z } .", "Z q", true},
      {"s = x x x 'q' . x = [ y ] . y = { Z } .", "Z Z Z Z q", true},
      // alternatives inside a repetition, each way going round
      {"s = { A B | C } D .", "C A B C D", true},
      {"s = { A B | C } D .", "A C B D", false},
      // an undefined rule derives nothing; only the first definition counts
      {"s = A | u B .", "B", false},
      {"s = A . s = B .", "B", false},
      {"s = A . s = B .", "A", true},
  };
  for (const TRecogniserCase& C : Cases) {
    TAlphabet Alphabet;
    TPlainGrammar G;
    BuildPlainGrammar(Model(C.Grammar), Alphabet, G);
    EXPECT_EQ(Recognises(G, Words(Alphabet, C.Sentence)), C.Accepted) << C.Grammar << " on \"" << C.Sentence << "\"";
  }
}

std::string Joined(const TAlphabet& Alphabet, const std::set<TSentence>& All) {
  std::string Text;
  for (const TSentence& S : All) {
    Text += "[";
    for (size_t I = 0; I < S.size(); ++I) Text += (I ? " " : "") + Alphabet.Text(S[I]);
    Text += "]";
  }
  return Text;
}

TEST(SentenceEnumerator, GivesEverySentenceUpToTheLength) {
  struct TCase {
    const char* Grammar;
    int Length;
    const char* Sentences;             // in the order of the terminal numbers
  } Cases[] = {
      {"s = A s B | C .", 7, "[A A A C B B B][A A C B B][A C B][C]"},
      {"s = [ A ] { B } .", 2, "[][A][A B][B][B B]"},
      {"e = e '+' N | N .", 5, "[N][N + N][N + N + N]"},
      {"s = A | u . u = u B .", 4, "[A]"},
      {"s = x x . x = [ A ] .", 3, "[][A][A A]"},
  };
  for (const auto& C : Cases) {
    TAlphabet Alphabet;
    TPlainGrammar G;
    BuildPlainGrammar(Model(C.Grammar), Alphabet, G);
    std::set<TSentence> All;
    ASSERT_EQ(AllSentences(G, C.Length, 1000, All), C.Length) << C.Grammar;
    EXPECT_EQ(Joined(Alphabet, All), C.Sentences) << C.Grammar;
    for (const TSentence& S : All) EXPECT_TRUE(Recognises(G, S)) << C.Grammar;
  }
}

// Three terminals in any order: 3^n sentences of length n. 3^5 = 243 fit a cap of 243;
// with one less, length 5 does not, and all of length 4 and less are given.
TEST(SentenceEnumerator, StopsJustPastItsCap) {
  TAlphabet Alphabet;
  TPlainGrammar G;
  BuildPlainGrammar(Model("s = { A | B | C } ."), Alphabet, G);
  std::set<TSentence> All;
  EXPECT_EQ(AllSentences(G, 5, 243, All), 5);
  EXPECT_EQ(All.size(), 1u + 3 + 9 + 27 + 81 + 243);
  EXPECT_EQ(AllSentences(G, 5, 242, All), 4);
  EXPECT_EQ(All.size(), 1u + 3 + 9 + 27 + 81);
}

TEST(SentenceSampler, DrawsSentencesOfTheLanguageOfTheLengthAsked) {
  for (const char* Text : {"e = e '+' t | t . t = t '*' f | f . f = N | '(' e ')' .",
                           "s = s s s | A | [ B ] .", "s = { A | B s C } D .",
                           // a chain that grows one step at a time, and mostly does
                           "s = A s | A ."}) {
    TAlphabet Alphabet;
    TPlainGrammar G;
    BuildPlainGrammar(Model(Text), Alphabet, G);
    TSentenceSampler Sampler(G, 7);
    size_t Long = 0;
    for (int I = 0; I < 200; ++I) {
      TSentence S;
      ASSERT_TRUE(Sampler.Sample(9, 30, S)) << Text;
      EXPECT_TRUE(Recognises(G, S)) << Text;
      Long += S.size() >= 9;
    }
    EXPECT_GT(Long, 40u) << Text;  // at least one in five
  }
  TAlphabet Alphabet;
  TPlainGrammar G;
  BuildPlainGrammar(Model("s = s A ."), Alphabet, G);
  TSentence S;
  EXPECT_FALSE(TSentenceSampler(G, 1).Sample(1, 5, S));
}

TEST(LanguageProof, TellsSameLanguagesFromDifferentOnes) {
  struct TCase {
    const char* Before;
    const char* After;
    bool Same;
    bool Sampled;                      // when Same: random longer sentences were checked
  } Cases[] = {
      {"e = e '+' t | t . t = N .", "e = t { '+' t } . t = N .", true, true},
      // no sentence longer than the enumerated ones: none to sample
      {"x = A B | A C .", "x = A y . y = B | C .", true, false},
      {"x = A B | A C .", "x = A y . y = B | C | D .", false, false},
      // differs only past the enumerated length: the samples find it
      {"s = { A } .", "s = { A } | A A A A A A A A A A A A A A B .", false, false},
      {"s = { A } B .", "s = { A } .", false, false},
  };
  for (const TCase& C : Cases) {
    const TLanguageComparison R = CompareLanguages(Model(C.Before), Model(C.After), TLanguageBounds{});
    EXPECT_EQ(R.Same, C.Same) << C.Before << " / " << C.After << ": " << R.Difference;
    EXPECT_EQ(R.Length, 8) << C.Before;
    if (C.Same) {
      EXPECT_EQ(R.Sampled > 0, C.Sampled) << C.Before;
      EXPECT_LE(R.Sampled, 2 * TLanguageBounds{}.Samples) << C.Before;  // at most Samples of each side
    }
  }
}

}  // namespace
