// Parts of a grammar that can match the empty input: deletable rules, options and
// repetitions whose contents can be empty, and loops that can go round without reading.
#pragma once

#include "analysis/finding.h"

void CheckDeletable(const TCheckInput& In, std::vector<TDiagnostic>& Out);
