// Where the generated code decides otherwise than the grammar says: each decision's
// tests (the leading terminal of each alternative, a loop's while line, an option entered
// untested) against the decision's true predict sets, with the terminals that the
// generated code will not accept there.
#pragma once

#include "analysis/finding.h"

void CheckDecisionMismatch(const TCheckInput& In, std::vector<TDiagnostic>& Out);
