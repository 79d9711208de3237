// ToggleVideoMode inverts the 8x8-font bit of the screen mode and keeps the others.
#include "workbench/screen_mode.h"

#include "vision/app/program.h"

void ToggleVideoMode() { Application->SetScreenMode(Application->ScreenMode() ^ smFont8x8); }
