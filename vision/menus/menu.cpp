// Menu records and their builders; a menu owns its entries, an entry its submenu.
#include "vision/menus/menu.h"

// Builds menus as linked chains from nested calls: each builder takes the entry that follows it,
// so the last entry is made first and NewMenu receives the head. A menu deletes its whole chain,
// and an entry deletes its submenu but not its Next.
TMenuItem::TMenuItem(const std::string& name, uint16_t command, uint16_t keyCode,
                     uint16_t helpCtx, const std::string& param, TMenuItem* next)
    : Next(next),
      Name(name),
      Command(command),
      Disabled(false),
      KeyCode(keyCode),
      HelpCtx(helpCtx),
      Param(param),
      SubMenu(nullptr) {}

TMenuItem::~TMenuItem() { delete SubMenu; }

// Command 0 together with a SubMenu marks the entry as a submenu.
TSubMenu::TSubMenu(const std::string& name, uint16_t helpCtx, TMenu* subMenu,
                   TMenuItem* next)
    : TMenuItem(name, 0, 0, helpCtx, "", next) {
  SubMenu = subMenu;
}

TMenu::TMenu(TMenuItem* items) : Items(items), Default(items) {}

TMenu::~TMenu() {
  // Iterative, so that a long menu does not nest one destructor per entry.
  while (Items != nullptr) {
    // Read before the delete, which frees the entry holding it.
    TMenuItem* next = Items->Next;
    Items->Next = nullptr;
    delete Items;
    Items = next;
  }
}

TMenuItem* NewItem(const std::string& name, const std::string& param, uint16_t keyCode,
                   uint16_t command, uint16_t helpCtx, TMenuItem* next) {
  // The constructor takes command before keyCode, the reverse of this function; both are uint16_t,
  // so a swap would compile.
  return new TMenuItem(name, command, keyCode, helpCtx, param, next);
}

TMenuItem* NewSubMenu(const std::string& name, uint16_t helpCtx, TMenu* subMenu,
                      TMenuItem* next) {
  return new TSubMenu(name, helpCtx, subMenu, next);
}

TMenuItem* NewLine(TMenuItem* next) { return new TMenuItem("", 0, 0, 0, "", next); }

TMenu* NewMenu(TMenuItem* items) { return new TMenu(items); }
