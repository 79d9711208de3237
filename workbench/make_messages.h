// Make's messages in the Messages window: Enter on a compiler message opens its file in an
// editor window with the cursor on the place, on a rule line goes to the grammar.
#pragma once

#include <vector>

#include "workbench/make_report.h"

// Fills the Messages window with Lines, in the compiler's form FILE:LINE:COL: severity: text.
void ShowMakeReport(std::vector<TMessageEntry> Lines, const TMakeRun& Run);
