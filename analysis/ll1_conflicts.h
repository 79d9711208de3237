// LL(1) conflicts on the grammar as written: alternatives of one rule or group that can
// begin with one terminal, and options and repetitions that can begin with what may
// follow them; each with both places, an example input and what the parser does there.
#pragma once

#include "analysis/finding.h"

void CheckConflicts(const TCheckInput& In, std::vector<TDiagnostic>& Out);
