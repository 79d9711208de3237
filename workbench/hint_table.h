// The status line's one-line hint for each help context; TGrammarStatusLine::Hint reads it.
#pragma once

#include <cstdint>
#include <string>

// The hint of AHelpCtx; the empty string for hcNoContext, hcDragging and every context
// without a hint of its own (the inspectors, the help window, the dialogs).
std::string HintText(uint16_t AHelpCtx);
