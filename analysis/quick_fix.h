// Quick fixes: for a finding where a mechanical rewrite exists, the text edits that make
// it, or the reason none is offered. The Messages window previews and applies them as
// one undoable edit; veldorc --fix prints them as a diff. Knows nothing of the UI.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/diagnostic.h"
#include "analysis/grammar_model.h"
#include "analysis/text_edit.h"

// What a fix does; each is also the help context of the page that shows it.
enum class TFixKind : uint16_t {
  DirectLeftRecursion = 3050,          // x = x A | B .  becomes  x = B { A } .
  IndirectLeftRecursion = 3051,        // the cycle's calls written out, then as above
  CommonBeginning = 3052,              // x = A B | A C .  becomes  x = A xrest . xrest = B | C .
  LeadingCalls = 3053,                 // leading calls written out until terminals lead
  NewFirstRule = 3054,                 // a new first rule calls the old one
  RemoveRule = 3055,                   // an unreachable rule, or a second definition, removed
  AddStop = 3056,                      // the "." left out before a definition
  DefinePunctuation = 3057,            // definitions for the punctuation the rules use
};

struct TQuickFix {
  TFixKind Kind = TFixKind::DirectLeftRecursion;
  TSourcePos Where;                    // the finding's place
  std::string Title;                   // what it does, one line
  std::string Reason;                  // why the language stays the same
  std::string Refusal;                 // why no fix is offered; empty when one is
  std::vector<TTextEdit> Edits;        // the fix; empty when refused
  std::vector<std::string> Before;     // the definitions it rewrites or removes, as written
  std::vector<std::string> After;      // what stands there afterwards (added rules too)

  bool Offered() const { return Refusal.empty() && !Edits.empty(); }
};

// Whether the finding gets a fix or a refusal (the slips only where the model stopped
// at the kind of error a fix is known for).
bool IsFixable(const TGrammarModel& Model, const TDiagnostic& Finding);
// The fix of Finding in the model's grammar: edits that were made and read back, with
// the finding gone, no error added, and the grammar's language unchanged on its short
// sentences. False when the finding's kind has none or memory failed; a refusal is true.
bool FixOfFinding(const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings,
                  const TDiagnostic& Finding, TQuickFix& Fix) noexcept;

// What a fix does to the findings: per kind whose count of errors and warnings differs,
// "left recursion: 2 before, 1 after"; empty when none changes but the one mended.
std::vector<std::string> FixEffects(const std::vector<TDiagnostic>& Before,
                                    const std::vector<TDiagnostic>& After);
// The text after the fix of Finding and of every later finding of its kind that gets
// one, each made on the result of the one before (at most Rounds of them); Made counts
// them. False when memory failed.
bool FixAllOfKind(const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings,
                  const TDiagnostic& Finding, std::string& Text, int& Made, int Rounds = 100) noexcept;
