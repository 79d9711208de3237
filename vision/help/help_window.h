// THelpWindow: the "Help" window around a THelpViewer, run modally by the
// application's help request; Esc or the close box ends it.
#pragma once

#include <cstdint>

#include "vision/help/help_viewer.h"
#include "vision/views/window.h"

class THelpWindow : public TWindow {
 public:
  // 50 by 18, centred, over the topic of context; takes the help file over
  // (disposing of the window disposes of it).
  THelpWindow(THelpFile* aHelpFile, uint16_t context);

  THelpViewer* Viewer;

  const TPalette* GetPalette() const override;  // the help colours, 128-135 of the application's
  void HandleEvent(TEvent& event) override;  // Esc closes; closing ends a modal run
};
