// TMenuBar: the titles on the top line, and what opens them.
#include "vision/menus/menu_bar.h"

#include "vision/menus/menu_colors.h"

TMenuBar::TMenuBar(const TRect& bounds, TMenu* menu) : TMenuView(bounds, menu, nullptr) {
  GrowMode = gfGrowHiX;
  Options |= ofPreProcess;
}

TMenuBar::~TMenuBar() { delete Menu; }

void TMenuBar::Draw() {
  TDrawBuffer b;
  b.moveChar(0, ' ', static_cast<uint8_t>(GetColor(menuColorNormal)), Size.X);
  int x = 1;
  for (TMenuItem* p = Menu != nullptr ? Menu->Items : nullptr; p != nullptr; p = p->Next) {
    if (p->IsLine()) continue;
    const int length = CStrLen(p->Name);
    if (x + length < Size.X) {
      const uint16_t color = EntryColor(p, p == Current);
      b.moveChar(x, ' ', static_cast<uint8_t>(color), 1);
      b.moveCStr(x + 1, p->Name, color);
      b.moveChar(x + length + 1, ' ', static_cast<uint8_t>(color), 1);
    }
    x += length + 2;
  }
  WriteLine(0, 0, Size.X, 1, b);
}

TRect TMenuBar::GetItemRect(TMenuItem* item) {
  int x = 1;
  for (TMenuItem* p = Menu != nullptr ? Menu->Items : nullptr; p != nullptr; p = p->Next) {
    const int width = p->IsLine() ? 0 : CStrLen(p->Name) + 2;
    if (p == item) return TRect(x, 0, x + width, 1);
    x += width;
  }
  return TRect(0, 0, 0, 0);
}

// A click on the bar, F10, cmMenu or Alt with a title's hot letter opens the menu;
// other keys may be entry shortcuts.
void TMenuBar::HandleEvent(TEvent& event) {
  switch (event.What) {
    case evMouseDown:
      DoSelect(event);
      return;
    case evKeyDown:
      if (event.KeyCode == kbF10 || FindItem(GetAltChar(event.KeyCode)) != nullptr) {
        DoSelect(event);
        return;
      }
      break;
    case evCommand:
      if (event.Command == cmMenu) {
        DoSelect(event);
        return;
      }
      break;
    default:
      break;
  }
  TMenuView::HandleEvent(event);
}
