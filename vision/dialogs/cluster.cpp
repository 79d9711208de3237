// TCluster: item layout in columns, the cursor, keys (arrows, Space, hot
// letters) and the mouse; the marking itself is the subclass's.
#include "vision/dialogs/cluster.h"

#include <algorithm>
#include <cctype>

#include "vision/dialogs/hot_key.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/group.h"
#include "vision/views/keys.h"
#include "vision/views/view_flags.h"

namespace {

constexpr int kIconWidth = 5;  // " ( ) " or " [ ] " before each text
constexpr int kColumnGap = 1;  // blank between one column's longest text and the next icon

}  // namespace

TCluster::TCluster(const TRect& bounds, std::vector<std::string> items)
    : TView(bounds), Value(0), Sel(0), Strings(std::move(items)) {
  Options |= ofSelectable | ofFirstClick | ofPreProcess | ofPostProcess;
  SetCursor(2, 0);
  ShowCursor();
}

const TPalette* TCluster::GetPalette() const { return &CCluster; }

std::size_t TCluster::DataSize() { return sizeof(uint16_t); }

void TCluster::GetData(void* rec) { *static_cast<uint16_t*>(rec) = Value; }

void TCluster::SetData(void* rec) {
  Value = *static_cast<const uint16_t*>(rec);
  DrawView();
}

void TCluster::MovedTo(int) {}

void TCluster::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfFocused | sfDisabled)) DrawView();
}

// Column of an item: items fill the rows top to bottom, then the next column,
// which starts after the widest text of the columns before it.
int TCluster::Column(int item) const {
  if (Size.Y <= 0) return 0;
  int col = 0;
  int width = 0;
  for (int i = 0; i < item && i < ItemCount(); ++i) {
    if (i % Size.Y == 0) width = 0;
    width = std::max(width, ItemWidth(i) + kColumnGap);
    if ((i + 1) % Size.Y == 0) col += width;
  }
  return col;
}

int TCluster::ItemWidth(int item) const { return kIconWidth + CStrLen(Item(item)); }

// The item under a global point: on its icon or its text, not the blanks after it.
int TCluster::FindSel(TPoint where) const {
  const TPoint p = MakeLocal(where);
  if (!GetExtent().Contains(p)) return -1;
  for (int i = ItemCount() - 1; i >= 0; --i) {
    if (Row(i) == p.Y && Column(i) <= p.X) return p.X < Column(i) + ItemWidth(i) ? i : -1;
  }
  return -1;
}

void TCluster::DrawBox(const std::string& icon, char marker) {
  const uint16_t normal = GetColor(0x0301);
  const uint16_t focused = GetColor(0x0402);
  const uint16_t disabled = GetColor(0x0505);
  TDrawBuffer b;
  for (int y = 0; y < Size.Y; ++y) {
    b.moveChar(0, ' ', static_cast<uint8_t>(normal & 0xFF), Size.X);
    for (int item = y; item < ItemCount(); item += Size.Y) {
      const int x = Column(item);
      if (x >= Size.X) break;
      uint16_t colors = normal;
      if (State & sfDisabled) {
        colors = disabled;
      } else if (item == Sel && (State & sfFocused)) {
        colors = focused;
      }
      b.moveChar(x, ' ', static_cast<uint8_t>(colors & 0xFF), ItemWidth(item));
      b.moveStr(x, icon, static_cast<uint8_t>(colors & 0xFF));
      if (Mark(item)) b.putChar(x + 2, marker);
      b.moveCStr(x + kIconWidth, Item(item), colors);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
  SetCursor(Column(Sel) + 2, Row(Sel));
}

void TCluster::MoveSel(int item) {
  if (item < 0 || item >= ItemCount() || item == Sel) return;
  Sel = item;
  MovedTo(item);
  DrawView();
}

// A focused cluster takes its plain hot letters too: it types no text.
int TCluster::FindHotKey(const TEvent& event) const {
  const bool focused = (State & sfFocused) != 0;
  for (int i = 0; i < ItemCount(); ++i) {
    const char hot = HotKey(Item(i));
    if (IsHotKeyEvent(event, hot, *this)) return i;
    if (focused && hot != 0 && std::toupper(event.CharCode) == static_cast<unsigned char>(hot)) {
      return i;
    }
  }
  return -1;
}

// The item an arrow key moves the cursor to, or -1 for other keys. Up and
// Down wrap around; Left and Right cross to the neighbouring column.
int TCluster::ArrowTarget(uint16_t keyCode) const {
  const int rows = std::max<int>(Size.Y, 1);
  switch (CtrlToArrow(keyCode)) {
    case kbUp: return Sel > 0 ? Sel - 1 : ItemCount() - 1;
    case kbDown: return Sel + 1 < ItemCount() ? Sel + 1 : 0;
    case kbLeft: return Sel - rows >= 0 ? Sel - rows : Sel;
    case kbRight: return Sel + rows < ItemCount() ? Sel + rows : Sel;
    default: return -1;
  }
}

void TCluster::HandleKey(TEvent& event) {
  if (State & sfFocused) {
    const int target = ArrowTarget(event.KeyCode);
    if (target >= 0) {
      MoveSel(target);
      ClearEvent(event);
      return;
    }
    if (event.CharCode == ' ') {
      Press(Sel);
      DrawView();
      ClearEvent(event);
      return;
    }
  }
  const int hot = FindHotKey(event);
  if (hot >= 0) {
    Focus();
    Sel = hot;
    MovedTo(hot);
    Press(hot);
    DrawView();
    ClearEvent(event);
  }
}

void TCluster::HandleMouse(TEvent& event) {
  int item = FindSel(event.Where);
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    const int over = FindSel(event.Where);
    if (over >= 0 && over != Sel) {
      Sel = over;
      DrawView();
    }
    item = over;
  }
  if (item >= 0 && item == FindSel(event.Where)) {
    Sel = item;
    MovedTo(item);
    Press(item);
  }
  DrawView();
  ClearEvent(event);
}

void TCluster::HandleEvent(TEvent& event) {
  if (State & sfDisabled) return;
  TView::HandleEvent(event);
  if (event.What == evMouseDown) {
    HandleMouse(event);
  } else if (event.What == evKeyDown) {
    HandleKey(event);
  }
}
