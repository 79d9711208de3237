// TWindowPlacement: the bounds a window was last given and the size of its owner then, so
// that each change of the screen's size places it from those, not from what the last
// change left: a window pushed to its least size on a tiny screen is where it was, whole,
// once the screen grows back. Windows that keep their place through resizes hold one and
// call it from CalcBounds and ChangeBounds.
#pragma once

#include "vision/objects/rect.h"

class TView;

class TWindowPlacement {
public:
  // CalcBounds of Window, whose owner has just grown by Delta: the bounds last given scaled
  // to the owner's size, their size within the window's limits (the least size wins), moved
  // back inside the owner as far as they fit. False, with nothing set, without an owner.
  bool Follow(TView& Window, TRect& Bounds, TPoint Delta);
  // After ChangeBounds of Window: its bounds are the ones given unless Follow made them.
  void Changed(const TView& Window);

private:
  TRect Placed;
  TPoint PlacedIn;                     // the owner's size then; {0, 0}: nothing given yet
  bool Following = false;              // the next change is the one Follow made
};
