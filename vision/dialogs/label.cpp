// TLabel: draws its caption, lit while the linked control has the focus, and
// hands the focus to that control on its hot key or a click.
#include "vision/dialogs/label.h"

#include "vision/dialogs/hot_key.h"
#include "vision/views/commands.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/group.h"
#include "vision/views/view_flags.h"

// Shows a caption and passes the focus on to the control in Link. It asks for keys both before and
// after the focused view, because IsHotKeyEvent accepts the plain letter only in the post-process
// phase. Focus broadcasts make it compare Light with the link's state and redraw on a change.
TLabel::TLabel(const TRect& bounds, const std::string& text, TView* link)
    : TStaticText(bounds, text), Link(link), Light(false) {
  Options |= ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette* TLabel::GetPalette() const { return &CLabel; }

void TLabel::Draw() {
  const uint16_t colors = Light ? GetColor(0x0402) : GetColor(0x0301);
  TDrawBuffer b;
  b.moveChar(0, ' ', static_cast<uint8_t>(colors & 0xFF), Size.X);
  b.moveCStr(1, Text, colors);
  WriteLine(0, 0, Size.X, 1, b);
}

void TLabel::FocusLink(TEvent& event) {
  if (Link != nullptr && (Link->Options & ofSelectable) && !(Link->State & sfDisabled)) {
    Link->Focus();
  }
  // The event is consumed even when the link is missing, disabled or not selectable.
  ClearEvent(event);
}

void TLabel::HandleEvent(TEvent& event) {
  TStaticText::HandleEvent(event);
  if (event.What == evMouseDown) {
    FocusLink(event);
  } else if (event.What == evKeyDown) {
    if (IsHotKeyEvent(event, HotKey(Text), *this)) FocusLink(event);
  } else if (event.What == evBroadcast &&
             (event.Command == cmReceivedFocus || event.Command == cmReleasedFocus)) {
    // Read from the link's own state, so it does not matter which view the broadcast names.
    const bool lit = Link != nullptr && (Link->State & sfFocused) != 0;
    if (lit != Light) {
      Light = lit;
      DrawView();
    }
  }
}
