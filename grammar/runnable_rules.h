// The rule procedures of the runnable program: the skeleton's Traite procedures, nested
// alike, with the same tests, leading terminals, repetition sets and " attendu" texts,
// and the calls that make them run (the tree, the expected symbols, the guards).
#pragma once

#include <string>
#include <vector>

#include "grammar/grammar_node.h"

class TPonctCollection;

struct TRunnableRules {
  std::string Code;                    // the first rule's procedure, the others nested in it
  std::vector<const TGrammarNode*> Rules;  // by number from 1: the rules written
  bool EmptySet = false;               // a repetition's set is empty: Code uses EnsembleVide
};

// The procedures of the rules First reaches, First's outermost. The tree generated
// without error.
TRunnableRules WriteRunnableRules(const TGrammarTree& Tree, const TGrammarNode* First,
                                  const TPonctCollection& Ponctuation);
