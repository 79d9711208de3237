// TGrammarStatusLine::Hint reads the hint table.
#include "workbench/grammar_status_line.h"

#include "workbench/hint_table.h"

std::string TGrammarStatusLine::Hint(uint16_t AHelpCtx) { return HintText(AHelpCtx); }
