// Snapshot files for UI tests: tests/<dir>/snapshots/<name>.screen holds the expected
// text. A mismatch writes <name>.screen.actual beside it; VELDOR_UPDATE_SNAPSHOTS=1
// rewrites the snapshot instead.
#pragma once

#include <string>

// "" when actual matches the snapshot (or was written by an update); otherwise a
// message naming both files with the first differing line.
std::string CheckSnapshot(const std::string& dir, const std::string& name,
                          const std::string& actual);
