// TFrame: drawing the border, title, number and icons; mouse actions on them.
#include "vision/views/frame.h"

#include <algorithm>
#include <string>

#include "vision/views/window.h"

namespace {

// Line characters of code page 437.
struct FrameChars {
  // The initialisers below depend on this field order. Top also serves for the bottom line, and
  // Side for both sides.
  char TopLeft, Top, TopRight, Side, BottomLeft, BottomRight;
};
constexpr FrameChars SingleLine{'\xDA', '\xC4', '\xBF', '\xB3', '\xC0', '\xD9'};
constexpr FrameChars DoubleLine{'\xC9', '\xCD', '\xBB', '\xBA', '\xC8', '\xBC'};

// The ~ marks put only the middle character in the hot colour; the brackets keep the normal one.
constexpr const char* CloseIcon = "[~\xFE~]";
constexpr const char* ZoomIcon = "[~\x18~]";
constexpr const char* UnzoomIcon = "[~\x12~]";
constexpr const char* DragIcon = "~\xC4\xD9~";

constexpr int CloseIconX = 2;     // "[■]" spans columns 2..4
constexpr int IconWidth = 3;
constexpr int ZoomIconFromRight = 5;  // "[↑]" spans Size.X-5 .. Size.X-3

// Zoomed means being at the largest size SizeLimits allows; no flag is kept, so a window dragged
// to that size counts too.
bool IsZoomed(TWindow& w) {
  TPoint min;
  TPoint max;
  w.SizeLimits(min, max);
  return w.Size == max;
}

}  // namespace

TFrame::TFrame(const TRect& bounds) : TView(bounds) {
  // The right and bottom edges follow the owner's, so the frame still encloses a resized window.
  GrowMode = gfGrowHiX | gfGrowHiY;
  EventMask |= evBroadcast;
}

const TPalette* TFrame::GetPalette() const { return &CFrame; }

void TFrame::Draw() {
  uint16_t cFrame = 0;
  uint16_t cTitle = 0;
  bool active = false;
  // Dragging is tested before activity, so an active window shows the single line and no icons
  // while it is dragged.
  if ((State & sfDragging) != 0) {
    cFrame = 0x0505;
    cTitle = 0x0005;
  } else if ((State & sfActive) == 0) {
    cFrame = 0x0101;
    cTitle = 0x0002;
  } else {
    cFrame = 0x0503;
    cTitle = 0x0004;
    active = true;
  }
  // Until here each byte is a palette index. GetColor maps both, so 0x0503 yields the colour of
  // entry 3 in the low byte and of entry 5 in the high byte, as moveCStr expects them.
  cFrame = GetColor(cFrame);
  cTitle = GetColor(cTitle);
  const auto frameAttr = static_cast<uint8_t>(cFrame & 0xFF);
  const auto titleAttr = static_cast<uint8_t>(cTitle & 0xFF);
  const FrameChars& f = active ? DoubleLine : SingleLine;
  auto* window = dynamic_cast<TWindow*>(Owner);
  const int width = Size.X;
  TDrawBuffer b;

  // Top line: corners, title, number, icons.
  b.moveChar(0, f.Top, frameAttr, width);
  b.putChar(0, f.TopLeft);
  b.putChar(width - 1, f.TopRight);
  if (window != nullptr) {
    const bool numbered = window->Number > 0 && window->Number < 10;
    // At width 40 the zoom icon covers columns 35 to 37 and the number goes to 33; without that
    // icon the number goes to 37.
    const int numberX = width - ((window->Flags & wfZoom) != 0 ? 7 : 3);
    if (numbered) {
      b.putChar(numberX, static_cast<char>('0' + window->Number));
    }
    // The title with a blank each side fits between the close icon and the number or
    // zoom icon, centred when there is room.
    const int left = (window->Flags & wfClose) != 0 ? CloseIconX + IconWidth : 1;
    const int right = numbered ? numberX - 1
                               : ((window->Flags & wfZoom) != 0 ? width - ZoomIconFromRight : width - 1);
    // Two columns are kept for the blanks. At width 40 with both icons and a number, left is 5 and
    // right is 32, so room is 25.
    const int room = right - left - 2;
    const std::string title = window->GetTitle(std::max(room, 0));
    if (!title.empty() && room > 0) {
      const int l = std::min(static_cast<int>(title.size()), room);
      // As l never exceeds room, the lower bound cannot pass the upper one, which std::clamp
      // requires. Five letters in the 40-column example start at (40 - 5) / 2 = 17.
      const int x = std::clamp((width - l) / 2, left + 1, right - 1 - l);
      b.moveChar(x - 1, ' ', titleAttr, 1);
      b.moveStr(x, std::string_view(title).substr(0, static_cast<size_t>(l)), titleAttr);
      b.moveChar(x + l, ' ', titleAttr, 1);
    }
    if (active && (window->Flags & wfClose) != 0) {
      b.moveCStr(CloseIconX, CloseIcon, cFrame);
    }
    if (active && (window->Flags & wfZoom) != 0) {
      b.moveCStr(width - ZoomIconFromRight, IsZoomed(*window) ? UnzoomIcon : ZoomIcon, cFrame);
    }
  }
  WriteLine(0, 0, width, 1, b);

  // Sides, the inside left blank.
  b.moveChar(0, ' ', frameAttr, width);
  b.putChar(0, f.Side);
  b.putChar(width - 1, f.Side);
  WriteLine(0, 1, width, Size.Y - 2, b);

  // Bottom line, with the resize corner when the window can grow.
  b.moveChar(0, f.Top, frameAttr, width);
  b.putChar(0, f.BottomLeft);
  b.putChar(width - 1, f.BottomRight);
  if (active && window != nullptr && (window->Flags & wfGrow) != 0) {
    // Overwrites the last two columns, the same two that HandleEvent accepts as the resize corner.
    b.moveCStr(width - 2, DragIcon, cFrame);
  }
  WriteLine(0, Size.Y - 1, width, 1, b);
}

void TFrame::SetState(uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Draw picks its lines, colours and icons from these two bits, so other state changes need no
  // repaint here.
  if ((aState & (sfActive | sfDragging)) != 0) {
    DrawView();
  }
}

namespace {

void DragWindow(TWindow& window, TEvent& event, uint8_t mode) {
  // A window without an owner has only its own bounds as limits.
  TRect limits = window.Owner != nullptr ? window.Owner->GetExtent() : window.GetBounds();
  TPoint min;
  TPoint max;
  window.SizeLimits(min, max);
  window.DragView(event, window.DragMode | mode, limits, min, max);
}

// Follows the button until release; true when it is let go over the icon at column x.
bool TrackIcon(TView& frame, TEvent& event, int x) {
  // MouseEvent refills event on each pass, so after the loop it holds the event that ended the
  // tracking.
  while (frame.MouseEvent(event, evMouseMove)) {
  }
  if (event.What != evMouseUp) {
    return false;
  }
  const TPoint mouse = frame.MakeLocal(event.Where);
  return mouse.Y == 0 && mouse.X >= x && mouse.X < x + IconWidth;
}

}  // namespace

void TFrame::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  auto* window = dynamic_cast<TWindow*>(Owner);
  // What is read after the base class has run, so an event it cleared goes no further.
  if (event.What != evMouseDown || window == nullptr) {
    return;
  }
  const TPoint mouse = MakeLocal(event.Where);
  const bool active = (State & sfActive) != 0;
  if (mouse.Y == 0) {
    const int zoomX = Size.X - ZoomIconFromRight;
    if (active && (window->Flags & wfClose) != 0 && mouse.X >= CloseIconX &&
        mouse.X < CloseIconX + IconWidth) {
      // The command is posted only if the button is also released over the icon; sliding off it
      // cancels.
      if (TrackIcon(*this, event, CloseIconX)) {
        TEvent close = MakeCommandEvent(cmClose, window);
        PutEvent(close);
      }
    } else if (active && (window->Flags & wfZoom) != 0 &&
               ((mouse.X >= zoomX && mouse.X < zoomX + IconWidth) || event.Double)) {
      // Zooming happens on the press, without tracking. A double click anywhere on the top line
      // outside an active close icon does the same.
      TEvent zoom = MakeCommandEvent(cmZoom, window);
      PutEvent(zoom);
    } else if ((window->Flags & wfMove) != 0) {
      // Presses on the icons of an inactive window also end up here and start a move.
      DragWindow(*window, event, dmDragMove);
    }
  } else if (active && mouse.X >= Size.X - 2 && mouse.Y >= Size.Y - 1) {
    if ((window->Flags & wfGrow) != 0) {
      DragWindow(*window, event, dmDragGrow);
    }
  }
  // Any mouse press that got this far is used up, even if no action matched.
  ClearEvent(event);
}
