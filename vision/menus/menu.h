// Menu records: TMenuItem, TSubMenu and TMenu, with the NewItem, NewSubMenu,
// NewLine and NewMenu builders that chain them the way the menus are written.
#pragma once

#include <cstdint>
#include <string>

struct TMenu;

// One entry of a menu: a command entry, a submenu entry or a separator line.
struct TMenuItem {
  TMenuItem(const std::string& name, uint16_t command, uint16_t keyCode,
            uint16_t helpCtx, const std::string& param, TMenuItem* next);
  virtual ~TMenuItem();
  TMenuItem(const TMenuItem&) = delete;
  TMenuItem& operator=(const TMenuItem&) = delete;

  bool IsLine() const { return Name.empty(); }

  TMenuItem* Next;      // next entry of the same menu; owned
  std::string Name;     // text with a ~hot~ letter; empty for a separator
  uint16_t Command;     // command issued; 0 for a submenu entry
  bool Disabled;        // greyed: set from the command set by the menu view
  uint16_t KeyCode;     // shortcut key, kbNoKey for none
  uint16_t HelpCtx;     // context whose hint the status line shows
  std::string Param;    // key text shown at the right of the entry
  TMenu* SubMenu;       // menu opened by a submenu entry; owned
};

// An entry that opens a menu of its own.
struct TSubMenu : TMenuItem {
  TSubMenu(const std::string& name, uint16_t helpCtx, TMenu* subMenu, TMenuItem* next);
};

// A list of entries and the one highlighted first when the menu opens.
struct TMenu {
  explicit TMenu(TMenuItem* items);
  ~TMenu();
  TMenu(const TMenu&) = delete;
  TMenu& operator=(const TMenu&) = delete;

  TMenuItem* Items;    // first entry; owned
  TMenuItem* Default;  // entry highlighted on opening, or nullptr
};

TMenuItem* NewItem(const std::string& name, const std::string& param, uint16_t keyCode,
                   uint16_t command, uint16_t helpCtx, TMenuItem* next);
TMenuItem* NewSubMenu(const std::string& name, uint16_t helpCtx, TMenu* subMenu,
                      TMenuItem* next);
TMenuItem* NewLine(TMenuItem* next);
TMenu* NewMenu(TMenuItem* items);
