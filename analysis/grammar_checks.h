// CheckGrammar: every finding about a grammar, for veldorc --check and the Messages window.
#pragma once

#include <vector>

#include "analysis/diagnostic.h"
#include "analysis/grammar_model.h"
#include "analysis/stop_token.h"

// All findings about the model's grammar, ordered by place (a finding without a place
// last); the model's Style decides what the generated file holds. Each diagnostic's
// HelpContext is its TFindingKind (analysis/finding_kinds.h). False only when memory failed.
bool CheckGrammar(const TGrammarModel& Model, std::vector<TDiagnostic>& Out) noexcept;
// The same, looking at Stop between the checks and in their long loops: Stopped as soon as
// it is set, with Out empty.
TAnalysisEnd CheckGrammar(const TGrammarModel& Model, std::vector<TDiagnostic>& Out,
                          TStopToken Stop) noexcept;
// True when any of the findings is an error.
bool HasError(const std::vector<TDiagnostic>& Findings);
