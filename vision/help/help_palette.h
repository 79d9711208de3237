// The colour application palette with the help colours as entries 128-135, where a help
// window's palette points; an application that shows help returns it from GetPalette.
#pragma once

#include "vision/views/palettes.h"

const TPalette& CAppColorWithHelp();
