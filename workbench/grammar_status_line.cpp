// TGrammarStatusLine: hints from the hint table; only left clicks work its keys.
#include "workbench/grammar_status_line.h"

#include "workbench/hint_table.h"

std::string TGrammarStatusLine::Hint(uint16_t AHelpCtx) { return HintText(AHelpCtx); }

void TGrammarStatusLine::HandleEvent(TEvent& Event) {
  if (Event.What == evMouseDown && Event.Buttons != mbLeftButton) return;
  if (Event.What == evKeyDown)
    for (const TStatusItem* Item = Items; Item != nullptr; Item = Item->Next)
      if (Item->Command == 0 && Item->KeyCode == Event.KeyCode) return;
  TStatusLine::HandleEvent(Event);
}
