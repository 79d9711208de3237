// TIndicator: draws " line:col " over the frame line, the colon at column 8, and ☼ at the
// left while modified.
#include "vision/editors/indicator.h"

#include <algorithm>
#include <string>

namespace {

constexpr char DoubleLine = '\xCD', SingleLine = '\xC4', ModifiedMark = '\x0F';

}  // namespace

TIndicator::TIndicator(const TRect& bounds) : TView(bounds) {
  // Both edges follow the owner's bottom, so the view moves with the frame line and keeps its
  // height.
  GrowMode = gfGrowLoY | gfGrowHiY;
}

void TIndicator::Draw() {
  bool dragging = GetState(sfDragging);
  uint8_t color = mapColor(dragging ? 2 : 1);
  TDrawBuffer b;
  b.moveChar(0, dragging ? SingleLine : DoubleLine, color, Size.X);
  if (Modified) b.putChar(0, ModifiedMark);
  std::string text = " " + std::to_string(Location.Y + 1) + ":" + std::to_string(Location.X + 1) + " ";
  int colon = static_cast<int>(text.find(':'));
  b.moveStr(std::max(0, 8 - colon), text, color);
  WriteBuf(0, 0, Size.X, 1, b);
}

void TIndicator::SetState(uint16_t aState, bool enable) {
  TView::SetState(aState, enable);
  // Draw picks its colour and line character by the dragging state, so a change of it needs a
  // redraw.
  if (aState == sfDragging) DrawView();
}

void TIndicator::SetValue(TPoint aLocation, bool aModified) {
  if (Location == aLocation && Modified == aModified) return;
  Location = aLocation;
  Modified = aModified;
  DrawView();
}
