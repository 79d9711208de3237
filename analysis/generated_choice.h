// TGeneratedChoices: what the generated code does at a decision of the grammar on a given
// terminal, read off TGeneratedCode: which alternative its tests take, or whether it skips
// the option, leaves or spins in the loop, or reports an error. Each decision's tests are
// indexed once by terminal, so that a question costs a look-up, not a walk of its tests.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/generated_code.h"
#include "analysis/grammar_sets.h"
#include "grammar/node_table.h"

class TGeneratedChoices {
public:
  TGeneratedChoices(const TGrammarSets& ASets, const TGeneratedCode& Code);

  // The code written for list List, or nullptr when none is (a rule never reached).
  const TGeneratedDecision* Of(int List) const;
  // What that code does on Terminal: "takes alternative 2", "enters the option", "skips
  // the option", "goes round the loop", "leaves the loop", "goes round the loop without
  // reading", "reports an error"; empty where no code is written.
  std::string DoesOn(int List, int Terminal) const;
  // The terminal number of a terminal node; -1 for one outside the shape.
  int TerminalOf(const TGrammarNode* Node) const;
  // Whether the loop's while line lets Terminal in.
  bool InLoopSet(const TGeneratedDecision& D, int Terminal) const;
  // The terminals of the loop's while line that the shape numbers.
  const TTerminalSet& LoopTerminals(const TGeneratedDecision& D) const;

private:
  struct TIndexed {
    const TGeneratedDecision* Code = nullptr;
    std::unordered_map<int, size_t> WayOf;  // terminal -> the first alternative testing it
  };

  void SettleParts(const TLoopParts& Parts, uint32_t Last);

  const TGrammarShape& Shape;
  std::vector<TIndexed> ByList;        // by list number; Code nullptr: none written
  std::vector<TTerminalSet> PartTerminals;  // by loop part, settled in the order made
  std::vector<bool> Indexed;           // by loop part: the set of a decision indexed
  mutable TNodeTable<int> NumberOf;    // TerminalOf, by node once asked for
};
