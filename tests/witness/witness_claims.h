// The sentences that the checks claim the generated parser rejects, read back from the
// printed findings, and the proofs of each claim: the grammar derives the sentence (an
// Earley recogniser over the grammar's shape, apart from the checks' own tables), and the
// try run rejects it. The witness tests and bench/analysis/witness_truth use them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "analysis/diagnostic.h"
#include "analysis/grammar_sets.h"
#include "analysis/try_run.h"

struct TClaim {
  std::string Text;                    // the sentence as printed
  std::vector<int> Terminals;          // read back as terminal numbers of the shape
  bool Read = false;                   // every word of Text is a terminal of the shape
};

// Every "the sentence W ... is rejected" of the findings' details.
std::vector<TClaim> ClaimedSentences(const TGrammarShape& Shape, const std::vector<TDiagnostic>& Findings);
// The details that say that no example was found.
size_t NoExampleClaims(const std::vector<TDiagnostic>& Findings);
// Whether the grammar of Shape derives the terminals from its first rule.
bool Derives(const TGrammarShape& Shape, const std::vector<int>& Terminals);

// The try run of sentences given as terminals of a shape.
class TTryCheck {
public:
  TTryCheck(const TGrammarModel& Model, const TGrammarShape& Shape);
  bool Ready() const { return Grammar != nullptr; }
  // TSymbole ordinals of the terminals; empty when one has no symbol.
  std::vector<int> Ordinals(const std::vector<int>& Terminals) const;
  // How the try run ends on the terminals.
  TTryOutcome Run(const std::vector<int>& Terminals) const;

private:
  std::unique_ptr<TTryGrammar> Grammar;
  std::vector<int> SymbolOf;           // by terminal: the table's symbol, or -1
};
