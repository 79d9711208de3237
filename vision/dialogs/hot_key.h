// Whether a key event asks for a control's hot letter: Alt+letter anywhere in
// the dialog, or the plain letter when no focused control took the key first.
#pragma once

#include "vision/views/event.h"

class TView;

bool IsHotKeyEvent(const TEvent& event, char hot, const TView& view);
