// The generation's own error as a finding at its place, and for the common slips behind
// it a note on what was most likely meant.
#pragma once

#include "analysis/finding.h"

void CheckGenerationError(const TCheckInput& In, std::vector<TDiagnostic>& Out);
