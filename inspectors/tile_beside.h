// Where the windows that belong to a grammar go beside its window: the two tiled, side by
// side on a wide desktop, one above the other on a narrow one, neither over the other.
#pragma once

#include "vision/views/view.h"

// Whether the two windows share a cell of the desktop.
bool WindowsOverlap(const TView* A, const TView* B);
// Tiles Grammar and Other over Grammar's own place when it is large enough to share, else
// over the part of the desktop that the Messages window docked at its foot leaves (the
// whole of it without one, or when Other is that window): Grammar on the left or on top,
// Other on the right or below.
void TileBeside(TView* Grammar, TView* Other);
// The same for a window about to be made: Grammar moved to its half, the other half given.
TRect MakeRoomBeside(TView* Grammar);
// Moves or shortens Window so that it ends above the top of Below (the Messages window at
// the desktop's foot), keeping at least a window's least height; it stays as it is when the
// desktop has no room for that.
void KeepAbove(TView* Window, const TView* Below);
