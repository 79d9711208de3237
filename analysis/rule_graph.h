// TRuleGraph: steps from rule to rule (a call made first, a rule that can be just another),
// with the cycles the checks report: the strongly connected parts, and the shortest
// cycle through a rule within its part.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "grammar/grammar_node.h"

struct TRuleStep {
  int Rule = -1;                       // the rule reached
  const TGrammarNode* At = nullptr;    // the reference that reaches it
};

using TRuleGraph = std::vector<std::vector<TRuleStep>>;  // by rule: its steps

// The number of each rule's strongly connected part.
std::vector<int> StrongParts(const TRuleGraph& Graph);
// Shortest cycles through the rules of a graph, found by breadth-first searches inside
// each rule's strongly connected part (Part, from StrongParts). The searches share their
// marks, and each clears only what it marked: many searches in a large graph cost what
// they visit, not the graph's size each.
class TCycleFinder {
public:
  TCycleFinder(const TRuleGraph& AGraph, const std::vector<int>& APart);
  // The shortest cycle from Start back to Start, as the steps taken; empty when there is none.
  std::vector<TRuleStep> Shortest(int Start);

private:
  const TRuleGraph& Graph;
  const std::vector<int>& Part;
  std::vector<int> From;               // by rule: the rule the search reached it from; -1 unseen
  std::vector<const TGrammarNode*> Via;  // by rule: the reference taken to it
  std::vector<int> Queue;              // the rules the present search reached, in order
  // The first step from rule V to rule W inside their part, by EdgeKey(V, W).
  std::unordered_map<uint64_t, const TGrammarNode*> FirstStep;
  static uint64_t EdgeKey(int V, int W) {
    return static_cast<uint64_t>(static_cast<uint32_t>(V)) << 32 | static_cast<uint32_t>(W);
  }
};
