// TInspectorWindow: the inspectors' common title, placement and broadcast answer.
#include "inspectors/inspector_window.h"

#include "inspectors/grammar_name.h"
#include "vision/views/help_contexts.h"

TInspectorWindow::TInspectorWindow(const std::string& Label, uint16_t AFindCommand,
                                   const std::string& AName)
    : TWindow(TRect(0, 0, 30, 20), Label + " [" + AName + "]", wnNoNumber),
      GrammarName(AName), FindCommand(AFindCommand) {
  Options |= ofCentered;
  HelpCtx = hcNoContext;
}

TRect TInspectorWindow::Interior() const {
  TRect Bounds = GetExtent();
  Bounds.Grow(-1, -1);
  return Bounds;
}

void TInspectorWindow::HandleEvent(TEvent& Event) {
  TWindow::HandleEvent(Event);
  if (Event.What == evBroadcast && Event.Command == FindCommand && IsCompiledGrammar(GrammarName))
    ClearEvent(Event);
}
