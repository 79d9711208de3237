// TRuleGraph: steps from rule to rule (a call made first, a rule that can be just another),
// with the cycles the checks report: the strongly connected parts, and the shortest
// cycle through a rule within its part.
#pragma once

#include <vector>

#include "grammar/grammar_node.h"

struct TRuleStep {
  int Rule = -1;                       // the rule reached
  const TGrammarNode* At = nullptr;    // the reference that reaches it
};

using TRuleGraph = std::vector<std::vector<TRuleStep>>;  // by rule: its steps

// The number of each rule's strongly connected part.
std::vector<int> StrongParts(const TRuleGraph& Graph);
// The shortest cycle from Start back to Start, as the steps taken; empty when there is none.
std::vector<TRuleStep> ShortestCycle(const TRuleGraph& Graph, const std::vector<int>& Part, int Start);
