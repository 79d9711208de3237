// FExpand: the full form of a file name, against the current directory.
#include "dos/fexpand.h"

#include <vector>

#include "dos/current_dir.h"

namespace {

// GetDir, or the root when the current directory cannot be read.
std::string CurrentDirectory() {
  std::string Dir = GetDir();
  return Dir.empty() ? "/" : Dir;
}

}  // namespace

std::string FExpand(std::string_view Path) {
  std::string Full = Path.starts_with('/') ? std::string(Path) : CurrentDirectory() + "/" + std::string(Path);
  std::vector<std::string_view> Parts;
  std::string_view Rest = Full;
  while (!Rest.empty()) {
    const size_t Slash = Rest.find('/');
    const std::string_view Part = Rest.substr(0, Slash);
    Rest = Slash == std::string_view::npos ? std::string_view{} : Rest.substr(Slash + 1);
    if (Part.empty() || Part == ".") continue;
    if (Part == "..") {
      if (!Parts.empty()) Parts.pop_back();
      continue;
    }
    Parts.push_back(Part);
  }
  std::string Result;
  for (std::string_view Part : Parts) (Result += '/') += Part;
  const bool IsDirectory = Full.ends_with('/') || Full.ends_with("/.") || Full.ends_with("/..");
  if (Result.empty() || IsDirectory) Result += '/';
  return Result;
}
