// Rules that take no part in a parse: not reached from the first rule, unable to derive
// any string of terminals, or only deriving one another in a circle (a = b . b = a .).
#pragma once

#include "analysis/finding.h"

void CheckReachability(const TCheckInput& In, std::vector<TDiagnostic>& Out);
