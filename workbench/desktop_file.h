// VELDOR.DSK: the open grammar windows that Save desktop writes and Load desktop reopens.
// One line per window, back to front, so reopening in file order restores the z-order.
#pragma once

#include <string>
#include <vector>

inline constexpr const char* DesktopFileName = "VELDOR.DSK";

struct TDesktopWindow {
  std::string FileName;                // full path of the grammar file
  int AX = 0, AY = 0, BX = 0, BY = 0;  // window bounds on the desktop
  int CursorX = 0, CursorY = 0;        // editor cursor: column as shown and line, from 0
  bool operator==(const TDesktopWindow&) const = default;
};

// Writes Windows to Path; false when the file cannot be made or written (errno says why, as
// OpenFailureText words it).
bool WriteDesktopFile(const std::string& Path, const std::vector<TDesktopWindow>& Windows) noexcept;

// Reads Path into Windows; false when it cannot be read or is not a desktop file.
bool ReadDesktopFile(const std::string& Path, std::vector<TDesktopWindow>& Windows) noexcept;
