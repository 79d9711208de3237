// TSentenceProof: whether the generated parser rejects an example sentence, by the try
// run on its symbols. A check claims that an input is rejected only once this run has
// rejected it.
#pragma once

#include <memory>
#include <vector>

#include "analysis/finding.h"
#include "analysis/try_run.h"

class TSentenceProof {
public:
  explicit TSentenceProof(const TCheckInput& AIn) : In(AIn) {}

  // Whether the run on Sentence (terminal numbers of the shape) stops at a syntax error.
  // False when the grammar generates no parser to run, when a terminal is no symbol of
  // its TSymbole, or when memory failed. The grammar is prepared at the first question.
  bool Rejects(const std::vector<int>& Sentence) noexcept;

private:
  bool Prepare();

  const TCheckInput& In;
  bool Prepared = false;
  std::unique_ptr<TTryGrammar> Grammar;  // nullptr: no parser to run
  std::vector<int> SymbolOf;           // by terminal number: its symbol in the table, or -1
};
