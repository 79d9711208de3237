// TScreenBuffer: the cell grid with per-row change marks.
#include "vision/platform/screen_buffer.h"

#include <algorithm>

// Keeps a row-major grid of cells and one dirty flag per row, so that a backend can skip rows that
// did not change. Drawing sets the flags, and the backend clears them after copying the rows out.
// Resizing blanks the grid and marks every row, which forces a full repaint.
TScreenBuffer::TScreenBuffer(int width, int height) : WidthValue(0), HeightValue(0) {
  Resize(width, height);
}

void TScreenBuffer::Resize(int width, int height) {
  WidthValue = std::max(width, 0);
  HeightValue = std::max(height, 0);
  Cells.assign(static_cast<size_t>(WidthValue) * static_cast<size_t>(HeightValue), TCell{});
  Dirty.assign(static_cast<size_t>(HeightValue), true);
}

// No bounds check here, unlike Put: an x past the width would read from a later row.
const TCell& TScreenBuffer::At(int x, int y) const {
  return Cells[static_cast<size_t>(y) * static_cast<size_t>(WidthValue) + static_cast<size_t>(x)];
}

void TScreenBuffer::Put(int x, int y, TCell cell) {
  if (x < 0 || y < 0 || x >= WidthValue || y >= HeightValue) {
    return;
  }
  TCell& target =
      Cells[static_cast<size_t>(y) * static_cast<size_t>(WidthValue) + static_cast<size_t>(x)];
  // Redrawing the same cell leaves the row clean, so views may repaint freely at no output cost.
  if (target != cell) {
    target = cell;
    Dirty[static_cast<size_t>(y)] = true;
  }
}

void TScreenBuffer::Fill(TCell cell) {
  std::fill(Cells.begin(), Cells.end(), cell);
  MarkAllDirty();
}

bool TScreenBuffer::RowDirty(int y) const {
  return y >= 0 && y < HeightValue && Dirty[static_cast<size_t>(y)];
}

void TScreenBuffer::MarkAllDirty() { std::fill(Dirty.begin(), Dirty.end(), true); }

void TScreenBuffer::ClearDirty() { std::fill(Dirty.begin(), Dirty.end(), false); }
