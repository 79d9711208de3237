// Screen dumps for tests: the presented screen of a MemoryBackend as UTF-8 text and as
// a grid of attributes; with IdentityAppPalette the attributes are palette indices.
#pragma once

#include <string>

#include "vision/objects/rect.h"
#include "vision/platform/memory_backend.h"
#include "vision/views/palettes.h"

// Rows of area (the whole screen by default), code page 437 shown as UTF-8, each
// ended by a line feed.
std::string ScreenText(const MemoryBackend& screen);
std::string ScreenText(const MemoryBackend& screen, const TRect& area);
// The same rows as two hex digits per cell, cells separated by spaces.
std::string AttrGrid(const MemoryBackend& screen);
std::string AttrGrid(const MemoryBackend& screen, const TRect& area);
// Text, a line "--", then the attribute grid: the usual content of a .screen file.
std::string ScreenSnapshot(const MemoryBackend& screen, const TRect& area);

// An application palette whose entry i is i, so that each attribute drawn is the
// application palette index the view asked for.
const TPalette& IdentityAppPalette();
