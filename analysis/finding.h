// What every check shares: the inputs it reads, and the making of one finding with its
// place written as the editor counts it ("3:7").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/diagnostic.h"
#include "analysis/finding_kinds.h"
#include "analysis/grammar_model.h"
#include "analysis/grammar_sets.h"

struct TCheckInput {
  const TGrammarModel& Model;          // the text, its tables and the generation's outcome
  const TGrammarSets& Sets;            // the shape and its sets
};

// Text as a message shows it: a control character as ^ and its letter (^M^J a line end).
std::string Printable(std::string_view Text);
// "LINE:COL".
std::string PlaceText(TSourcePos Where);
// A rule or other name as messages show it: `name`.
std::string Named(std::string_view Name);

// Appends a finding of Kind.
TDiagnostic& AddFinding(std::vector<TDiagnostic>& Out, TFindingKind Kind, TSeverity Severity,
                        TSourcePos Where, std::string Message);
