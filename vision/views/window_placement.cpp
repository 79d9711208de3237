// TWindowPlacement: bounds scaled from those last given to a window.
#include "vision/views/window_placement.h"

#include <algorithm>

#include "vision/views/group.h"

namespace {

int Scale(int Value, int To, int From) { return (Value * To + From / 2) / From; }

}  // namespace

bool TWindowPlacement::Follow(TView& Window, TRect& Bounds, TPoint Delta) {
  if (Window.Owner == nullptr) return false;
  const TPoint Room = Window.Owner->Size;
  if (PlacedIn.X <= 0 || PlacedIn.Y <= 0) {
    Placed = Window.GetBounds();
    PlacedIn = Room - Delta;
  }
  if (PlacedIn.X <= 0 || PlacedIn.Y <= 0) return false;
  Bounds = TRect(Scale(Placed.A.X, Room.X, PlacedIn.X), Scale(Placed.A.Y, Room.Y, PlacedIn.Y),
                 Scale(Placed.B.X, Room.X, PlacedIn.X), Scale(Placed.B.Y, Room.Y, PlacedIn.Y));
  TPoint Min, Max;
  Window.SizeLimits(Min, Max);
  const TPoint Extent{std::max(Min.X, std::min(Bounds.B.X - Bounds.A.X, Max.X)),
                      std::max(Min.Y, std::min(Bounds.B.Y - Bounds.A.Y, Max.Y))};
  Bounds.A.X = std::max(0, std::min(Bounds.A.X, Room.X - Extent.X));
  Bounds.A.Y = std::max(0, std::min(Bounds.A.Y, Room.Y - Extent.Y));
  Bounds.B = Bounds.A + Extent;
  Following = true;
  return true;
}

void TWindowPlacement::Changed(const TView& Window) {
  if (!Following && Window.Owner != nullptr) {
    Placed = Window.GetBounds();
    PlacedIn = Window.Owner->Size;
  }
  Following = false;
}
