// THelpViewer: layout, drawing and the keys and clicks over cross references.
#include "vision/help/help_viewer.h"

#include <algorithm>

#include "vision/views/keys.h"

namespace {

constexpr TPalette CHelpViewer{"\x06\x07\x08"};

}  // namespace

THelpViewer::THelpViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         THelpFile* aHelpFile, uint16_t context)
    : TScroller(bounds, aHScrollBar, aVScrollBar), HFile(aHelpFile) {
  Options |= ofSelectable;
  GrowMode = gfGrowHiX | gfGrowHiY;
  SwitchToTopic(context);
}

THelpViewer::~THelpViewer() {
  delete Topic;
  delete HFile;
}

void THelpViewer::SwitchToTopic(uint16_t context) {
  delete Topic;
  Topic = HFile != nullptr ? HFile->GetTopic(context) : nullptr;
  Selected = Topic != nullptr && Topic->NumCrossRefs() > 0 ? 0 : -1;
  Layout();
  ScrollTo(0, 0);
  DrawView();
}

void THelpViewer::Layout() {
  if (Topic == nullptr) {
    SetLimit(0, 0);
    return;
  }
  Topic->SetWidth(Size.X);
  SetLimit(Topic->LongestLine(), Topic->NumLines());
}

void THelpViewer::ChangeBounds(const TRect& bounds) {
  TScroller::ChangeBounds(bounds);
  Layout();
  DrawView();
}

const TPalette* THelpViewer::GetPalette() const { return &CHelpViewer; }

void THelpViewer::Draw() {
  const uint8_t normal = mapColor(1);
  const uint8_t reference = mapColor(2);
  const uint8_t chosen = mapColor(3);
  for (int y = 0; y < Size.Y; ++y) {
    TDrawBuffer row;
    row.moveChar(0, ' ', normal, Size.X);
    const int line = Delta.Y + y;
    if (Topic != nullptr && line < Topic->NumLines()) {
      const std::string text = Topic->GetLine(line);
      if (Delta.X < static_cast<int>(text.size())) row.moveStr(0, std::string_view(text).substr(Delta.X), normal);
      for (int i = 0; i < Topic->NumCrossRefs(); ++i) {
        int x = 0, refLine = 0;
        uint8_t length = 0;
        uint16_t ref = 0;
        Topic->GetCrossRef(i, x, refLine, length, ref);
        if (refLine != line) continue;
        const int from = std::max(x - Delta.X, 0);
        const int to = std::min(x + length - Delta.X, Size.X);
        if (to > from) row.moveChar(from, 0, i == Selected ? chosen : reference, to - from);
      }
    }
    WriteLine(0, y, Size.X, 1, row);
  }
}

void THelpViewer::SelectRef(int index) {
  if (Topic == nullptr || Topic->NumCrossRefs() == 0) return;
  const int count = Topic->NumCrossRefs();
  Selected = (index % count + count) % count;
  int x = 0, y = 0;
  uint8_t length = 0;
  uint16_t ref = 0;
  Topic->GetCrossRef(Selected, x, y, length, ref);
  TPoint delta = Delta;
  if (y < delta.Y) delta.Y = y;
  if (y >= delta.Y + Size.Y) delta.Y = y - Size.Y + 1;
  if (x < delta.X) delta.X = x;
  if (x + length > delta.X + Size.X) delta.X = std::max(x + length - Size.X, 0);
  if (delta != Delta) ScrollTo(delta.X, delta.Y);
  DrawView();
}

void THelpViewer::FollowSelected() {
  if (Topic == nullptr || Selected < 0) return;
  int x = 0, y = 0;
  uint8_t length = 0;
  uint16_t ref = 0;
  Topic->GetCrossRef(Selected, x, y, length, ref);
  SwitchToTopic(ref);
}

int THelpViewer::RefAt(TPoint local) const {
  if (Topic == nullptr) return -1;
  const TPoint at = local + Delta;
  for (int i = 0; i < Topic->NumCrossRefs(); ++i) {
    int x = 0, y = 0;
    uint8_t length = 0;
    uint16_t ref = 0;
    Topic->GetCrossRef(i, x, y, length, ref);
    if (y == at.Y && at.X >= x && at.X < x + length) return i;
  }
  return -1;
}

void THelpViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  if (event.What == evKeyDown) {
    switch (event.KeyCode) {
      case kbTab: SelectRef(Selected + 1); break;
      case kbShiftTab: SelectRef(Selected - 1); break;
      case kbEnter: FollowSelected(); break;
      default: return;
    }
    ClearEvent(event);
  } else if (event.What == evMouseDown) {
    const int ref = RefAt(MakeLocal(event.Where));
    if (ref < 0) return;
    Selected = ref;
    FollowSelected();
    ClearEvent(event);
  }
}
