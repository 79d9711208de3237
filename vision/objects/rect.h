// TRect: a rectangle from A (top-left, inside) to B (bottom-right, outside).
#pragma once

#include "vision/objects/point.h"

struct TRect {
  TPoint A;  // top-left corner, inside the rectangle
  TPoint B;  // bottom-right corner, just outside it

  constexpr TRect() = default;
  constexpr TRect(int ax, int ay, int bx, int by) : A{ax, ay}, B{bx, by} {}
  constexpr TRect(TPoint a, TPoint b) : A(a), B(b) {}

  void Assign(int ax, int ay, int bx, int by);
  void Move(int dx, int dy);         // shifts both corners
  void Grow(int dx, int dy);         // A -= d, B += d
  void Intersect(const TRect& r);    // becomes the common part (empty when none)
  void Union(const TRect& r);        // becomes the smallest rectangle holding both
  bool Contains(TPoint p) const;     // A <= p < B
  bool Empty() const;                // no cell inside
  TPoint Size() const { return B - A; }

  friend constexpr bool operator==(const TRect& a, const TRect& b) = default;
};
