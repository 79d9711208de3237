// TOutputStyleDialog, "Generate Options": whether the next generation writes a program or
// a unit. Options runs it over OutputStyle.
#pragma once

#include "vision/dialogs/dialog.h"

class TRadioButtons;

class TOutputStyleDialog : public TDialog {
public:
  TOutputStyleDialog();
  TRadioButtons* StyleButtons;         // item 0 "as Program", item 1 "as Unit   "
};

// Runs the dialog over OutputStyle; OK stores the marked item, Cancel keeps the style.
void ChooseOutputStyle();
