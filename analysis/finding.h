// What every check shares: the inputs it reads, and the making of one finding with its
// place written as the editor counts it ("3:7").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/diagnostic.h"
#include "analysis/finding_kinds.h"
#include "analysis/grammar_model.h"
#include "analysis/generated_choice.h"
#include "analysis/grammar_sets.h"
#include "analysis/stop_token.h"

struct TCheckInput {
  TCheckInput(const TGrammarModel& AModel, const TGrammarSets& ASets, const TGeneratedCode& ACode,
              const TGeneratedChoices& AChoices, TStopToken AStop = {})
      : Model(AModel), Sets(ASets), Code(ACode), Choices(AChoices), Stop(AStop) {}

  const TGrammarModel& Model;          // the text, its tables and the generation's outcome
  const TGrammarSets& Sets;            // the shape and its sets
  const TGeneratedCode& Code;          // what the writers write; empty after a parse error
  const TGeneratedChoices& Choices;    // what that code does at each decision
  TStopToken Stop;                     // once set, a check's long loop ends early
};

// Text as a message shows it: a control character as ^ and its letter (^M^J a line end).
std::string Printable(std::string_view Text);
// "LINE:COL".
std::string PlaceText(TSourcePos Where);
// A rule or other name as messages show it: `name`.
std::string Named(std::string_view Name);

// "rule `x`", "the option in `x`", "the repetition in `x`": list List in a message.
std::string ListText(const TGrammarShape& Shape, int List);
// The terminals of Set as a message names them, "A, B and C"; past Max of them, "and N more".
std::string TerminalsText(const TGrammarShape& Shape, const TTerminalSet& Set, size_t Max = 8);

// Steps of a chain or cycle that a finding lists; the rest is counted.
inline constexpr size_t MaxChainSteps = 12;
// Adds step Step (from 0) of a chain of Steps to D's details: the first MaxChainSteps as
// they are, then one line that counts the others.
void AddChainStep(TDiagnostic& D, size_t Step, size_t Steps, std::string Line);

// Why no code is written for a list of alternatives: "the first rule never reaches it",
// or, where it is reached, that the generator stops at its error before writing it.
class TNoCodeReason {
public:
  explicit TNoCodeReason(const TCheckInput& AIn) : In(AIn) {}
  // The reason for list List, such as "the generator stops at 3:5 (Left recursion in x)".
  std::string Of(int List);

private:
  const TCheckInput& In;
  std::vector<bool> Reached;           // by rule number, filled when first asked
};

// Appends a finding of Kind.
TDiagnostic& AddFinding(std::vector<TDiagnostic>& Out, TFindingKind Kind, TSeverity Severity,
                        TSourcePos Where, std::string Message);
