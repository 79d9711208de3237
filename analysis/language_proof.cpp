// Short sentences enumerated on both sides, long ones sampled from each and recognised
// by the other.
#include "analysis/language_proof.h"

#include <algorithm>
#include <set>

#include "analysis/earley_recogniser.h"
#include "analysis/plain_grammar.h"
#include "analysis/sentence_enumerator.h"
#include "analysis/sentence_sampler.h"

namespace {

std::string SentenceText(const TAlphabet& Alphabet, const TSentence& S) {
  if (S.empty()) return "the empty sentence";
  std::string Text;
  for (int T : S) Text += (Text.empty() ? "" : " ") + Alphabet.Text(T);
  return "\"" + Text + "\"";
}

// Both sides' sentences up to the longest length that both enumerate within the cap;
// false when even length 0 does not fit.
bool Enumerate(const TPlainGrammar& A, const TPlainGrammar& B, const TLanguageBounds& Bounds,
               int& Length, std::set<TSentence>& OfA, std::set<TSentence>& OfB) {
  Length = std::min(AllSentences(A, Bounds.Length, Bounds.Cap, OfA), AllSentences(B, Bounds.Length, Bounds.Cap, OfB));
  for (std::set<TSentence>* Of : {&OfA, &OfB}) {
    std::erase_if(*Of, [&](const TSentence& S) { return static_cast<int>(S.size()) > Length; });
  }
  return Length >= 0;
}

// A sample of From's longer sentences that To rejects, or false.
bool Rejected(const TPlainGrammar& From, const TPlainGrammar& To, const TLanguageBounds& Bounds,
              int Longer, uint32_t Seed, TSentence& Found, size_t& Sampled) {
  TSentenceSampler Sampler(From, Seed);
  TSentence S;
  for (size_t Tries = 0; Tries < 4 * Bounds.Samples && Sampled < Bounds.Samples; ++Tries) {
    if (!Sampler.Sample(Longer, Bounds.SampleMax, S)) return false;
    // Past twice the greatest target a sentence came from endings that derive much: the
    // recogniser's cost grows with the cube of the length, so such a one is left out.
    if (static_cast<int>(S.size()) < Longer || static_cast<int>(S.size()) > 2 * Bounds.SampleMax) continue;
    ++Sampled;
    if (!Recognises(To, S)) {
      Found = S;
      return true;
    }
  }
  return false;
}

}  // namespace

TLanguageComparison CompareLanguages(const TGrammarModel& A, const TGrammarModel& B,
                                     const TLanguageBounds& Bounds) {
  TLanguageComparison Result;
  TAlphabet Alphabet;
  TPlainGrammar GA, GB;
  BuildPlainGrammar(A, Alphabet, GA);
  BuildPlainGrammar(B, Alphabet, GB);
  std::set<TSentence> OfA, OfB;
  if (!Enumerate(GA, GB, Bounds, Result.Length, OfA, OfB)) {
    Result.Length = -1;
    return Result;
  }
  Result.Sentences = OfA.size();
  for (const TSentence& S : OfA) {
    if (OfB.count(S) == 0) {
      Result.Same = false;
      Result.Difference = SentenceText(Alphabet, S) + " is a sentence before, not after";
      return Result;
    }
  }
  for (const TSentence& S : OfB) {
    if (OfA.count(S) == 0) {
      Result.Same = false;
      Result.Difference = SentenceText(Alphabet, S) + " is a sentence after, not before";
      return Result;
    }
  }
  TSentence Found;
  size_t FromA = 0, FromB = 0;
  if (Rejected(GA, GB, Bounds, Result.Length + 1, Bounds.Seed, Found, FromA)) {
    Result.Same = false;
    Result.Difference = SentenceText(Alphabet, Found) + " is a sentence before, not after";
  } else if (Rejected(GB, GA, Bounds, Result.Length + 1, Bounds.Seed + 1, Found, FromB)) {
    Result.Same = false;
    Result.Difference = SentenceText(Alphabet, Found) + " is a sentence after, not before";
  }
  Result.Sampled = FromA + FromB;
  return Result;
}
