// FExpand: the full form of a file name, against the current directory.
#include "dos/fexpand.h"

#include <unistd.h>

#include <cerrno>
#include <vector>

namespace {

std::string CurrentDirectory() {
  std::vector<char> Buffer(256);
  while (!getcwd(Buffer.data(), Buffer.size())) {
    if (errno != ERANGE) return "/";
    Buffer.resize(Buffer.size() * 2);
  }
  return Buffer.data();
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
