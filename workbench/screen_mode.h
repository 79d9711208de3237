// The Video command: switches between 25 lines and 43/50 lines.
#pragma once

void ToggleVideoMode();
