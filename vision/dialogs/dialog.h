// TDialog: a gray window that runs modal. Esc gives cmCancel, Enter presses
// the default button, and the end commands (OK, Cancel, Yes, No) end the modal run.
#pragma once

#include <string>

#include "vision/views/window.h"

// Palette selectors for a dialog's look.
inline constexpr int dpBlueDialog = 0;
inline constexpr int dpCyanDialog = 1;
inline constexpr int dpGrayDialog = 2;

class TDialog : public TWindow {
 public:
  TDialog(const TRect& bounds, const std::string& title);

  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  // cmCancel is always valid; any other command asks every control.
  bool Valid(uint16_t command) override;
};
