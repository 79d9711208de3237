// The standard menu entries with their key texts, keys and help contexts.
#include "vision/menus/std_menu_items.h"

#include "vision/views/commands.h"
#include "vision/views/help_contexts.h"
#include "vision/views/keys.h"

// Each function builds its chain from the inside out: the innermost call takes the caller's next,
// and each outer call puts its entry in front, so the head returned is the first entry. The key
// text is only shown; the key code beside it is what the shortcut search compares, so the two must
// be changed together.
TMenuItem* StdFileMenuItems(TMenuItem* next) {
  return NewItem("~N~ew", "", kbNoKey, cmNew, hcNew,
         NewItem("~O~pen...", "F3", kbF3, cmOpen, hcOpen,
         NewItem("~S~ave", "F2", kbF2, cmSave, hcSave,
         NewItem("S~a~ve as...", "", kbNoKey, cmSaveAs, hcSaveAs,
         NewItem("Save a~l~l", "", kbNoKey, cmSaveAll, hcSaveAll,
         NewLine(
         NewItem("~C~hange dir...", "", kbNoKey, cmChangeDir, hcChangeDir,
         NewItem("~D~OS shell", "", kbNoKey, cmDosShell, hcDosShell,
         NewItem("E~x~it", "Alt+X", kbAltX, cmQuit, hcExit, next)))))))));
}

// Undo has its key but shows no key text.
TMenuItem* StdEditMenuItems(TMenuItem* next) {
  // The shortcut search reads the key code alone, so the empty text does not matter to it.
  return NewItem("~U~ndo", "", kbAltBack, cmUndo, hcUndo,
         NewLine(
         NewItem("Cu~t~", "Shift+Del", kbShiftDel, cmCut, hcCut,
         NewItem("~C~opy", "Ctrl+Ins", kbCtrlIns, cmCopy, hcCopy,
         NewItem("~P~aste", "Shift+Ins", kbShiftIns, cmPaste, hcPaste,
         NewItem("C~l~ear", "Ctrl+Del", kbCtrlDel, cmClear, hcClear, next))))));
}

// The marked letters differ within the group, as FindItem stops at the first enabled match: Close
// has C, so Cascade takes A and Close all takes O.
TMenuItem* StdWindowMenuItems(TMenuItem* next) {
  return NewItem("~T~ile", "", kbNoKey, cmTile, hcTile,
         NewItem("C~a~scade", "", kbNoKey, cmCascade, hcCascade,
         NewItem("Cl~o~se all", "", kbNoKey, cmCloseAll, hcCloseAll,
         NewLine(
         NewItem("~S~ize/Move", "Ctrl+F5", kbCtrlF5, cmResize, hcResize,
         NewItem("~Z~oom", "F5", kbF5, cmZoom, hcZoom,
         NewItem("~N~ext", "F6", kbF6, cmNext, hcNext,
         NewItem("~P~revious", "Shift+F6", kbShiftF6, cmPrev, hcPrev,
         NewItem("~C~lose", "Alt+F3", kbAltF3, cmClose, hcClose, next)))))))));
}
