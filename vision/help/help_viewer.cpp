// THelpViewer: layout, drawing and the keys and clicks over cross references.
#include "vision/help/help_viewer.h"

#include <algorithm>

#include "vision/views/keys.h"

namespace {

// Shows a topic as scrollable lines and moves between topics by their references. The constructor,
// FollowSelected and GoBack change topic through SwitchToTopic, which replaces the owned topic,
// chooses its first reference, lays it out and scrolls to the top. Drawing, selection and clicks
// take reference places from the current layout, so Layout must follow a change of topic or width.
// Delta converts between view and topic positions.
constexpr TPalette CHelpViewer{"\x06\x07\x08"};

// Cross reference i as laid out: column, line, shown length and the context it leads to.
struct RefPlace {
  int X = 0;
  int Y = 0;
  uint8_t Length = 0;
  uint16_t Ref = 0;
};

RefPlace PlaceOf(const THelpTopic& topic, int i) {
  RefPlace p;
  topic.GetCrossRef(i, p.X, p.Y, p.Length, p.Ref);
  return p;
}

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
  Context = context;
  delete Topic;
  Topic = HFile != nullptr ? HFile->GetTopic(context) : nullptr;
  Selected = Topic != nullptr && Topic->NumCrossRefs() > 0 ? 0 : -1;
  Layout();
  ScrollTo(0, 0);
  DrawView();
}

bool THelpViewer::ScrollToLineStarting(std::string_view Start) {
  if (Topic == nullptr || Start.empty()) return false;
  for (int Line = 0; Line < Topic->NumLines(); ++Line) {
    const std::string Text = Topic->GetLine(Line);
    const size_t First = Text.find_first_not_of(' ');
    if (First == std::string::npos || std::string_view(Text).substr(First).rfind(Start, 0) != 0) continue;
    ScrollTo(0, Line);
    DrawView();
    return true;
  }
  return false;
}

void THelpViewer::Layout() {
  if (Topic == nullptr) {
    SetLimit(0, 0);
    return;
  }
  Topic->SetWidth(Size.X);
  // Paragraphs that do not wrap can be longer than the view, so the longest line sets the
  // horizontal limit.
  SetLimit(Topic->LongestLine(), Topic->NumLines());
}

void THelpViewer::ChangeBounds(const TRect& bounds) {
  // The base class goes first, because Layout wraps to the new Size.X.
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
      // The test keeps substr from throwing when the line ends left of the scrolled view.
      if (Delta.X < static_cast<int>(text.size())) row.moveStr(0, std::string_view(text).substr(Delta.X), normal);
      for (int i = 0; i < Topic->NumCrossRefs(); ++i) {
        const RefPlace p = PlaceOf(*Topic, i);
        if (p.Y != line) continue;
        // Clips to the view: a reference at column 5, 10 long, with Delta.X 8 covers cells 0 to 6.
        const int from = std::max(p.X - Delta.X, 0);
        const int to = std::min(p.X + p.Length - Delta.X, Size.X);
        // Character 0 changes only the colour and keeps the text drawn above.
        if (to > from) row.moveChar(from, 0, i == Selected ? chosen : reference, to - from);
      }
    }
    WriteLine(0, y, Size.X, 1, row);
  }
}

void THelpViewer::SelectRef(int index) {
  if (Topic == nullptr || Topic->NumCrossRefs() == 0) return;
  const int count = Topic->NumCrossRefs();
  // Wraps both ways, as % can be negative: with 3 references, -1 gives 2 and 3 gives 0.
  Selected = (index % count + count) % count;
  const RefPlace p = PlaceOf(*Topic, Selected);
  TPoint delta = Delta;
  if (p.Y < delta.Y) delta.Y = p.Y;
  if (p.Y >= delta.Y + Size.Y) delta.Y = p.Y - Size.Y + 1;
  if (p.X < delta.X) delta.X = p.X;
  if (p.X + p.Length > delta.X + Size.X) delta.X = std::max(p.X + p.Length - Size.X, 0);
  if (delta != Delta) ScrollTo(delta.X, delta.Y);
  DrawView();
}

void THelpViewer::FollowSelected() {
  if (Topic == nullptr || Selected < 0) return;
  if (History.size() == kHistoryLength) History.erase(History.begin());
  // Saved before SwitchToTopic overwrites the context, scroll position and selection.
  History.push_back({Context, Delta, Selected});
  SwitchToTopic(PlaceOf(*Topic, Selected).Ref);
}

bool THelpViewer::GoBack() {
  if (History.empty()) return false;
  const TPlace place = History.back();
  History.pop_back();
  SwitchToTopic(place.Context);
  // SwitchToTopic has reset selection and scrolling, so both are restored after it. The test
  // covers a topic that comes back with fewer references, such as the no-help topic.
  if (Topic != nullptr && place.Selected < Topic->NumCrossRefs()) Selected = place.Selected;
  ScrollTo(place.Delta.X, place.Delta.Y);
  DrawView();
  return true;
}

int THelpViewer::RefAt(TPoint local) const {
  if (Topic == nullptr) return -1;
  const TPoint at = local + Delta;
  for (int i = 0; i < Topic->NumCrossRefs(); ++i) {
    const RefPlace p = PlaceOf(*Topic, i);
    if (p.Y == at.Y && at.X >= p.X && at.X < p.X + p.Length) return i;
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
      case kbAltF1: GoBack(); break;
      // Returns before ClearEvent, so other keys stay available to other views.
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
