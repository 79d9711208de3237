// The "Generate Options" dialog and the Options command.
#include "workbench/output_style.h"

#include <cstdint>

#include "grammar/generation_state.h"
#include "vision/app/program.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/radio_buttons.h"
#include "vision/views/commands.h"
#include "vision/views/help_contexts.h"

// Builds a modal dialog around one radio group and runs it over a copy of OutputStyle, which
// changes only if the dialog ends with something other than cmCancel.
TOutputStyleDialog::TOutputStyleDialog() : TDialog(TRect(0, 0, 30, 10), "Generate Options") {
  Options |= ofCentered;
  HelpCtx = hcNoContext;
  StyleButtons = new TRadioButtons(TRect(2, 4, 28, 6), {"as Program", "as Unit   "});
  // The label's hot key G focuses the linked buttons, so they must exist before it.
  Insert(new TLabel(TRect(2, 2, 28, 3), "~G~enerate Output ...", StyleButtons));
  Insert(StyleButtons);
  Insert(new TButton(TRect(2, 7, 12, 9), "~O~K", cmOK, bfDefault));
  Insert(new TButton(TRect(18, 7, 28, 9), "Cancel", cmCancel, bfNormal));
  StyleButtons->Select();              // the dialog opens on the choice, not on Cancel
}

void ChooseOutputStyle() {
  // Radio buttons exchange a 16-bit value, hence the wider copy, narrowed again when stored.
  uint16_t Style = OutputStyle;
  if (Application->ExecuteDialog(new TOutputStyleDialog(), &Style) != cmCancel)
    OutputStyle = static_cast<uint8_t>(Style);
}
