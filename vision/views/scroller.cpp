// TScroller: Delta follows the scroll bars; redraws are held while both bars update.
#include "vision/views/scroller.h"

#include "vision/views/group.h"

namespace {

// Keeps Delta equal to the values of the two bars. A bar that changes broadcasts to its owner;
// when that reaches HandleEvent, ScrollDraw copies the values and redraws. SetLimit and ScrollTo
// raise DrawLock around both bar updates, so that CheckDraw paints once instead of twice.
constexpr int WheelLines = 3;

}  // namespace

TScroller::TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TView(bounds), HScrollBar(aHScrollBar), VScrollBar(aVScrollBar) {
  Options |= ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
}

const TPalette* TScroller::GetPalette() const { return &CScroller; }

void TScroller::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  ++DrawLock;
  SetLimit(Limit.X, Limit.Y);
  --DrawLock;
  // DrawView below paints in any case, so a redraw marked during SetLimit is dropped. The outer
  // lock kept SetLimit's own CheckDraw from painting early.
  DrawFlag = false;
  DrawView();
}

void TScroller::CheckDraw() {
  if (DrawLock == 0 && DrawFlag) {
    DrawFlag = false;
    DrawView();
  }
}

void TScroller::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (event.What == evBroadcast && event.Command == cmScrollBarChanged &&
      (event.InfoPtr == HScrollBar || event.InfoPtr == VScrollBar) && event.InfoPtr != nullptr) {
    ScrollDraw();
  } else if (event.What == evMouseWheel) {
    const bool vertical = (event.Wheel & (mwUp | mwDown)) != 0;
    TScrollBar* bar = vertical ? VScrollBar : HScrollBar;
    if (bar != nullptr) {
      const bool back = (event.Wheel & (mwUp | mwLeft)) != 0;
      const int step = WheelLines * bar->ArStep;
      bar->SetValue(bar->Value + (back ? -step : step));
      ClearEvent(event);
    }
  }
}

void TScroller::ScrollDraw() {
  const TPoint d{HScrollBar != nullptr ? HScrollBar->Value : 0,
                 VScrollBar != nullptr ? VScrollBar->Value : 0};
  if (d != Delta) {
    // Moves the caret against the scroll so that it stays on the same spot of the content: row 5
    // becomes row 3 when Delta.Y goes from 10 to 12.
    SetCursor(Cursor.X + Delta.X - d.X, Cursor.Y + Delta.Y - d.Y);
    Delta = d;
    if (DrawLock != 0) {
      DrawFlag = true;
    } else {
      DrawView();
    }
  }
}

void TScroller::ScrollTo(int x, int y) {
  ++DrawLock;
  if (HScrollBar != nullptr) {
    HScrollBar->SetValue(x);
  }
  if (VScrollBar != nullptr) {
    VScrollBar->SetValue(y);
  }
  --DrawLock;
  CheckDraw();
}

void TScroller::SetLimit(int x, int y) {
  Limit = {x, y};
  ++DrawLock;
  if (HScrollBar != nullptr) {
    // The maximum is the last offset that still fills the view: a limit of 100 in a width of 25
    // gives 0..75. The page step of 24 keeps one column in sight.
    HScrollBar->SetParams(HScrollBar->Value, 0, x - Size.X, Size.X - 1, HScrollBar->ArStep);
  }
  if (VScrollBar != nullptr) {
    VScrollBar->SetParams(VScrollBar->Value, 0, y - Size.Y, Size.Y - 1, VScrollBar->ArStep);
  }
  --DrawLock;
  CheckDraw();
}

void TScroller::SetState(uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  if ((aState & (sfActive | sfSelected)) != 0) {
    ShowSBar(HScrollBar);
    ShowSBar(VScrollBar);
  }
}

void TScroller::ShowSBar(TScrollBar* bar) {
  if (bar == nullptr) {
    return;
  }
  // GetState needs both bits set, so losing either one hides the bar.
  if (GetState(sfActive | sfSelected)) {
    bar->Show();
  } else {
    bar->Hide();
  }
}
