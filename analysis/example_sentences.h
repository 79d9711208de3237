// The shortest sentences of a grammar that its generated parser accepts: found by running
// the parser on growing inputs, so each is accepted through the same decisions as the try
// run, and kept when the grammar derives it too (found from the least length of each rule).
// The Try window's Examples page and veldorc --examples show them; when the parser accepts
// none, the search says why, with the grammar's shortest sentence and the run's verdict.
#pragma once

#include <string>
#include <vector>

#include "analysis/try_run.h"

// What a search for example sentences found.
struct TExampleSearch {
  std::vector<std::string> Sentences;  // accepted, shortest first (by symbols)
  bool HasSentence = false;            // the grammar derives a sentence of symbols
  // When none was accepted but the grammar has sentences: the shortest of them, the try
  // run's message on it and the decision that refused it (nullptr when none is known).
  std::string Rejected;
  std::string RejectedWhy;
  const TGrammarNode* RejectedAt = nullptr;
  bool GaveUp = false;                 // the search ended on its bound, not on the grammar
  size_t Tried = 0;                    // inputs the search made
};

// Up to Count of the shortest sentences of the grammar that its parser accepts, each as
// text: symbols separated by one blank, an identifier class as a name that is no key word,
// a number as 1, a string as 'x'. In the order of length, then in the order in which the
// parser's tests look for their symbols. Fewer when the grammar has fewer or the search
// reaches its bound; none for a grammar error. False only when memory failed.
bool SearchExamples(const TTryGrammar& Grammar, int Count, TExampleSearch& Found) noexcept;
// The sentences of SearchExamples alone.
std::vector<std::string> ExampleSentences(const TTryGrammar& Grammar, int Count) noexcept;
// A line on a search that found no sentence: the grammar has none, or the parser rejects
// every one (then the shortest with the reason); empty when some were found.
std::string NoExampleText(const TTryGrammar& Grammar, const TExampleSearch& Found);
// A line on a search that found some but fewer than Count sentences because it reached its
// bound (so there may be more); empty otherwise.
std::string BoundedSearchText(const TExampleSearch& Found, int Count);
