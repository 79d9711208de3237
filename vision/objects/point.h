// TPoint: a column/row pair, used for origins, sizes, cursor places and mouse positions.
#pragma once

struct TPoint {
  int X = 0;  // column
  int Y = 0;  // row

  friend constexpr bool operator==(TPoint a, TPoint b) = default;
  constexpr TPoint& operator+=(TPoint d) { X += d.X; Y += d.Y; return *this; }
  constexpr TPoint& operator-=(TPoint d) { X -= d.X; Y -= d.Y; return *this; }
  friend constexpr TPoint operator+(TPoint a, TPoint b) { return {a.X + b.X, a.Y + b.Y}; }
  friend constexpr TPoint operator-(TPoint a, TPoint b) { return {a.X - b.X, a.Y - b.Y}; }
};
