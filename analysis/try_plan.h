// TTryPlan: a grammar's rule bodies turned into the steps its generated code takes, so
// the try run follows the Pascal exactly: the terminal tests nested in each sequence with
// their error branches, an option's first test without one, if/else and case on the
// leading terminals, while loops on the repetition sets. Made once per prepared grammar.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "analysis/try_tokens.h"
#include "grammar/grammar_node.h"

struct TGrammarModel;

enum class TTryOp : uint8_t {
  Test,                                // TypeSymbole = Symbol, else the error Text
  TestOrSkip,                          // an option's first test: else on to Target
  If,                                  // a branch's test (if/else): else on to Target
  Case,                                // jump to the first label's target, else to Target
  Fail,                                // an error branch: AfficheErreur or Writeln of Text
  Read,                                // LisSymbole after the terminal Node
  Call,                                // the rule procedure of rule Arg
  Return,                              // the end of a rule's procedure
  Choose,                              // the rule body takes its alternative Arg
  LoopEnter,                           // a while loop begins
  LoopTest,                            // while TypeSymbole in set Arg: else on to Target
  Jump,                                // on to Target
  Finish,                              // the first rule's body is done: the end must follow
};

struct TTryStep {
  TTryOp Op = TTryOp::Jump;
  int Symbol = -1;                     // Test, TestOrSkip, If: the table symbol; -1 matches none
  int Target = 0;                      // the step jumped to; Call: the rule's first step
  int Arg = 0;                         // Call: rule number; Choose: alternative, from 1;
                                       // Case: case; LoopTest: set; Test, Fail: text
  const TGrammarNode* Node = nullptr;  // the grammar node the step comes from
};

// Table symbols to the step each leads to, sorted by symbol, so that a case or a loop
// test costs a search of the table and not a walk of all its labels, however wide.
class TTryLookup {
public:
  // From the labels in their order and the step of each; the first label of a symbol wins,
  // as in the written code. Labels below 0 match nothing and are left out.
  void Build(const std::vector<int>& Labels, const std::vector<int>& Targets);
  // The same for the members of a set, each to step 0.
  void BuildSet(const std::vector<int>& Members);
  // The step of Symbol's label, or -1.
  int Find(int Symbol) const;

private:
  std::vector<std::pair<int, int>> Entries;  // (symbol, step), by symbol
};

// A case's labels in their order, each with the step of its branch.
struct TTryCase {
  std::vector<int> Labels;             // table symbols; -1 matches none
  std::vector<int> Targets;
  TTryLookup Lookup;                   // the same, by symbol
};

class TTryPlan {
public:
  // The steps of every rule reached from the model's first rule. The model generated.
  TTryPlan(const TGrammarModel& Model, const TTokenTable& Table);

  std::vector<TTryStep> Steps;         // the main block from 0: read, the first rule, Finish
  std::vector<int> RuleEntry;          // by rule number: its first step
  std::vector<const TGrammarNode*> Rules;  // by rule number: its rule node
  std::vector<int> RuleAlternatives;   // by rule number: alternatives of its body
  std::vector<TTryCase> Cases;
  std::vector<std::vector<int>> Sets;  // table symbols of each repetition's while line, as written
  std::vector<TTryLookup> SetLookups;  // the same, by symbol (the step given is 0)
  // By set: its members from From on are the same as those of every set of the same Tail
  // (a number of its own for each such run of members), so a walk that has met them once
  // can pass them over.
  struct TSetTail {
    size_t From = 0;
    int Tail = 0;
  };
  std::vector<TSetTail> SetTails;
  int TailCount = 0;
  std::vector<std::string> Texts;      // the error texts, as the generated code reports them
};
