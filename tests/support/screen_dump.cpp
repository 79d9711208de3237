// Screen dumps: text and attribute grids of the memory screen.
#include "tests/support/screen_dump.h"

#include <array>
#include <cstdio>

#include "vision/platform/code_page_437.h"

namespace {

// Turns cells of the memory screen into text that tests can compare, row by row from left to
// right. Areas are half-open, B being one past the last row and column, so (0, 12, 80, 24) gives
// twelve rows of 80 cells. The whole-screen forms pass their full extent to the area forms, and a
// snapshot joins the text and attribute grids of one area.
TRect WholeScreen(const MemoryBackend& screen) {
  return TRect(TPoint{0, 0}, screen.Size());
}

}  // namespace

std::string ScreenText(const MemoryBackend& screen) {
  return ScreenText(screen, WholeScreen(screen));
}

std::string ScreenText(const MemoryBackend& screen, const TRect& area) {
  std::string text;
  for (int y = area.A.Y; y < area.B.Y; ++y) {
    std::string row;
    for (int x = area.A.X; x < area.B.X; ++x) {
      row += static_cast<char>(screen.CharAt(x, y));
    }
    text += Cp437ToUtf8(row);
    text += '\n';
  }
  return text;
}

std::string AttrGrid(const MemoryBackend& screen) { return AttrGrid(screen, WholeScreen(screen)); }

std::string AttrGrid(const MemoryBackend& screen, const TRect& area) {
  std::string text;
  for (int y = area.A.Y; y < area.B.Y; ++y) {
    for (int x = area.A.X; x < area.B.X; ++x) {
      // Two hex digits and the terminating null fit with a byte to spare.
      char hex[4];
      std::snprintf(hex, sizeof hex, "%02X", screen.AttrAt(x, y));
      if (x > area.A.X) {
        text += ' ';
      }
      text += hex;
    }
    text += '\n';
  }
  return text;
}

std::string ScreenSnapshot(const MemoryBackend& screen, const TRect& area) {
  return ScreenText(screen, area) + "--\n" + AttrGrid(screen, area);
}

const TPalette& IdentityAppPalette() {
  static const std::array<char, 256> entries = [] {
    std::array<char, 256> e{};
    // Palette entries count from 1, so element 0 holds 1 and element 254 holds 255.
    for (size_t i = 0; i < e.size() - 1; ++i) {
      e[i] = static_cast<char>(i + 1);
    }
    return e;
  }();
  // 255 entries: every index a byte can name.
  static const TPalette palette(std::string_view(entries.data(), entries.size() - 1));
  return palette;
}
