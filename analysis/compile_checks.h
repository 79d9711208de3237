// What stops Free Pascal (fpc -Mtp) compiling the generated file, predicted from the
// grammar at the places that cause it: calls of the first rule, procedures hidden by the
// nesting, repeated case labels and set elements, sets past 256 symbols, names that are
// no identifiers or collide, symbols tested but not declared, texts no string may hold,
// nesting past the compiler's depth.
#pragma once

#include "analysis/finding.h"

void CheckCompile(const TCheckInput& In, std::vector<TDiagnostic>& Out);
