// THelpWindow: the window, its scroll bars and its viewer.
#include "vision/help/help_window.h"

#include "vision/views/keys.h"

namespace {

constexpr TPalette CHelpWindow{"\x80\x81\x82\x83\x84\x85\x86\x87"};
constexpr int kWidth = 50;
constexpr int kHeight = 18;

}  // namespace

THelpWindow::THelpWindow(THelpFile* aHelpFile, uint16_t context)
    : TWindow(TRect(0, 0, kWidth, kHeight), "Help", wnNoNumber) {
  Options |= ofCentered;
  GrowMode = 0;   // its own size through any change of the screen's
  TRect interior = GetExtent();
  interior.Grow(-2, -1);
  TScrollBar* hBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* vBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  Viewer = new THelpViewer(interior, hBar, vBar, aHelpFile, context);
  Insert(Viewer);
}

// The help colours sit at 128-135 of an application palette that carries
// them; under one without them the window takes the cyan window's colours.
const TPalette* THelpWindow::GetPalette() const {
  const TView* root = this;
  while (root->Owner != nullptr) root = root->Owner;
  const TPalette* top = root->GetPalette();
  const bool helpColours = top == nullptr || top->Size() >= CHelpWindow[CHelpWindow.Size()];
  return helpColours ? &CHelpWindow : &CCyanWindow;
}

void THelpWindow::HandleEvent(TEvent& event) {
  if (event.What == evKeyDown && event.KeyCode == kbEsc) {
    event = MakeCommandEvent(cmClose);
  }
  TWindow::HandleEvent(event);
  // A modal window's close comes back as cmCancel, which ends the modal run.
  if (event.What == evCommand && event.Command == cmCancel && GetState(sfModal)) {
    EndModal(cmCancel);
    ClearEvent(event);
  }
}
