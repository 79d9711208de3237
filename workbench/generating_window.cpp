// The "Generating" window: where the output goes, from where, in which style, and the
// progress texts drawn one over the other.
#include "workbench/generating_window.h"

#include "grammar/generation_state.h"
#include "vision/dialogs/static_text.h"
#include "vision/views/commands.h"
#include "vision/views/help_contexts.h"
#include "vision/views/shortened_text.h"

namespace {

// Builds the progress window of a run out of one-line static texts. The constructor lays out the
// labels and values through AddText, and ShowProgress later inserts further texts over them; BX is
// the column just past the text.
void AddText(TGroup* Window, int AX, int AY, int BX, const std::string& Text) {
  Window->Insert(new TStaticText(TRect(AX, AY, BX, AY + 1), Text));
}

}  // namespace

TGeneratingWindow::TGeneratingWindow(const std::string& FileText, const std::string& DirText)
    : TWindow(TRect(0, 0, 40, 11), "Generating", wnNoNumber) {
  Palette = wpGrayWindow;
  Options |= ofCentered;
  Flags &= static_cast<uint8_t>(~(wfMove | wfGrow | wfClose | wfZoom));
  // Set by hand, because the window is inserted into the desktop rather than run through ExecView.
  State |= sfModal;
  HelpCtx = hcNoContext;
  AddText(this, 3, 2, 9, "File: ");
  // Columns 9 to 22 hold 14 characters; a longer name loses its beginning.
  AddText(this, 9, 2, 23, ShortenedFromLeft(FileText, 23 - 9));
  AddText(this, 3, 3, 9, "from: ");
  AddText(this, 9, 3, 38, ShortenedFromLeft(DirText, 38 - 9));
  AddText(this, 3, 4, 9, " as : ");
  AddText(this, 9, 4, 20, OutputStyle == 0 ? "Program" : "Unit");
}

void TGeneratingWindow::HandleEvent(TEvent& Event) {
  if (Event.What == evCommand && Event.Command == cmClose)
    TWindow::HandleEvent(Event);
  else
    ClearEvent(Event);
}

void ShowProgress(const std::string& Text, bool WaitHint, TGeneratingWindow* Window) {
  // The view is exactly as wide as Text: 10 characters take columns 3 to 12.
  AddText(Window, 3, 6, 3 + static_cast<int>(Text.size()), Text);
  // Columns 8 to 31 fit the 24 characters of the hint exactly.
  if (WaitHint) AddText(Window, 8, 8, 32, WaitHintText);
}
