// TDeskTop: the area between the menu bar and the status line that holds the
// windows over a background, and arranges them (tile, cascade, next, previous).
#pragma once

#include "vision/views/group.h"

class TBackground;

class TDeskTop : public TGroup {
 public:
  // The background, a light-shade pattern, is made and inserted here.
  explicit TDeskTop(const TRect& bounds);

  // cmNext brings the rearmost window to the front; cmPrev sends the front
  // window to the back. Both only when the current window lets go.
  void HandleEvent(TEvent& event) override;

  // Lays the visible ofTileable windows side by side in r, or overlapping with
  // a one-cell step, the front window innermost. TileError runs instead when r
  // is too small for them.
  void Tile(const TRect& r);
  void Cascade(const TRect& r);
  virtual void TileError();

  TBackground* Background;        // the pattern behind the windows; a subview
  bool TileColumnsFirst = false;  // more rows than columns when the count is uneven
};
