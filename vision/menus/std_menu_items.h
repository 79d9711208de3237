// The standard File, Edit and Window menu entries, each chain ending in `next`.
#pragma once

#include "vision/menus/menu.h"

// New, Open, Save, Save as, Save all, a line, Change dir, DOS shell, Exit.
TMenuItem* StdFileMenuItems(TMenuItem* next);
// Undo, a line, Cut, Copy, Paste, Clear.
TMenuItem* StdEditMenuItems(TMenuItem* next);
// Tile, Cascade, Close all, a line, Size/Move, Zoom, Next, Previous, Close.
TMenuItem* StdWindowMenuItems(TMenuItem* next);
