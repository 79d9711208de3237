// TMenuView: what the menu bar and the menu boxes share: the modal run that
// tracks keys and mouse through nested menus, hot letters, shortcuts and greying.
#pragma once

#include <cstdint>

#include "vision/menus/menu.h"
#include "vision/views/view.h"

class TMenuView : public TView {
 public:
  TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  // Runs the menu modally and returns the command chosen, or 0.
  uint16_t Execute() override;
  // Shortcuts of enabled entries become commands from anywhere; greys entries
  // when the command set changes.
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  // The context of the highlighted entry, else of the nearest parent's.
  uint16_t GetHelpCtx() override;

  // The enabled entry whose hot letter is ch (either case), or nullptr.
  TMenuItem* FindItem(char ch);
  // The enabled entry, at any depth, whose shortcut is keyCode, or nullptr.
  TMenuItem* HotKey(uint16_t keyCode);
  // Where an entry lies, local to this view.
  virtual TRect GetItemRect(TMenuItem* item) = 0;
  // Makes the box that shows a submenu of this one.
  virtual TMenuView* NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu);

  TMenu* Menu;            // entries shown; the bar owns its menu, a box does not
  TMenuView* ParentMenu;  // menu that opened this box; nullptr for the bar
  TMenuItem* Current = nullptr;  // highlighted entry, or nullptr

 protected:
  bool IsBar() const { return Size.Y == 1; }
  // Runs the menu from a trigger event (click, Alt+letter, F10 or cmMenu) and
  // turns the command chosen into a command event.
  void DoSelect(TEvent& event);
  // Attributes for an entry: (hot << 8) | text, by highlight and greying.
  uint16_t EntryColor(const TMenuItem* item, bool highlighted) const;

 private:
  enum class Action { None, Select, Return };
  struct RunState {
    Action Act = Action::None;
    bool AutoSelect = false;   // open the highlighted submenu without Enter
    bool MouseActive = false;  // the mouse has been over an entry
  };

  TMenuView* TopMenu();
  bool MouseInOwner(TPoint where);
  bool MouseInMenus(TPoint where);
  void TrackMouse(RunState& run, TPoint where);
  void StepItem(bool forwards);
  void HandleMouse(RunState& run, TEvent& event);
  void HandleKey(RunState& run, TEvent& event);
  void HandleOtherKey(RunState& run, TEvent& event);
  uint16_t RunSubMenu(TEvent& event);
};

// Greys the entries of menu (and of its submenus) whose commands are disabled;
// true when any entry changed.
bool UpdateMenu(TMenu* menu);
