// TInspectorWindow: the inspectors' common title, placement and broadcast answer.
#include "inspectors/inspector_window.h"

#include "inspectors/grammar_name.h"
#include "vision/views/help_contexts.h"
#include "vision/views/shortened_text.h"

// Label and name are also kept apart from the joined title, so that GetTitle can shorten the name
// alone.
TInspectorWindow::TInspectorWindow(const std::string& ALabel, uint16_t AFindCommand,
                                   const std::string& AName)
    : TWindow(TRect(0, 0, 30, 20), ALabel + " [" + AName + "]", wnNoNumber),
      GrammarName(AName), TitleLabel(ALabel), FindCommand(AFindCommand) {
  Options |= ofCentered;
  HelpCtx = hcNoContext;
}

std::string TInspectorWindow::GetTitle(int MaxSize) {
  constexpr int Brackets = 3;          // " [" and "]"
  constexpr int LeastNameShown = 6;    // fewer, and the name matters more than the label
  // For "Syntax Tree" in 24 columns, 24 - 11 - 3 leaves 10 for the name.
  const int NameRoom = MaxSize - static_cast<int>(TitleLabel.size()) - Brackets;
  if (static_cast<int>(Title.size()) <= MaxSize ||
      NameRoom < static_cast<int>(ShortenedMark.size()) + LeastNameShown)
    return ShortenedFromLeft(Title, MaxSize);
  return TitleLabel + " [" + ShortenedFromLeft(GrammarName, NameRoom) + "]";
}

TRect TInspectorWindow::Interior() const {
  TRect Bounds = GetExtent();
  Bounds.Grow(-1, -1);
  return Bounds;
}

void TInspectorWindow::HandleEvent(TEvent& Event) {
  TWindow::HandleEvent(Event);
  // The name is compared at each broadcast, so the same window answers or stays silent as
  // CompiledWindow changes. The cleared event tells the sender which window was found.
  if (Event.What == evBroadcast && Event.Command == FindCommand && IsCompiledGrammar(GrammarName))
    ClearEvent(Event);
}
