// TDeskTop: the background, window cycling, and the tile and cascade layouts.
#include "vision/app/desktop.h"

#include <cmath>

#include "vision/app/background.h"

namespace {

constexpr char desktopPattern = '\xB0';  // ░

bool IsTileable(const TView* v) {
  return (v->Options & ofTileable) != 0 && v->GetState(sfVisible);
}

// Columns and rows as near to a square as the count allows; rows * columns
// may fall short of count, the last columns then taking one row more.
void MostEqualDivisors(int count, int& cols, int& rows, bool columnsFirst) {
  int i = static_cast<int>(std::sqrt(static_cast<double>(count)));
  if (count % i != 0 && count % (i + 1) == 0) ++i;
  if (i < count / i) i = count / i;
  if (columnsFirst) {
    cols = count / i;
    rows = i;
  } else {
    cols = i;
    rows = count / i;
  }
}

int DividerLoc(int lo, int hi, int parts, int pos) { return (hi - lo) * pos / parts + lo; }

// Tiles fill column by column; the last `leftOver` columns hold one row more.
struct TileGrid {
  int Cols, Rows, LeftOver;

  TRect Cell(const TRect& r, int pos) const {
    const int plain = (Cols - LeftOver) * Rows;  // tiles in the columns of Rows rows
    int x, y, rowsHere;
    if (pos < plain) {
      x = pos / Rows;
      y = pos % Rows;
      rowsHere = Rows;
    } else {
      x = (pos - plain) / (Rows + 1) + (Cols - LeftOver);
      y = (pos - plain) % (Rows + 1);
      rowsHere = Rows + 1;
    }
    return TRect(DividerLoc(r.A.X, r.B.X, Cols, x), DividerLoc(r.A.Y, r.B.Y, rowsHere, y),
                 DividerLoc(r.A.X, r.B.X, Cols, x + 1),
                 DividerLoc(r.A.Y, r.B.Y, rowsHere, y + 1));
  }
};

}  // namespace

TDeskTop::TDeskTop(const TRect& bounds) : TGroup(bounds) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Background = new TBackground(GetExtent(), desktopPattern);
  Insert(Background);
}

void TDeskTop::HandleEvent(TEvent& event) {
  TGroup::HandleEvent(event);
  if (event.What != evCommand) return;
  switch (event.Command) {
    case cmNext: {
      if (Current == nullptr || !Valid(cmReleasedFocus)) break;
      TView* rearmost = nullptr;
      ForEach([&](TView* v) {
        if (v != Current && v->GetState(sfVisible) && (v->Options & ofSelectable)) rearmost = v;
      });
      if (rearmost != nullptr) rearmost->Select();
      break;
    }
    case cmPrev:
      if (Current != nullptr && Valid(cmReleasedFocus)) {
        Current->PutInFrontOf(Background);
        ResetCurrent();
      }
      break;
    default:
      return;
  }
  ClearEvent(event);
}

void TDeskTop::Tile(const TRect& r) {
  int count = 0;
  ForEach([&](TView* v) { count += IsTileable(v) ? 1 : 0; });
  if (count == 0) return;
  TileGrid grid{};
  MostEqualDivisors(count, grid.Cols, grid.Rows, TileColumnsFirst);
  grid.LeftOver = count % grid.Cols;
  const int tallest = grid.Rows + (grid.LeftOver > 0 ? 1 : 0);
  if ((r.B.X - r.A.X) / grid.Cols == 0 || (r.B.Y - r.A.Y) / tallest == 0) {
    TileError();
    return;
  }
  // The front window takes the last tile, the rearmost the first.
  int pos = count - 1;
  Lock();
  ForEach([&](TView* v) {
    if (!IsTileable(v)) return;
    TRect cell = grid.Cell(r, pos--);
    v->Locate(cell);
  });
  Unlock();
}

void TDeskTop::Cascade(const TRect& r) {
  int count = 0;
  TView* front = nullptr;
  ForEach([&](TView* v) {
    if (!IsTileable(v)) return;
    if (front == nullptr) front = v;
    ++count;
  });
  if (count == 0) return;
  TPoint min, max;
  front->SizeLimits(min, max);
  const int step = count - 1;
  if (r.B.X - (r.A.X + step) < min.X || r.B.Y - (r.A.Y + step) < min.Y) {
    TileError();
    return;
  }
  int offset = step;
  Lock();
  ForEach([&](TView* v) {
    if (!IsTileable(v)) return;
    TRect cell(r.A.X + offset, r.A.Y + offset, r.B.X, r.B.Y);
    --offset;
    v->Locate(cell);
  });
  Unlock();
}

void TDeskTop::TileError() {}
