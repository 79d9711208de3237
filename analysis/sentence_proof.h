// TSentenceProof: whether the generated parser rejects an example sentence, by the try
// run on its symbols. A check claims that an input is rejected only once this run has
// rejected it. Many examples of one check are the same sentence (a conflict repeated down
// a list of loops); each sentence is run once and its verdict kept. Others differ but
// pass the same rules, which their runs learn once (TTryCallMemo). The runs of one check
// are bounded by their work, the steps of the parser's plan they take: past MaxProofWork
// in all no more are made; a plan past MaxPlanWork is not made at all.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "analysis/finding.h"
#include "analysis/sample_input.h"
#include "analysis/try_run.h"

// By terminal number of the shape: the table's symbol it is read as, or -1 (terminal 0,
// the end of input, and a terminal TSymbole does not declare).
std::vector<int> SymbolsOfTerminals(const TGrammarShape& Shape, const TTokenTable& Table);

// The steps of the parser's plan that the runs of one check take in all, past which no
// run is made: some 15 ms of runs (the largest grammars of tests/ and of the benchmarks'
// shapes take 334,000).
inline constexpr size_t MaxProofWork = 2000000;
// Past this many tests and loop-set members in the generated code, the parser's plan is
// not even made: making it would cost more than the check itself.
inline constexpr size_t MaxPlanWork = 200000;

class TSentenceProof {
public:
  // Whether more runs may be made within the bounds; true also when no parser can be
  // run, which Rejects then says of every sentence.
  bool CanTry() noexcept;
  explicit TSentenceProof(const TCheckInput& AIn, size_t AMaxWork = MaxProofWork)
      : In(AIn), MaxWork(AMaxWork) {}

  // Whether the run on Sentence (terminal numbers of the shape) stops at a syntax error.
  // False when the grammar generates no parser to run, when a terminal is no symbol of
  // its TSymbole, when memory failed, or when the bound on runs was reached (CanTry). The
  // grammar is prepared at the first question.
  bool Rejects(const std::vector<int>& Sentence) noexcept;
  // The steps the runs made so far took.
  size_t Work() const { return Spent; }

private:
  bool Prepare();

  const TCheckInput& In;
  const size_t MaxWork;                // steps of the runs in all, past which none is made
  bool Prepared = false;
  bool OverBound = false;              // the plan would pass MaxPlanWork: no runs at all
  std::unique_ptr<TTryGrammar> Grammar;  // nullptr: no parser to run
  std::vector<int> SymbolOf;           // by terminal number: its symbol in the table, or -1
  size_t Spent = 0;                    // steps of the runs made
  std::map<std::vector<int>, bool> Verdicts;  // by sentence run (table symbols): rejected
  TTryCallMemo Calls;                  // what the runs learnt, for the next
};
