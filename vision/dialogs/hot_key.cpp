// The hot-letter test shared by buttons, labels and clusters.
#include "vision/dialogs/hot_key.h"

#include <cctype>

#include "vision/views/group.h"

bool IsHotKeyEvent(const TEvent& event, char hot, const TView& view) {
  if (hot == 0 || event.What != evKeyDown) return false;
  if (event.KeyCode == GetAltCode(hot)) return true;
  const bool plain = view.Owner != nullptr && view.Owner->Phase == phPostProcess;
  return plain && std::toupper(event.CharCode) == static_cast<unsigned char>(hot);
}
