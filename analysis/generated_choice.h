// TGeneratedChoices: what the generated code does at a decision of the grammar on a given
// terminal, read off TGeneratedCode: which alternative its tests take, or whether it skips
// the option, leaves or spins in the loop, or reports an error.
#pragma once

#include <string>
#include <unordered_map>

#include "analysis/generated_code.h"
#include "analysis/grammar_sets.h"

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

private:
  const TGrammarShape& Shape;
  std::unordered_map<int, const TGeneratedDecision*> ByList;  // list number -> its code
};
