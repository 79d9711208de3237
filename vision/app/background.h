// TBackground: the desktop's backdrop, filled with one pattern character.
#pragma once

#include "vision/views/view.h"

class TBackground : public TView {
 public:
  TBackground(const TRect& bounds, char pattern);

  void Draw() override;
  const TPalette* GetPalette() const override;

  char Pattern;  // code page 437 fill character
};
