// Names used as rules that no rule defines, and rules defined twice.
#pragma once

#include "analysis/finding.h"

void CheckRuleNames(const TCheckInput& In, std::vector<TDiagnostic>& Out);
