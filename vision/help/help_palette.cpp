// CAppColor's 127 entries followed by CHelpColor's 8.
#include "vision/help/help_palette.h"

#include <array>

// Joins the application and help colours into one palette, built on the first call. Palettes count
// from 1, so help colour 1 goes to e[127] and becomes entry 128.
const TPalette& CAppColorWithHelp() {
  static const auto entries = [] {
    std::array<char, 127 + 8> e{};
    for (int i = 1; i <= CAppColor.Size(); ++i) e[static_cast<size_t>(i - 1)] = static_cast<char>(CAppColor[i]);
    for (int i = 1; i <= CHelpColor.Size(); ++i) {
      e[static_cast<size_t>(CAppColor.Size() + i - 1)] = static_cast<char>(CHelpColor[i]);
    }
    return e;
  }();
  static const TPalette palette(std::string_view(entries.data(), entries.size()));
  return palette;
}
