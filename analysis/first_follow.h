// The grammar's sets: per rule whether it is deletable, its FIRST and FOLLOW sets; per
// decision of the generated parser (the alternatives of a rule or group, an option, a
// repetition) the set that predicts each way and whether two ways meet. The checks and the
// First/Follow window read them.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/grammar_model.h"
#include "analysis/stop_token.h"
#include "analysis/terminal_set.h"

// Terminal 0 of every table: the end of the input, which follows the first rule.
inline constexpr int EndOfInput = 0;

struct TRuleSets {
  const TGrammarNode* Rule = nullptr;  // the rule's node (its first definition)
  bool Deletable = false;              // can match the empty input
  TTerminalSet First;                  // terminals that can begin it
  TTerminalSet Follow;                 // terminals that can come right after it
};

enum class TDecisionKind : uint8_t {
  Alternatives,                        // two or more alternatives of a rule body
  Option,                              // [ ... ]: one of its alternatives, or skip it
  Repetition,                          // { ... }: a round by one of its alternatives, or leave
};

struct TDecision {
  TDecisionKind Kind = TDecisionKind::Alternatives;
  const TGrammarNode* At = nullptr;    // the rule node (rule body) or the opening bracket
  const TGrammarNode* Rule = nullptr;  // the rule it lies in
  std::vector<const TGrammarNode*> Ways;  // the first node of each alternative, in order
  std::vector<TTerminalSet> Predict;   // per alternative: its FIRST, with Follow when deletable
  TTerminalSet Follow;                 // what may come after the decision: the option's
                                       // skip or the loop's exit; its list's end otherwise
  bool Conflict = false;               // two predict sets meet, or (option, repetition)
                                       // what an alternative begins with meets Follow
};

struct TFirstFollow {
  std::shared_ptr<TGrammarTree> Tree;  // the model's nodes, kept alive for the pointers below
  std::vector<std::string> Terminals;  // by index: the terminal's text; 0 is EndOfInput
  std::vector<TRuleSets> Rules;        // one per rule name, in the order of definition
  std::vector<TDecision> Decisions;    // in the order of their places in the text

  // The terminal as the grammar writes it: 'text' for a punctuation symbol, a key word
  // plainly, "end of input" for EndOfInput.
  std::string TerminalText(int Terminal) const;
  // The members as TerminalText, in the order the grammar first writes them, separated
  // by ", "; "nothing" for an empty set.
  std::string SetText(const TTerminalSet& Set) const;
  // The sets of the rule named Name, or nullptr.
  const TRuleSets* RuleSets(std::string_view Name) const;
};

// The sets of the model's tree; rules defined twice count by their first definition,
// names that no rule defines derive nothing. False only when memory failed.
bool ComputeFirstFollow(const TGrammarModel& Model, TFirstFollow& Out) noexcept;
// The same, looking at Stop between its phases: Stopped once it is set, Out untouched.
TAnalysisEnd ComputeFirstFollow(const TGrammarModel& Model, TFirstFollow& Out, TStopToken Stop) noexcept;
