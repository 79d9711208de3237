// veldorc --check: the grammar checks on one file, their findings on stderr.
#pragma once

#include <cstdint>
#include <string>

// Checks the grammar at Path as Style (0 program, 1 unit) would generate it, writing no
// file. ExitDone when no error was found (ExitGenError with Werror when a warning was),
// ExitGenError on an error, ExitTrouble for a refused name or an unreadable file.
int CheckMode(const std::string& Path, uint8_t Style, bool Werror);
