// The menus' modal run: one TMenuView::Execute per open level, each box run by
// the program above its parent, and the shortcuts and greying of every entry.
#include "vision/menus/menu_view.h"

#include <cctype>

#include "vision/menus/menu_box.h"
#include "vision/menus/menu_colors.h"
#include "vision/views/group.h"

namespace {

bool IsSubMenuEntry(const TMenuItem* item) { return item->Command == 0 && item->SubMenu != nullptr; }

// The entry before p, the last one before the first.
TMenuItem* EntryBefore(TMenu* menu, TMenuItem* p) {
  TMenuItem* q = menu->Items;
  if (p == q) {
    while (q->Next != nullptr) q = q->Next;
    return q;
  }
  while (q->Next != p) q = q->Next;
  return q;
}

// The enabled entry, in menu or any submenu, whose shortcut is keyCode (never kbNoKey).
TMenuItem* FindHotKey(TMenu* menu, uint16_t keyCode) {
  for (TMenuItem* p = menu->Items; p != nullptr; p = p->Next) {
    if (p->SubMenu != nullptr) {
      if (TMenuItem* found = FindHotKey(p->SubMenu, keyCode)) return found;
    } else if (!p->IsLine() && !p->Disabled && p->KeyCode == keyCode) {
      return p;
    }
  }
  return nullptr;
}

}  // namespace

TMenuView::TMenuView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu)
    : TView(bounds), Menu(menu), ParentMenu(parentMenu) {
  EventMask |= evBroadcast;
}

const TPalette* TMenuView::GetPalette() const { return &CMenuView; }

uint16_t TMenuView::EntryColor(const TMenuItem* item, bool highlighted) const {
  return GetColor(MenuEntryColors(!item->Disabled, highlighted));
}

// ---- finding entries

TMenuItem* TMenuView::FindItem(char ch) {
  if (ch == 0 || Menu == nullptr) return nullptr;
  const char wanted = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  for (TMenuItem* p = Menu->Items; p != nullptr; p = p->Next) {
    if (!p->IsLine() && !p->Disabled && ::HotKey(p->Name) == wanted) return p;
  }
  return nullptr;
}

TMenuItem* TMenuView::HotKey(uint16_t keyCode) {
  if (Menu == nullptr || keyCode == kbNoKey) return nullptr;
  return FindHotKey(Menu, keyCode);
}

bool UpdateMenu(TMenu* menu) {
  bool changed = false;
  for (TMenuItem* p = menu->Items; p != nullptr; p = p->Next) {
    if (p->SubMenu != nullptr) {
      changed = UpdateMenu(p->SubMenu) || changed;
    } else if (!p->IsLine()) {
      const bool disabled = !TView::CommandEnabled(p->Command);
      if (disabled != p->Disabled) {
        p->Disabled = disabled;
        changed = true;
      }
    }
  }
  return changed;
}

uint16_t TMenuView::GetHelpCtx() {
  for (TMenuView* c = this; c != nullptr; c = c->ParentMenu) {
    if (c->Current != nullptr && c->Current->HelpCtx != hcNoContext && !c->Current->IsLine()) {
      return c->Current->HelpCtx;
    }
  }
  return HelpCtx;
}

TMenuView* TMenuView::NewSubView(const TRect& bounds, TMenu* menu, TMenuView* parentMenu) {
  return new TMenuBox(bounds, menu, parentMenu);
}

// ---- the modal run

TMenuView* TMenuView::TopMenu() {
  TMenuView* p = this;
  while (p->ParentMenu != nullptr) p = p->ParentMenu;
  return p;
}

// Over the bar's entry whose box this is.
bool TMenuView::MouseInOwner(TPoint where) {
  if (ParentMenu == nullptr || !ParentMenu->IsBar() || ParentMenu->Current == nullptr) {
    return false;
  }
  return ParentMenu->GetItemRect(ParentMenu->Current).Contains(ParentMenu->MakeLocal(where));
}

bool TMenuView::MouseInMenus(TPoint where) {
  for (TMenuView* p = ParentMenu; p != nullptr; p = p->ParentMenu) {
    if (p->MouseInView(where)) return true;
  }
  return false;
}

void TMenuView::TrackMouse(RunState& run, TPoint where) {
  const TPoint mouse = MakeLocal(where);
  for (Current = Menu->Items; Current != nullptr; Current = Current->Next) {
    if (GetItemRect(Current).Contains(mouse)) {
      run.MouseActive = true;
      return;
    }
  }
}

// Moves the highlight one entry on, round the ends, over separators.
void TMenuView::StepItem(bool forwards) {
  if (Menu->Items == nullptr) return;
  TMenuItem* start = Current != nullptr ? Current : Menu->Items;
  TMenuItem* p = start;
  do {
    p = forwards ? (p->Next != nullptr ? p->Next : Menu->Items) : EntryBefore(Menu, p);
  } while (p->IsLine() && p != start);
  Current = p;
}

void TMenuView::HandleMouse(RunState& run, TEvent& event) {
  const bool inside = MouseInView(event.Where) || MouseInOwner(event.Where);
  switch (event.What) {
    case evMouseDown:
      if (inside) {
        TrackMouse(run, event.Where);
        if (IsBar()) run.AutoSelect = true;
      } else {
        run.Act = Action::Return;  // a click outside the menus closes them
      }
      break;
    case evMouseUp:
      TrackMouse(run, event.Where);
      if (MouseInOwner(event.Where)) {
        Current = Menu->Default;  // released on its own title: the box stays open
      } else if (Current != nullptr && !Current->IsLine()) {
        run.Act = Action::Select;
      } else if (run.MouseActive || MouseInView(event.Where)) {
        run.Act = Action::Return;
      } else {
        Current = Menu->Default != nullptr ? Menu->Default : Menu->Items;
      }
      break;
    case evMouseMove:
      if (event.Buttons != 0) {
        TrackMouse(run, event.Where);
        if (!inside && MouseInMenus(event.Where)) run.Act = Action::Return;
      }
      break;
    default:
      break;
  }
}

void TMenuView::HandleKey(RunState& run, TEvent& event) {
  const uint16_t key = CtrlToArrow(event.KeyCode);
  switch (key) {
    case kbUp:
    case kbDown:
      if (!IsBar()) {
        StepItem(key == kbDown);
      } else if (key == kbDown) {
        run.AutoSelect = true;
      }
      break;
    case kbLeft:
    case kbRight:
      if (ParentMenu == nullptr) {
        StepItem(key == kbRight);
      } else {
        run.Act = Action::Return;  // the bar moves to its next title
      }
      break;
    case kbHome:
    case kbEnd:
      if (!IsBar()) {
        Current = Menu->Items;
        if (key == kbEnd) StepItem(false);
        else if (Current != nullptr && Current->IsLine()) StepItem(true);
      }
      break;
    case kbEnter:
      if (IsBar()) run.AutoSelect = true;
      run.Act = Action::Select;
      break;
    case kbEsc:
      run.Act = Action::Return;
      // A box opened from the bar hands Esc up, so the whole menu closes.
      if (ParentMenu == nullptr || !ParentMenu->IsBar()) ClearEvent(event);
      break;
    default:
      HandleOtherKey(run, event);
      break;
  }
}

// Hot letters (plain in this menu, Alt+letter in the bar) and entry shortcuts.
void TMenuView::HandleOtherKey(RunState& run, TEvent& event) {
  TMenuView* target = this;
  char ch = GetAltChar(event.KeyCode);
  if (ch == 0) {
    ch = static_cast<char>(event.CharCode);
  } else {
    target = TopMenu();
  }
  TMenuItem* p = target->FindItem(ch);
  if (p == nullptr) {
    TMenuItem* shortcut = TopMenu()->HotKey(event.KeyCode);
    if (shortcut != nullptr && CommandEnabled(shortcut->Command)) {
      event = MakeCommandEvent(shortcut->Command);
      run.Act = Action::Return;
    }
    return;
  }
  if (target == this) {
    if (IsBar()) run.AutoSelect = true;
    run.Act = Action::Select;
    Current = p;
  } else if (ParentMenu != target || ParentMenu->Current != p) {
    run.Act = Action::Return;  // another title of the bar: the bar opens it
  }
}

// Opens the box of the highlighted submenu entry above this menu; returns its command.
uint16_t TMenuView::RunSubMenu(TEvent& event) {
  if (event.What & (evMouseDown | evMouseMove)) PutEvent(event);
  TRect r = GetItemRect(Current);
  r.A.X += Origin.X;
  r.A.Y = r.B.Y + Origin.Y;
  r.B = Owner->Size;
  if (IsBar()) --r.A.X;
  TMenuView* box = TopMenu()->NewSubView(r, Current->SubMenu, this);
  const uint16_t result = Owner->ExecView(box);
  Destroy(box);
  return result;
}

uint16_t TMenuView::Execute() {
  RunState run;
  uint16_t result = 0;
  TMenuItem* itemShown = nullptr;
  TEvent event;
  Current = Menu->Default;
  do {
    run.Act = Action::None;
    GetEvent(event);
    // F10 acts as cmMenu whether or not the status line maps it: a box closes
    // back to the bar, and the bar stays open.
    if (event.What == evKeyDown && event.KeyCode == kbF10) event = MakeCommandEvent(cmMenu);
    if (event.What & evMouse) {
      HandleMouse(run, event);
    } else if (event.What == evKeyDown) {
      HandleKey(run, event);
    } else if (event.What == evCommand) {
      if (event.Command == cmMenu) {
        run.AutoSelect = false;
        if (ParentMenu != nullptr) run.Act = Action::Return;
      } else {
        run.Act = Action::Return;
      }
    }
    if (itemShown != Current) {
      itemShown = Current;
      DrawView();
    }
    const bool open = run.Act == Action::Select || (run.Act == Action::None && run.AutoSelect);
    if (open && Current != nullptr && !Current->IsLine()) {
      if (IsSubMenuEntry(Current)) {
        result = RunSubMenu(event);
      } else if (run.Act == Action::Select) {
        result = Current->Command;
      }
    }
    if (result != 0 && CommandEnabled(result)) {
      run.Act = Action::Return;
      ClearEvent(event);
    } else {
      result = 0;
    }
  } while (run.Act != Action::Return);
  // The event that ended a box goes on to its parent; a command goes on to the program.
  if (event.What != evNothing && (ParentMenu != nullptr || event.What == evCommand)) {
    PutEvent(event);
  }
  if (Current != nullptr) {
    Menu->Default = Current;
    Current = nullptr;
    DrawView();
  }
  return result;
}

// ---- outside the modal run

void TMenuView::DoSelect(TEvent& event) {
  PutEvent(event);
  const uint16_t command = Owner->ExecView(this);
  if (command != 0 && CommandEnabled(command)) {
    TEvent chosen = MakeCommandEvent(command);
    PutEvent(chosen);
  }
  ClearEvent(event);
}

void TMenuView::HandleEvent(TEvent& event) {
  if (Menu == nullptr) return;
  if (event.What == evKeyDown) {
    TMenuItem* p = HotKey(event.KeyCode);
    if (p != nullptr && CommandEnabled(p->Command)) {
      TEvent command = MakeCommandEvent(p->Command);
      PutEvent(command);
      ClearEvent(event);
    }
  } else if (event.What == evBroadcast && event.Command == cmCommandSetChanged) {
    if (UpdateMenu(Menu)) DrawView();
  }
}
