// FSearch over the POSIX file system.
#include "dos/fsearch.h"

#include <sys/stat.h>

#include <new>

namespace {

// Tests candidate names with stat, where whatever exists and is no directory counts as a file.
// FSearch tries Name as given, then each list entry joined to it, and returns the first hit.
bool IsFile(const std::string& path) {
  struct stat info {};
  return !path.empty() && stat(path.c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

std::string JoinPath(const std::string& dir, const std::string& name) {
  const char last = dir.back();
  return last == '/' || last == '\\' ? dir + name : dir + '/' + name;
}

}  // namespace

std::string FSearch(const std::string& Name, const std::string& DirList) noexcept {
  try {
    if (IsFile(Name)) return Name;
    if (Name.empty() || Name.find('/') != std::string::npos) return "";
    std::size_t start = 0;
    // For "/a;/b" start goes 0, 3, 6 and the loop ends, as 6 is past the size 5.
    while (start <= DirList.size()) {
      std::size_t end = DirList.find_first_of(";:", start);
      if (end == std::string::npos) end = DirList.size();
      const std::string dir = DirList.substr(start, end - start);
      // Skips the empty entries of a list such as "/a;;/b"; JoinPath needs a non-empty dir for its
      // back().
      if (!dir.empty()) {
        const std::string candidate = JoinPath(dir, Name);
        if (IsFile(candidate)) return candidate;
      }
      start = end + 1;
    }
    return "";
  } catch (const std::bad_alloc&) {
    return "";
  }
}
