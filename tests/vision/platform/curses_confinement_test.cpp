// Only the terminal backend may include curses: every other file draws through the
// screen buffer, so no view can depend on the terminal.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

namespace fs = std::filesystem;

TEST(CursesConfinement, OnlyTheTerminalBackendIncludesCurses) {
  const fs::path root = VELDOR_SOURCE_DIR;
  const fs::path allowed = root / "vision/platform/ncurses_backend.cpp";
  // curses.h, ncurses.h, ncursesw/..., term.h: the library's headers, not our backend's.
  const std::regex include(R"(^\s*#\s*include\s*[<"](n?cursesw?/|n?curses\.h|term\.h))");
  int scanned = 0;
  for (const char* folder : {"vision", "dos", "grammar", "workbench", "inspectors", "tools"}) {
    if (!fs::exists(root / folder)) continue;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const auto ext = entry.path().extension();
      if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++scanned;
      if (entry.path() == allowed) continue;
      std::ifstream in(entry.path());
      std::string line;
      for (int number = 1; std::getline(in, line); ++number)
        EXPECT_FALSE(std::regex_search(line, include)) << entry.path() << ":" << number;
    }
  }
  EXPECT_GT(scanned, 0) << "no sources found under " << root;
}
