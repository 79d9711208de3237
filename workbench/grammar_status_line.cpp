// TGrammarStatusLine: hints from the hint table; only left clicks work its keys.
#include "workbench/grammar_status_line.h"

#include "workbench/hint_table.h"

std::string TGrammarStatusLine::Hint(uint16_t AHelpCtx) { return HintText(AHelpCtx); }

void TGrammarStatusLine::HandleEvent(TEvent& Event) {
  if (Event.What == evMouseDown && Event.Buttons != mbLeftButton) return;
  TStatusLine::HandleEvent(Event);
}
