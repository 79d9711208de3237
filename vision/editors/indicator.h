// TIndicator: the line:column display on an edit window's bottom frame, with a mark while
// the text is modified.
#pragma once

#include "vision/views/view.h"

class TIndicator : public TView {
public:
  explicit TIndicator(const TRect& bounds);

  void Draw() override;
  const TPalette* GetPalette() const override { return &CIndicator; }
  void SetState(uint16_t aState, bool enable) override;
  void SetValue(TPoint aLocation, bool aModified);   // 0-based column and line

  TPoint Location;          // column and line of the cursor, 0-based
  bool Modified = false;
};
