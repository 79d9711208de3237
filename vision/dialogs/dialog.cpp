// TDialog: keys that end or confirm a dialog, and the modal end commands.
#include "vision/dialogs/dialog.h"

#include "vision/views/commands.h"
#include "vision/views/keys.h"
#include "vision/views/view_flags.h"

namespace {

// Replaces event by posted, which the modal loop delivers next.
void Repost(TView& view, TEvent& event, TEvent posted) {
  view.PutEvent(posted);
  view.ClearEvent(event);
}

}  // namespace

TDialog::TDialog(const TRect& bounds, const std::string& title)
    : TWindow(bounds, title, wnNoNumber) {
  // Set after the TWindow constructor has run, so these replace the window's own settings: a
  // dialog can be moved and closed, but not resized or zoomed.
  GrowMode = 0;
  Flags = wfMove | wfClose;
  Palette = dpGrayDialog;
}

const TPalette* TDialog::GetPalette() const {
  switch (Palette) {
    case dpBlueDialog: return &CBlueDialog;
    case dpCyanDialog: return &CCyanDialog;
    default: return &CGrayDialog;
  }
}

void TDialog::HandleEvent(TEvent& event) {
  // The window and its subviews go first; a key they clear no longer matches below, so a view can
  // keep Enter or Esc for itself.
  TWindow::HandleEvent(event);
  switch (event.What) {
    case evKeyDown:
      if (event.KeyCode == kbEsc) {
        Repost(*this, event, MakeCommandEvent(cmCancel));
      } else if (event.KeyCode == kbEnter) {
        // Enter presses nothing directly: the button whose AmDefault is set answers the broadcast.
        Repost(*this, event, MakeBroadcastEvent(cmDefault));
      }
      break;
    case evCommand:
      switch (event.Command) {
        case cmOK:
        case cmCancel:
        case cmYes:
        case cmNo:
          // Outside a modal run the command is left uncleared for other handlers.
          if (State & sfModal) {
            EndModal(event.Command);
            ClearEvent(event);
          }
          break;
        default: break;
      }
      break;
    default: break;
  }
}

bool TDialog::Valid(uint16_t command) {
  // Cancelling skips the subviews' checks, so unacceptable input cannot hold the dialog open.
  if (command == cmCancel) return true;
  return TGroup::Valid(command);
}
