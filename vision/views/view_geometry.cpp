// TView geometry: bounds, size limits, grow modes, Locate, and dragging with the mouse
// or the keyboard.
#include "vision/views/view.h"

#include <algorithm>
#include <climits>

#include "vision/views/group.h"

namespace {

// Works out, limits and applies a view's bounds, kept as Origin and Size in the owner's
// coordinates. MoveTo, GrowTo and both kinds of dragging end in Locate, which clamps the size,
// stores and draws the new bounds through ChangeBounds, then repaints what was uncovered.
// CalcBounds only computes the bounds that follow an owner's resize and leaves applying them to
// its caller. DragView runs its own event loop until the drag ends.
int Range(int value, int low, int high) { return std::max(low, std::min(value, high)); }

// Keeps the size of bounds within [min, max]; its top-left corner stays.
void LimitSize(TRect& bounds, TPoint min, TPoint max) {
  // If min exceeds max, min wins, because Range applies low last: limits of 16 and 10 give 16
  // columns.
  bounds.B.X = bounds.A.X + Range(bounds.B.X - bounds.A.X, min.X, max.X);
  bounds.B.Y = bounds.A.Y + Range(bounds.B.Y - bounds.A.Y, min.Y, max.Y);
}

}  // namespace

// ---- geometry

void TView::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  DrawView();
}

void TView::SizeLimits(TPoint& min, TPoint& max) {
  min = {0, 0};
  if (Owner != nullptr) {
    max = Owner->Size;
  } else {
    max = {INT_MAX, INT_MAX};
  }
}

// Expects the owner to have its new Size already; delta is new minus old, so s - d below is the
// old size.
void TView::CalcBounds(TRect& bounds, TPoint delta) {
  bounds = GetBounds();
  auto grow = [this](int& i, int s, int d) {
    if ((GrowMode & gfGrowRel) != 0) {
      const int old = s - d;
      if (old > 0) {
        // Scales with half the divisor added for rounding: when the owner goes from 80 to 100
        // columns, column 30 becomes (3000 + 40) / 80 = 38.
        i = (i * s + (old >> 1)) / old;
      }
    } else {
      i += d;
    }
  };
  const TPoint s = Owner != nullptr ? Owner->Size : Size;
  if ((GrowMode & gfGrowLoX) != 0) {
    grow(bounds.A.X, s.X, delta.X);
  }
  if ((GrowMode & gfGrowHiX) != 0) {
    grow(bounds.B.X, s.X, delta.X);
  }
  if ((GrowMode & gfGrowLoY) != 0) {
    grow(bounds.A.Y, s.Y, delta.Y);
  }
  if ((GrowMode & gfGrowHiY) != 0) {
    grow(bounds.B.Y, s.Y, delta.Y);
  }
  TPoint min;
  TPoint max;
  SizeLimits(min, max);
  LimitSize(bounds, min, max);
}

TRect TView::GetBounds() const { return TRect(Origin, Origin + Size); }

TRect TView::GetExtent() const { return TRect(0, 0, Size.X, Size.Y); }

void TView::SetBounds(const TRect& bounds) {
  Origin = bounds.A;
  Size = bounds.B - bounds.A;
}

// Limits bounds in place, so the caller sees the size really used; a result equal to the present
// bounds draws nothing.
void TView::Locate(TRect& bounds) {
  TPoint min;
  TPoint max;
  SizeLimits(min, max);
  LimitSize(bounds, min, max);
  TRect r = GetBounds();
  if (bounds == r) {
    return;
  }
  ChangeBounds(bounds);
  if (Owner != nullptr && (State & sfVisible) != 0) {
    // A shadow reaches past the view, so old and new places are repainted together with its
    // margin: columns 0..10 moved to 3..13 give 0..15. Without one the old place is enough, as
    // ChangeBounds drew the new.
    if ((State & sfShadow) != 0) {
      r.Union(bounds);
      r.B += TPoint{ShadowWidth, ShadowHeight};
    }
    DrawUnderRect(r, nullptr);
  }
}

void TView::MoveTo(int x, int y) {
  TRect r(x, y, x + Size.X, y + Size.Y);
  Locate(r);
}

void TView::GrowTo(int x, int y) {
  TRect r(Origin.X, Origin.Y, Origin.X + x, Origin.Y + y);
  Locate(r);
}

// ---- dragging

namespace {

void MoveGrow(TView& v, TPoint p, TPoint s, const TRect& limits, TPoint minSize, TPoint maxSize,
              uint8_t mode) {
  // Size comes first because the position limits depend on it: 20 columns within 0..80 allow p.X
  // from -19 to 79.
  s.X = Range(s.X, minSize.X, maxSize.X);
  s.Y = Range(s.Y, minSize.Y, maxSize.Y);
  // At least one column and row stay inside the limits.
  p.X = std::min(std::max(p.X, limits.A.X - s.X + 1), limits.B.X - 1);
  p.Y = std::min(std::max(p.Y, limits.A.Y - s.Y + 1), limits.B.Y - 1);
  if ((mode & dmLimitLoX) != 0) {
    p.X = std::max(p.X, limits.A.X);
  }
  if ((mode & dmLimitLoY) != 0) {
    p.Y = std::max(p.Y, limits.A.Y);
  }
  // Applied after the low side, so with both flags a view wider than the limits ends flush right:
  // 90 columns in 0..80 give p.X = -10.
  if ((mode & dmLimitHiX) != 0) {
    p.X = std::min(p.X, limits.B.X - s.X);
  }
  if ((mode & dmLimitHiY) != 0) {
    p.Y = std::min(p.Y, limits.B.Y - s.Y);
  }
  TRect r(p, p + s);
  v.Locate(r);
}

// One keyboard step: plain keys move, shifted keys resize.
void KeyStep(uint8_t mode, TPoint delta, TPoint& p, TPoint& s, uint8_t shift) {
  if ((mode & dmDragMove) != 0 && (shift & kbShift) == 0) {
    p += delta;
  } else if ((mode & dmDragGrow) != 0 && (shift & kbShift) != 0) {
    s += delta;
  }
}

}  // namespace

void TView::DragView(TEvent& event, uint8_t mode, TRect& limits, TPoint minSize,
                     TPoint maxSize) {
  SetState(sfDragging, true);
  if (event.What == evMouseDown) {
    if ((mode & dmDragMove) != 0) {
      // The offset keeps the grabbed cell under the mouse: Origin 10 pressed at 14 gives -4, so
      // the mouse at 20 puts Origin at 16.
      const TPoint offset = Origin - event.Where;
      do {
        MoveGrow(*this, event.Where + offset, Size, limits, minSize, maxSize, mode);
      } while (MouseEvent(event, evMouseMove));
    } else {
      const TPoint offset = Size - event.Where;
      do {
        MoveGrow(*this, Origin, event.Where + offset, limits, minSize, maxSize, mode);
      } while (MouseEvent(event, evMouseMove));
    }
  } else {
    const TRect saveBounds = GetBounds();
    do {
      // Read afresh for each key, since Locate may have cut the last step short.
      TPoint p = Origin;
      TPoint s = Size;
      do {
        GetEvent(event);
      } while (event.What != evKeyDown);
      const uint8_t shift = event.KeyShift;
      switch (event.KeyCode) {
        case kbLeft: KeyStep(mode, {-1, 0}, p, s, shift); break;
        case kbRight: KeyStep(mode, {1, 0}, p, s, shift); break;
        case kbUp: KeyStep(mode, {0, -1}, p, s, shift); break;
        case kbDown: KeyStep(mode, {0, 1}, p, s, shift); break;
        case kbCtrlLeft: KeyStep(mode, {-8, 0}, p, s, shift); break;
        case kbCtrlRight: KeyStep(mode, {8, 0}, p, s, shift); break;
        case kbHome: p.X = limits.A.X; break;
        case kbEnd: p.X = limits.B.X - s.X; break;
        case kbPgUp: p.Y = limits.A.Y; break;
        case kbPgDn: p.Y = limits.B.Y - s.Y; break;
        default: break;
      }
      MoveGrow(*this, p, s, limits, minSize, maxSize, mode);
    } while (event.KeyCode != kbEsc && event.KeyCode != kbEnter);
    // Enter keeps the bounds reached; Esc locates a copy of the saved ones, as Locate may alter
    // its argument.
    if (event.KeyCode == kbEsc) {
      TRect r = saveBounds;
      Locate(r);
    }
  }
  SetState(sfDragging, false);
}
