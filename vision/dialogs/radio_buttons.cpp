// TRadioButtons: " ( ) " items, the chosen one marked "•"; moving the
// cursor chooses, as on the platform.
#include "vision/dialogs/radio_buttons.h"

void TRadioButtons::Draw() { DrawBox(" ( ) ", '\x07'); }

bool TRadioButtons::Mark(int item) const { return item == Value; }

void TRadioButtons::Press(int item) { Value = static_cast<uint16_t>(item); }

void TRadioButtons::MovedTo(int item) { Value = static_cast<uint16_t>(item); }

void TRadioButtons::SetData(void* rec) {
  TCluster::SetData(rec);
  if (Value < ItemCount()) Sel = Value;
  DrawView();
}
