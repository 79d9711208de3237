// TMenuBox: the framed, shadowed list of one submenu's entries, with their key
// texts at the right; sized to its entries within the bounds it is given.
#pragma once

#include "vision/menus/menu_view.h"

class TMenuBox : public TMenuView {
 public:
  // Bounds give the top-left corner and the room available; the menu is not owned.
  TMenuBox(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  void Draw() override;
  TRect GetItemRect(TMenuItem* item) override;
  // Its place and size whatever the screen does: clipped while the screen is smaller.
  void CalcBounds(TRect& bounds, TPoint delta) override;
};
