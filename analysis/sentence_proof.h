// TSentenceProof: whether the generated parser rejects an example sentence, by the try
// run on its symbols. A check claims that an input is rejected only once this run has
// rejected it. The runs of one check are bounded by their work: a run costs about the
// steps, loop-set members and case labels of the parser's plan, and past MaxProofWork in
// all no more are made; a plan past MaxPlanWork is not made at all.
#pragma once

#include <memory>
#include <vector>

#include "analysis/finding.h"
#include "analysis/sample_input.h"
#include "analysis/try_run.h"

// By terminal number of the shape: the table's symbol it is read as, or -1 (terminal 0,
// the end of input, and a terminal TSymbole does not declare).
std::vector<int> SymbolsOfTerminals(const TGrammarShape& Shape, const TTokenTable& Table);

inline constexpr size_t MaxProofWork = 10000000;
// Past this many tests and loop-set members in the generated code, the parser's plan is
// not even made: making it would cost more than the check itself.
inline constexpr size_t MaxPlanWork = 200000;

class TSentenceProof {
public:
  // Whether more runs may be made within the bounds; true also when no parser can be
  // run, which Rejects then says of every sentence.
  bool CanTry() noexcept;
  explicit TSentenceProof(const TCheckInput& AIn) : In(AIn) {}

  // Whether the run on Sentence (terminal numbers of the shape) stops at a syntax error.
  // False when the grammar generates no parser to run, when a terminal is no symbol of
  // its TSymbole, or when memory failed. The grammar is prepared at the first question.
  bool Rejects(const std::vector<int>& Sentence) noexcept;

private:
  bool Prepare();

  const TCheckInput& In;
  bool Prepared = false;
  bool OverBound = false;              // the plan would pass MaxPlanWork: no runs at all
  std::unique_ptr<TTryGrammar> Grammar;  // nullptr: no parser to run
  std::vector<int> SymbolOf;           // by terminal number: its symbol in the table, or -1
  size_t RunWork = 0;                  // what one run costs: the plan's steps, set members, labels
  size_t Work = 0;                     // of the runs made
};
