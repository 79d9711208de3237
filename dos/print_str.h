// PrintStr: writes a string to standard output, as the DOS-shell and exit messages need.
#pragma once

#include <string>

// Writes S to standard output unchanged (no line break added) and flushes it.
void PrintStr(const std::string& S) noexcept;
