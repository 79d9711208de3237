// TBackground: fills its whole area with the pattern in the desktop colour.
#include "vision/app/background.h"

TBackground::TBackground(const TRect& bounds, char pattern) : TView(bounds), Pattern(pattern) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

void TBackground::Draw() {
  TDrawBuffer b;
  b.moveChar(0, Pattern, mapColor(1), Size.X);
  WriteLine(0, 0, Size.X, Size.Y, b);
}

const TPalette* TBackground::GetPalette() const { return &CBackground; }
