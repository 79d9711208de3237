// The truth of the example sentences: every input of up to a few symbols over the
// grammar's symbols is run through the try run on its own (the search's states, moves and
// bounds play no part), and the accepted ones whose text the Earley recogniser derives
// are the sentences, in order of length and then of the parser's expected symbols. The
// sentences SearchExamples prints, and its note of a bound, are compared with them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

struct TExampleTruth {
  bool Generated = false;              // the grammar generates: the comparison was made
  size_t Printed = 0;                  // sentences the search gave
  std::vector<std::string> Known;      // the sentences the enumeration found, in order
  size_t Compared = 0;                 // printed sentences checked against the enumeration
  size_t Length = 0;                   // every input of up to this many symbols was run
  bool Complete = false;               // no input longer than Length can be accepted
  std::vector<std::string> Faults;     // each disagreement, in words
};

// SearchExamples(Count) on the grammar against the enumeration of every input of up to
// 64 symbols that at most about Runs runs of the try run reach, level by level.
TExampleTruth CompareExamples(const std::string& Grammar, int Count, size_t Runs);
