// TFrame: a window's border with its title, number, close icon [■] and zoom icon; it
// closes, zooms, moves (drag by the top line) and resizes (drag by the corner) its window.
#pragma once

#include "vision/views/view.h"

class TFrame : public TView {
 public:
  explicit TFrame(const TRect& bounds);

  void Draw() override;
  const TPalette* GetPalette() const override;  // CFrame
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t aState, bool enable) override;  // redraws on activation and dragging
};
