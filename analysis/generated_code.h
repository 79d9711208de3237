// TGeneratedCode: what the code writers write for a grammar that generates, read off its
// tree by the writers' own walks: the procedures and their nesting, the calls, every test
// of TypeSymbole with the enumerator it names, each decision's tests, and the grammar
// texts that go into comments and string literals. The compile checks and the decision
// check judge this instead of the Pascal text.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/grammar_model.h"
#include "analysis/loop_set.h"

struct TGeneratedProcedure {
  const TGrammarNode* Rule = nullptr;  // the rule it is written for
  int Parent = -1;                     // the procedure it is nested in; -1: the first rule's block
  int Order = 0;                       // its place among Parent's nested procedures
  int Depth = 0;                       // 0 the first rule's block, 1 nested in it, and so on
  const TGrammarNode* Reference = nullptr;  // the reference that had it written
};

struct TGeneratedCall {
  int Caller = 0;                      // the procedure whose body holds the call
  const TGrammarNode* At = nullptr;    // the reference
};

// One enumerator written in a test of TypeSymbole: an if, a case label, a loop's set.
struct TGeneratedTest {
  const TGrammarNode* Terminal = nullptr;  // the terminal the test stands for
  const TGrammarNode* At = nullptr;    // the grammar's place of the test
  std::string Enumerator;              // "Symb" + SymbolName(terminal)
};

// Grammar text written into the Pascal file.
struct TGeneratedText {
  const TGrammarNode* At = nullptr;    // the symbol it comes from
  std::string Text;                    // its text, or its punctuation's name
  bool Literal = false;                // inside a string literal; otherwise in a comment
};

enum class TGeneratedForm : uint8_t {
  Sequence,                            // one alternative: a test of its first terminal, or none
  IfElse,                              // two alternatives
  Case,                                // three or more
};

// How the code decides at one list of alternatives (a rule body of two or more, an
// option, a repetition).
struct TGeneratedDecision {
  const TGrammarNode* At = nullptr;    // the rule node or the opening bracket
  TGeneratedForm Form = TGeneratedForm::Sequence;
  std::vector<const TGrammarNode*> Leads;  // per alternative: the terminal its test names;
                                       // nullptr: entered untested (an option's call or group)
  std::vector<TGeneratedTest> Labels;  // Case: its labels in order
  bool Loop = false;                   // a repetition: the while line decides first
  TLoopSet LoopSet;                    // the terminals of the while line, as written
};

struct TGeneratedCode {
  std::vector<TGeneratedProcedure> Procedures;  // in the order written; 0 is the first rule
  std::vector<TGeneratedCall> Calls;
  std::vector<TGeneratedTest> Tests;   // every enumerator of a test; of a loop set only the
                                       // names not tested before, and none where the
                                       // writers stopped with an error
  std::vector<TGeneratedText> Texts;
  std::vector<TGeneratedDecision> Decisions;
  std::vector<const TGrammarNode*> Cuts;  // terminals that end their alternative's code: a
                                       // ' ' in a rule body, ']' in an option, '}' in a loop
  std::shared_ptr<const TLoopParts> LoopParts;  // the parts of every LoopSet
};

// The code of a model that generated. False only when memory failed.
bool DescribeCode(const TGrammarModel& Model, TGeneratedCode& Code) noexcept;
