// TMenuBox: one submenu drawn in a single-line frame with a shadow.
#include "vision/menus/menu_box.h"

#include <algorithm>

#include "vision/menus/menu_colors.h"

namespace {

// Sizes and draws a submenu as a framed box. BoxBounds settles the size before the base class is
// constructed, Draw writes one row per entry between the two frame rows, and GetItemRect finds an
// entry's row. The three count rows alike, separators included, and must be changed together. The
// menu must not be null.
constexpr char submenuMark = '\x10';  // ►

// Left corner, filler, right corner of one frame row.
struct FrameRow {
  char Left, Fill, Right;
};
constexpr FrameRow topRow{'\xDA', '\xC4', '\xBF'};     // ┌─┐
constexpr FrameRow bottomRow{'\xC0', '\xC4', '\xD9'};  // └─┘
constexpr FrameRow itemRow{'\xB3', ' ', '\xB3'};       // │ │
constexpr FrameRow lineRow{'\xC3', '\xC4', '\xB4'};    // ├─┤

// The box's bounds: wide enough for every name and key text, within bounds.
TRect BoxBounds(const TRect& bounds, const TMenu* menu) {
  int width = 10;
  // Two rows for the top and bottom frame.
  int height = 2;
  for (const TMenuItem* p = menu->Items; p != nullptr; p = p->Next) {
    if (!p->IsLine()) {
      // Three cells on each side of the name, which Draw starts at column 3. A name of 4 with a
      // key text of 2 needs 4 + 6 + 2 + 2 = 14.
      int length = CStrLen(p->Name) + 6;
      if (p->Command == 0 && p->SubMenu != nullptr) {
        length += 3;
      } else if (!p->Param.empty()) {
        length += CStrLen(p->Param) + 2;
      }
      width = std::max(width, length);
    }
    ++height;
  }
  TRect r = bounds;
  // Opens rightwards from A if it fits, else B's edge stays and A moves: from 60 to 80, a width of
  // 25 starts at 55.
  if (r.A.X + width < r.B.X) r.B.X = r.A.X + width;
  else r.A.X = r.B.X - width;
  if (r.A.Y + height < r.B.Y) r.B.Y = r.A.Y + height;
  else r.A.Y = r.B.Y - height;
  return r;
}

}  // namespace

TMenuBox::TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TMenuView(BoxBounds(bounds, menu), menu, parentMenu) {
  State |= sfShadow;
  Options |= ofPreProcess;
}

void TMenuBox::Draw() {
  const uint8_t frame = static_cast<uint8_t>(GetColor(menuColorNormal));
  // Rewrites the full row, so b can be reused. Only the inside takes the fill colour, which keeps
  // the highlight off the frame.
  auto frameLine = [&](TDrawBuffer& b, FrameRow row, uint8_t fill) {
    b.moveChar(0, ' ', frame, 1);
    b.moveChar(1, row.Left, frame, 1);
    b.moveChar(2, row.Fill, fill, Size.X - 4);
    b.moveChar(Size.X - 2, row.Right, frame, 1);
    b.moveChar(Size.X - 1, ' ', frame, 1);
  };
  TDrawBuffer b;
  int y = 0;
  frameLine(b, topRow, frame);
  WriteLine(0, y++, Size.X, 1, b);
  for (TMenuItem* p = Menu->Items; p != nullptr; p = p->Next) {
    if (p->IsLine()) {
      frameLine(b, lineRow, frame);
    } else {
      const uint16_t color = EntryColor(p, p == Current);
      frameLine(b, itemRow, static_cast<uint8_t>(color));
      b.moveCStr(3, p->Name, color);
      if (p->Command == 0 && p->SubMenu != nullptr) {
        b.moveChar(Size.X - 4, submenuMark, static_cast<uint8_t>(color), 1);
      } else if (!p->Param.empty()) {
        // Right-aligned, ending in the column where a submenu's mark would stand.
        b.moveStr(Size.X - 3 - static_cast<int>(p->Param.size()), p->Param,
                  static_cast<uint8_t>(color));
      }
    }
    WriteLine(0, y++, Size.X, 1, b);
  }
  frameLine(b, bottomRow, frame);
  WriteLine(0, y, Size.X, 1, b);
}

TRect TMenuBox::GetItemRect(TMenuItem* item) {
  int y = 1;
  // Row 0 is the frame, so the first entry is on row 1.
  for (TMenuItem* p = Menu->Items; p != nullptr && p != item; p = p->Next) ++y;
  return TRect(2, y, Size.X - 2, y + 1);
}

// Ignores the owner's size change and keeps the bounds chosen on opening.
void TMenuBox::CalcBounds(TRect& bounds, TPoint /*delta*/) { bounds = GetBounds(); }
