// Snapshot files: compare, keep the actual text on a mismatch, update on request.
#include "tests/support/snapshot.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <sstream>

#include "tests/support/test_files.h"

namespace {

// "line N: expected ... / actual ..." for the first line that differs.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
  std::istringstream e(expected);
  std::istringstream a(actual);
  std::string le;
  std::string la;
  // Both texts advance together, so the line number is the same for each.
  for (int line = 1;; ++line) {
    const bool moreE = static_cast<bool>(std::getline(e, le));
    const bool moreA = static_cast<bool>(std::getline(a, la));
    // Both ended without a difference. getline drops the line feeds, so texts that differ just by
    // a final one also end here with "".
    if (!moreE && !moreA) {
      return "";
    }
    // A text that ended first differs even from an empty line, and "<end>" tells the two apart.
    if (!moreE || !moreA || le != la) {
      return "line " + std::to_string(line) + ":\n  expected: " + (moreE ? le : "<end>") +
             "\n  actual:   " + (moreA ? la : "<end>");
    }
  }
}

bool UpdateRequested() {
  const char* v = std::getenv("VELDOR_UPDATE_SNAPSHOTS");
  // Unset, empty or any value but "1" leaves the snapshots alone.
  return v != nullptr && std::strcmp(v, "1") == 0;
}

}  // namespace

std::string CheckSnapshot(const std::string& dir, const std::string& name,
                          const std::string& actual) {
  const std::filesystem::path base =
      std::filesystem::path(VELDOR_SOURCE_DIR) / "tests" / dir / "snapshots";
  const std::filesystem::path expectedPath = base / (name + ".screen");
  const std::filesystem::path actualPath = base / (name + ".screen.actual");
  if (UpdateRequested()) {
    WriteFileText(expectedPath, actual);
    // Clears the leftover of an earlier mismatch; removing a file that does not exist is no error.
    std::filesystem::remove(actualPath);
    return "";
  }
  // The optional keeps a missing snapshot apart from an empty one, as FileText would give "" for
  // both.
  const std::optional<std::string> expected =
      std::filesystem::exists(expectedPath) ? std::optional(FileText(expectedPath)) : std::nullopt;
  if (expected && *expected == actual) {
    std::filesystem::remove(actualPath);
    return "";
  }
  // Written before either failure returns, since both messages name this file.
  WriteFileText(actualPath, actual);
  if (!expected) {
    return "no snapshot " + expectedPath.string() + "; actual written to " + actualPath.string() +
           " (VELDOR_UPDATE_SNAPSHOTS=1 accepts it)";
  }
  return "screen differs from " + expectedPath.string() + " (actual in " + actualPath.string() +
         ")\n" + FirstDifference(*expected, actual);
}
