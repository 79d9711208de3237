// GetDir and ChDir over getcwd and chdir.
#include "dos/current_dir.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <vector>

// Both functions report failure by their result and never throw: GetDir doubles its buffer while
// getcwd answers ERANGE, and another error or a failed allocation gives "".
std::string GetDir() noexcept {
  try {
    std::vector<char> buffer(PATH_MAX);
    while (getcwd(buffer.data(), buffer.size()) == nullptr) {
      if (errno != ERANGE) return "";
      buffer.resize(buffer.size() * 2);
    }
    return buffer.data();
  } catch (...) {
    return "";
  }
}

bool ChDir(const std::string& Dir) noexcept {
  return !Dir.empty() && chdir(Dir.c_str()) == 0;
}
