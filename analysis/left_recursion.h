// Left recursion, direct and indirect: rules that can call themselves again before the
// generated parser has read a symbol, each cycle shown as its chain of calls.
#pragma once

#include "analysis/finding.h"

void CheckLeftRecursion(const TCheckInput& In, std::vector<TDiagnostic>& Out);
