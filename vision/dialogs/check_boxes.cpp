// TCheckBoxes: " [ ] " items, the checked ones marked "X".
#include "vision/dialogs/check_boxes.h"

void TCheckBoxes::Draw() { DrawBox(" [ ] ", 'X'); }

bool TCheckBoxes::Mark(int item) const { return item < 16 && (Value & (1u << item)) != 0; }

void TCheckBoxes::Press(int item) {
  if (item < 16) Value = static_cast<uint16_t>(Value ^ (1u << item));
}
