// TRect operations.
#include "vision/objects/rect.h"

#include <algorithm>

// Corner arithmetic on rectangles whose B lies one past the last cell, so an axis on which A
// reaches B holds no cells.
void TRect::Assign(int ax, int ay, int bx, int by) {
  A = {ax, ay};
  B = {bx, by};
}

void TRect::Move(int dx, int dy) {
  A += TPoint{dx, dy};
  B += TPoint{dx, dy};
}

void TRect::Grow(int dx, int dy) {
  A -= TPoint{dx, dy};
  B += TPoint{dx, dy};
}

void TRect::Intersect(const TRect& r) {
  A = {std::max(A.X, r.A.X), std::max(A.Y, r.A.Y)};
  B = {std::min(B.X, r.B.X), std::min(B.Y, r.B.Y)};
  // Disjoint inputs leave crossed corners, replaced here by the all-zero rectangle: columns 0..2
  // against 5..7 give A.X 5 and B.X 2.
  if (Empty()) {
    *this = TRect();
  }
}

void TRect::Union(const TRect& r) {
  A = {std::min(A.X, r.A.X), std::min(A.Y, r.A.Y)};
  B = {std::max(B.X, r.B.X), std::max(B.Y, r.B.Y)};
}

bool TRect::Contains(TPoint p) const {
  return p.X >= A.X && p.X < B.X && p.Y >= A.Y && p.Y < B.Y;
}

bool TRect::Empty() const { return A.X >= B.X || A.Y >= B.Y; }
