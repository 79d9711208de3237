// TMenuBar: the top line of menu titles, opened by F10, a click or Alt+hot letter.
#pragma once

#include "vision/menus/menu_view.h"

class TMenuBar : public TMenuView {
 public:
  // Takes ownership of the menu.
  TMenuBar(const TRect& bounds, TMenu* menu);
  ~TMenuBar() override;

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  TRect GetItemRect(TMenuItem* item) override;
};
