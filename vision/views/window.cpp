// TWindow: frame, title, number, palettes, window commands, zoom, close, scroll bars.
#include "vision/views/window.h"

#include <cstdint>

namespace {

// Runs a framed window on top of TGroup: the constructor makes the frame, and HandleEvent lets the
// group act first, then turns the remaining commands and keys into dragging, closing, zooming or
// focus moves. SetState ties the window commands to selection, with Flags deciding which of them
// are enabled. Zoom and dragging change the bounds through Locate, within the limits from
// SizeLimits.
TCommandSet WindowCommands(uint8_t flags) {
  TCommandSet commands{cmNext, cmPrev};
  if ((flags & (wfGrow | wfMove)) != 0) {
    commands += cmResize;
  }
  if ((flags & wfClose) != 0) {
    commands += cmClose;
  }
  if ((flags & wfZoom) != 0) {
    commands += cmZoom;
  }
  return commands;
}

// A command meant for this window: InfoPtr names it or nobody.
bool AddressedTo(const TEvent& event, const TWindow* window) {
  return event.InfoPtr == nullptr || event.InfoPtr == window;
}

}  // namespace

TWindow::TWindow(const TRect& bounds, std::string_view aTitle, int16_t aNumber)
    : TGroup(bounds), ZoomRect(GetBounds()), Number(aNumber), Title(aTitle) {
  State |= sfShadow;
  Options |= ofSelectable | ofTopSelect;
  GrowMode = gfGrowAll | gfGrowRel;
  Frame = new TFrame(GetExtent());
  Insert(Frame);
}

void TWindow::Close() {
  if (Valid(cmClose)) {
    Frame = nullptr;
    Destroy(this);
  }
}

std::string TWindow::GetTitle(int maxSize) {
  // A negative size cast to size_t would become huge and return the whole title.
  if (maxSize < 0) {
    return {};
  }
  return Title.substr(0, static_cast<size_t>(maxSize));
}

const TPalette* TWindow::GetPalette() const {
  switch (Palette) {
    case wpCyanWindow:
      return &CCyanWindow;
    case wpGrayWindow:
      return &CGrayWindow;
    default:
      return &CBlueWindow;
  }
}

void TWindow::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What == evCommand) {
    switch (event.Command) {
      case cmResize:
        if ((Flags & (wfMove | wfGrow)) != 0 && Owner != nullptr) {
          TRect limits = Owner->GetExtent();
          TPoint min;
          TPoint max;
          SizeLimits(min, max);
          // wfMove and wfGrow have the values of dmDragMove and dmDragGrow (1 and 2), so they
          // serve as drag mode bits unchanged. The event is a command, not evMouseDown, so
          // DragView takes its keyboard branch.
          DragView(event, DragMode | (Flags & (wfMove | wfGrow)), limits, min, max);
          // By now event holds the key that ended the drag, Enter or Esc, not the command.
          ClearEvent(event);
        }
        break;
      case cmClose:
        if ((Flags & wfClose) != 0 && AddressedTo(event, this)) {
          ClearEvent(event);
          if ((State & sfModal) == 0) {
            Close();  // may delete this: nothing below touches a member
          } else {
            TEvent cancel = MakeCommandEvent(cmCancel);
            PutEvent(cancel);
          }
        }
        break;
      case cmZoom:
        if ((Flags & wfZoom) != 0 && AddressedTo(event, this)) {
          Zoom();
          ClearEvent(event);
        }
        break;
      default:
        break;
    }
  } else if (event.What == evKeyDown) {
    if (event.KeyCode == kbTab) {
      FocusNext(false);
      ClearEvent(event);
    } else if (event.KeyCode == kbShiftTab) {
      FocusNext(true);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Command == cmSelectWindowNum &&
             reinterpret_cast<intptr_t>(event.InfoPtr) == Number && Number != wnNoNumber &&
             (Options & ofSelectable) != 0) {
    // InfoPtr carries the number itself, not an address: 3 selects window 3. wnNoNumber is ruled
    // out because a null InfoPtr would equal its 0.
    Select();
    ClearEvent(event);
  }
}

void TWindow::SetState(uint16_t aState, bool enable) {
  TGroup::SetState(aState, enable);
  if ((aState & sfSelected) != 0) {
    // Comes back here with sfActive alone, without the sfSelected bit, so the recursion ends after
    // one step.
    SetState(sfActive, enable);
    if (Frame != nullptr) {
      Frame->SetState(sfActive, enable);
    }
    if (enable) {
      // Deselecting disables the set worked out from Flags at that time, so Flags should stay the
      // same while the window is selected.
      EnableCommands(WindowCommands(Flags));
    } else {
      DisableCommands(WindowCommands(Flags));
    }
  }
}

void TWindow::SizeLimits(TPoint& min, TPoint& max) {
  TView::SizeLimits(min, max);
  min = MinWinSize;
}

void TWindow::CalcBounds(TRect& bounds, TPoint delta) {
  if (GrowMode != 0 || Owner == nullptr) {
    TView::CalcBounds(bounds, delta);
    return;
  }
  // Centred as Insert centres: on the owner's size before the change, then on the new one.
  const TPoint before = Owner->Size - delta;
  TPoint origin = Origin;
  // In an 80 column owner grown to 100, a 30 column window at (80 - 30) / 2 = 25 goes to 35; one
  // at 24 stays.
  if ((Options & ofCenterX) != 0 && Origin.X == (before.X - Size.X) / 2)
    origin.X = (Owner->Size.X - Size.X) / 2;
  if ((Options & ofCenterY) != 0 && Origin.Y == (before.Y - Size.Y) / 2)
    origin.Y = (Owner->Size.Y - Size.Y) / 2;
  bounds = TRect(origin, origin + Size);
}

TScrollBar* TWindow::StandardScrollBar(uint16_t aOptions) {
  const TRect r = GetExtent();
  // Both bars lie on the window's edge and leave its corners free: in 40 by 12 the vertical one
  // covers column 39, rows 1 to 10, the horizontal one row 11, columns 2 to 37.
  TRect bounds = (aOptions & sbVertical) != 0
                     ? TRect(r.B.X - 1, r.A.Y + 1, r.B.X, r.B.Y - 1)
                     : TRect(r.A.X + 2, r.B.Y - 1, r.B.X - 2, r.B.Y);
  auto* bar = new TScrollBar(bounds);
  Insert(bar);
  if ((aOptions & sbHandleKeyboard) != 0) {
    bar->Options |= ofPostProcess;
  }
  return bar;
}

void TWindow::Zoom() {
  TPoint min;
  TPoint max;
  SizeLimits(min, max);
  // Size alone tells whether the window is zoomed, so a zoomed window that was moved still returns
  // to ZoomRect.
  if (Size != max) {
    ZoomRect = GetBounds();
    TRect r(0, 0, max.X, max.Y);
    Locate(r);
  } else {
    TRect r = ZoomRect;
    Locate(r);
  }
}
