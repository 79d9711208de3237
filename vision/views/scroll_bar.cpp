// TScrollBar: drawing, mouse tracking, keys and the wheel, value changes.
#include "vision/views/scroll_bar.h"

#include <algorithm>

#include "vision/views/group.h"

namespace {

// Maps a value between Min and Max onto a cell along the bar, and turns clicks, drags, wheel
// notches and keys back into values. Each of these inputs ends in SetValue and so in SetParams,
// which clamps, redraws and calls ScrollDraw only when Value itself differs. GetPos converts value
// to cell and TrackIndicator converts cell to value, so the two must agree on the layout: arrows
// at cells 0 and GetSize() - 1, the indicator's travel between them.
constexpr std::array<uint8_t, 5> VChars{0x1E, 0x1F, 0xB1, 0xFE, 0xB2};  // ▲ ▼ ▒ ■ ▓
constexpr std::array<uint8_t, 5> HChars{0x11, 0x10, 0xB1, 0xFE, 0xB2};  // ◄ ► ▒ ■ ▓
constexpr int WheelLines = 3;  // arrow steps per wheel notch

}  // namespace

TScrollBar::TScrollBar(const TRect& bounds) : TView(bounds) {
  EventMask |= evMouseWheel;
  if (Size.X == 1) {
    GrowMode = gfGrowLoX | gfGrowHiX | gfGrowHiY;
    Chars = VChars;
  } else {
    GrowMode = gfGrowLoY | gfGrowHiX | gfGrowHiY;
    Chars = HChars;
  }
}

const TPalette* TScrollBar::GetPalette() const { return &CScrollBar; }

void TScrollBar::Draw() { DrawPos(GetPos()); }

void TScrollBar::DrawPos(int pos) {
  const int s = GetSize() - 1;
  TDrawBuffer b;
  b.moveChar(0, static_cast<char>(Chars[0]), static_cast<uint8_t>(GetColor(2)), 1);
  // An empty range leaves nothing to scroll, so the bar gets its own fill and no indicator;
  // GetPartCode likewise reports none in that case.
  if (Max == Min) {
    b.moveChar(1, static_cast<char>(Chars[4]), static_cast<uint8_t>(GetColor(1)), s - 1);
  } else {
    b.moveChar(1, static_cast<char>(Chars[2]), static_cast<uint8_t>(GetColor(1)), s - 1);
    b.moveChar(pos, static_cast<char>(Chars[3]), static_cast<uint8_t>(GetColor(3)), 1);
  }
  b.moveChar(s, static_cast<char>(Chars[1]), static_cast<uint8_t>(GetColor(2)), 1);
  // The buffer holds the bar as one run of cells. WriteBuf takes it as Size.Y rows of Size.X
  // cells, so the same run stands upright when Size.X is 1.
  WriteBuf(0, 0, Size.X, Size.Y, b);
}

int TScrollBar::GetPos() const {
  const long long r = static_cast<long long>(Max) - Min;
  if (r == 0) {
    return 1;
  }
  // Adding r >> 1 rounds to the nearest cell, and long long keeps the product from overflowing
  // int. With 0..100, Value 50 and 13 cells: (50 * 10 + 50) / 100 + 1 = 6; Value 100 gives 11, the
  // last cell before the arrow.
  return static_cast<int>(((static_cast<long long>(Value) - Min) * (GetSize() - 3) + (r >> 1)) / r) + 1;
}

int TScrollBar::GetSize() const { return std::max(3, Vertical() ? Size.Y : Size.X); }

// Relies on the numbering of the part constants: bit 1 picks the page step, bit 0 the forward
// direction, and bit 2 (vertical) is ignored. sbPageLeft (2) gives -PgStep, sbPageDown (7) gives
// +PgStep.
int TScrollBar::ScrollStep(int part) {
  const int step = (part & 2) != 0 ? PgStep : ArStep;
  return (part & 1) != 0 ? step : -step;
}

void TScrollBar::ScrollDraw() { Message(Owner, evBroadcast, cmScrollBarChanged, this); }

void TScrollBar::SetParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep) {
  // Must come before the clamp, which needs its low bound not above its high one.
  // TScroller::SetLimit can pass a negative maximum when the area is smaller than the view; the
  // range then collapses to 0..0.
  aMax = std::max(aMax, aMin);
  aValue = std::clamp(aValue, aMin, aMax);
  const int oldValue = Value;
  if (oldValue != aValue || Min != aMin || Max != aMax) {
    Value = aValue;
    Min = aMin;
    Max = aMax;
    DrawView();
    if (oldValue != aValue) {
      ScrollDraw();
    }
  }
  // Stored after the broadcast, so a handler that reads the steps during it still sees the old
  // ones. Neither step affects the picture, hence no redraw.
  PgStep = aPgStep;
  ArStep = aArStep;
}

void TScrollBar::SetRange(int aMin, int aMax) { SetParams(Value, aMin, aMax, PgStep, ArStep); }

void TScrollBar::SetStep(int aPgStep, int aArStep) {
  SetParams(Value, Min, Max, aPgStep, aArStep);
}

void TScrollBar::SetValue(int aValue) { SetParams(aValue, Min, Max, PgStep, ArStep); }

int TScrollBar::GetPartCode(TPoint local) const {
  TRect extent = GetExtent();
  // One cell of tolerance on each side: a pointer that slips just off the bar still hits the part
  // beside it.
  extent.Grow(1, 1);
  if (!extent.Contains(local)) {
    return -1;
  }
  const int mark = Vertical() ? local.Y : local.X;
  const int pos = GetPos();
  const int s = GetSize() - 1;
  if (mark == pos && Max != Min) {
    return sbIndicator;
  }
  int part = sbRightArrow;
  if (mark < 1) {
    part = sbLeftArrow;
  } else if (mark < pos) {
    part = sbPageLeft;
  } else if (mark < s) {
    part = sbPageRight;
  }
  // The vertical constants follow the horizontal ones at a distance of 4, so sbPageRight (3)
  // becomes sbPageDown (7).
  return Vertical() ? part + 4 : part;
}

// Moves only the drawn indicator while the button is held; Value changes once, at the end. Outside
// the tolerance area the indicator jumps back to GetPos(), and ending the drag there leaves Value
// as it was.
void TScrollBar::TrackIndicator(TEvent& event) {
  TRect extent = GetExtent();
  extent.Grow(1, 1);
  const int s = GetSize() - 1;
  int p = GetPos();
  bool tracking = true;
  do {
    const TPoint mouse = MakeLocal(event.Where);
    tracking = extent.Contains(mouse);
    int i = p;
    if (tracking) {
      i = std::clamp(Vertical() ? mouse.Y : mouse.X, 1, std::max(s - 1, 1));
    } else {
      i = GetPos();
    }
    if (i != p) {
      DrawPos(i);
      p = i;
    }
  } while (MouseEvent(event, evMouseMove));
  // A bar of three cells has a single indicator place, which would make span zero and the division
  // below fail.
  if (tracking && s > 2) {
    const int span = s - 2;
    // The inverse of GetPos, rounded the same way. With 13 cells, span 10 and range 0..100, cell 6
    // gives (5 * 100 + 5) / 10 = 50.
    SetValue(static_cast<int>(
        (static_cast<long long>(p - 1) * (static_cast<long long>(Max) - Min) + (span >> 1)) / span +
        Min));
  }
}

void TScrollBar::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: {
      Message(Owner, evBroadcast, cmScrollBarClicked, this);
      const int clickPart = GetPartCode(MakeLocal(event.Where));
      if (clickPart == sbIndicator) {
        TrackIndicator(event);
      } else if (clickPart >= 0) {
        do {
          // Repeats only while the pointer is over the part first pressed. Paging therefore stops
          // once the indicator arrives under the pointer, as the part code changes to sbIndicator.
          if (GetPartCode(MakeLocal(event.Where)) == clickPart) {
            SetValue(Value + ScrollStep(clickPart));
          }
        } while (MouseEvent(event, evMouseAuto));
      }
      ClearEvent(event);
      break;
    }
    case evMouseWheel: {
      const uint8_t back = Vertical() ? mwUp : mwLeft;
      const uint8_t forward = Vertical() ? mwDown : mwRight;
      if ((event.Wheel & (back | forward)) != 0) {
        const int step = WheelLines * ArStep;
        SetValue(Value + ((event.Wheel & back) != 0 ? -step : step));
        ClearEvent(event);
      }
      break;
    }
    case evKeyDown: {
      if ((State & sfVisible) == 0) {
        break;
      }
      // No key maps to sbIndicator, so here it means that target was set directly, to Min or Max,
      // and no step applies.
      int part = sbIndicator;
      int target = Value;
      const uint16_t key = CtrlToArrow(event.KeyCode);
      if (!Vertical()) {
        switch (key) {
          case kbLeft: part = sbLeftArrow; break;
          case kbRight: part = sbRightArrow; break;
          case kbCtrlLeft: part = sbPageLeft; break;
          case kbCtrlRight: part = sbPageRight; break;
          case kbHome: target = Min; break;
          case kbEnd: target = Max; break;
          default: return;
        }
      } else {
        switch (key) {
          case kbUp: part = sbUpArrow; break;
          case kbDown: part = sbDownArrow; break;
          case kbPgUp: part = sbPageUp; break;
          case kbPgDn: part = sbPageDown; break;
          case kbCtrlPgUp: target = Min; break;
          case kbCtrlPgDn: target = Max; break;
          default: return;
        }
      }
      ClearEvent(event);
      if (part != sbIndicator) {
        target = Value + ScrollStep(part);
      }
      SetValue(target);
      break;
    }
    default:
      break;
  }
}
