// TButton: drawing with its shadow, pressing by mouse and keys, and the
// default-button hand-over as the focus moves between buttons.
#include "vision/dialogs/button.h"

#include <algorithm>

#include "vision/dialogs/hot_key.h"
#include "vision/views/commands.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/group.h"
#include "vision/views/view_flags.h"

namespace {

constexpr char kShadowTop = '\xDC';     // ▄ right of the face's first row
constexpr char kShadowSide = '\xDB';    // █ right of further rows
constexpr char kShadowBottom = '\xDF';  // ▀ under the face

}  // namespace

TButton::TButton(const TRect& bounds, const std::string& title, uint16_t command, uint8_t flags)
    : TView(bounds), Title(title), Command(command), Flags(flags),
      AmDefault((flags & bfDefault) != 0) {
  // Pre- and post-processing let the button see keys while another view has the focus, which its
  // hot key depends on.
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  EventMask |= evBroadcast;
  if (!CommandEnabled(command)) State |= sfDisabled;
}

const TPalette* TButton::GetPalette() const { return &CButton; }

void TButton::Draw() { DrawState(false); }

// The face fills all rows but the last, which holds only shadow. When down, the face starts one
// column further right and covers the side shadow, so the button seems to sink.
void TButton::DrawState(bool down) {
  uint16_t colors;
  if (State & sfDisabled) {
    colors = GetColor(0x0404);
  } else if (State & sfFocused) {
    colors = GetColor(0x0703);
  } else if (AmDefault) {
    colors = GetColor(0x0602);
  } else {
    colors = GetColor(0x0501);
  }
  const uint8_t face = static_cast<uint8_t>(colors & 0xFF);
  const uint8_t shadow = static_cast<uint8_t>(GetColor(8) & 0xFF);
  const int right = Size.X - 1;
  // Heights 2 and 3 both put the title on row 0; height 4 puts it on row 1.
  const int titleRow = Size.Y / 2 - 1;
  TDrawBuffer b;
  for (int y = 0; y < Size.Y - 1; ++y) {
    b.moveChar(0, ' ', face, Size.X);
    b.putAttribute(0, shadow);
    int left = 1;
    if (down) {
      b.putAttribute(1, shadow);
      left = 2;
    } else {
      b.putAttribute(right, shadow);
      b.putChar(right, y == 0 ? kShadowTop : kShadowSide);
    }
    if (y == titleRow) {
      int indent = 1;
      // Centring with Size.X 10 and a title 2 cells long: right is 9, indent is (9 - 2 - 1) / 2 =
      // 3, so the title starts at column 4, or 5 when down. A title too long to centre keeps an
      // indent of 1.
      if (!(Flags & bfLeftJust)) indent = std::max(1, (right - CStrLen(Title) - 1) / 2);
      b.moveCStr(left + indent, Title, colors);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  b.moveChar(0, ' ', shadow, 2);
  b.moveChar(2, down ? ' ' : kShadowBottom, shadow, Size.X - 2);
  WriteLine(0, Size.Y - 1, Size.X, 1, b);
}

void TButton::HandleEvent(TEvent& event) {
  if (event.What == evMouseDown && (State & sfDisabled)) {
    ClearEvent(event);
    return;
  }
  if (event.What == evMouseDown && !(Flags & bfGrabFocus)) {
    // A click presses without taking the focus from the field being edited.
    const uint16_t options = Options;
    Options &= ~ofSelectable;
    TView::HandleEvent(event);
    Options = options;
  } else {
    TView::HandleEvent(event);
  }
  switch (event.What) {
    case evMouseDown: {
      bool down = false;
      // Tracks the pointer while the button is held and redraws only when it crosses the edge.
      // Dragging off before the release leaves down false, so nothing is pressed.
      do {
        const bool inside = MouseInView(event.Where);
        if (inside != down) {
          down = inside;
          DrawState(down);
        }
      } while (MouseEvent(event, evMouseMove | evMouseAuto));
      if (down) {
        DrawState(false);
        Press();
      }
      ClearEvent(event);
      break;
    }
    case evKeyDown: {
      const bool space = (State & sfFocused) && event.CharCode == ' ';
      if (IsHotKeyEvent(event, HotKey(Title), *this) || space) {
        // The key is consumed even when the button is disabled, so it goes no further.
        PressIfEnabled();
        ClearEvent(event);
      }
      break;
    }
    case evBroadcast:
      switch (event.Command) {
        case cmDefault:
          if (AmDefault && !(State & sfDisabled)) {
            Press();
            ClearEvent(event);
          }
          break;
        case cmGrabDefault:
        case cmReleaseDefault:
          // Only the button flagged bfDefault answers these: it gives up its mark when another
          // button grabs it and takes it back on release.
          if (Flags & bfDefault) {
            AmDefault = event.Command == cmReleaseDefault;
            DrawView();
          }
          break;
        case cmCommandSetChanged:
          // Equality here means a mismatch: command enabled while the button is disabled, or the
          // reverse. Otherwise no redraw is needed.
          if (CommandEnabled(Command) == static_cast<bool>(State & sfDisabled)) {
            SetState(sfDisabled, !CommandEnabled(Command));
            DrawView();
          }
          break;
        default: break;
      }
      break;
    default: break;
  }
}

void TButton::PressIfEnabled() {
  if (!(State & sfDisabled)) Press();
}

void TButton::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfDisabled)) DrawView();
  if (state & sfFocused) MakeDefault(enable);
}

void TButton::MakeDefault(bool enable) {
  // The dialog's own default button neither grabs nor releases; its mark changes only through the
  // broadcasts of other buttons.
  if (Flags & bfDefault) return;
  if (Owner != nullptr) {
    Message(Owner, evBroadcast, enable ? cmGrabDefault : cmReleaseDefault, this);
  }
  AmDefault = enable;
  DrawView();
}

void TButton::Press() {
  // Goes out ahead of the command, so receivers can record their input before the command is acted
  // on.
  Message(Owner, evBroadcast, cmRecordHistory, nullptr);
  if (Flags & bfBroadcast) {
    Message(Owner, evBroadcast, Command, this);
    return;
  }
  // Unlike the broadcast above, the command is queued and handled only after the current event is
  // finished.
  TEvent e = MakeCommandEvent(Command, this);
  PutEvent(e);
}
