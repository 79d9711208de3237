// The installed layout, seen from the program's own directory.
#include "workbench/installed_files.h"

#include <unistd.h>

#include <filesystem>

#include "dos/fsplit.h"
#include "dos/program_path.h"

namespace {

// Programs that only the workbench runs: beside it in the build, in libexec when installed.
constexpr const char* HelperPlaces[] = {"", "../libexec/veldor/"};
constexpr const char* ExamplePlaces[] = {"../share/doc/veldor/examples", "../examples"};

}  // namespace

std::string ProgramDirectoryOf() {
  std::string Dir, Name, Ext;
  FSplit(ProgramPath(), Dir, Name, Ext);
  return Dir;
}

std::string FindHelperProgram(const std::string& Dir, const std::string& Name) {
  for (const char* Place : HelperPlaces) {
    const std::string Path = Dir + Place + Name;
    std::error_code Error;
    if (std::filesystem::is_regular_file(Path, Error) && ::access(Path.c_str(), X_OK) == 0) return Path;
  }
  return "";
}

std::string ExamplesDirectory() {
  const std::string Dir = ProgramDirectoryOf();
  if (Dir.empty()) return "";
  for (const char* Place : ExamplePlaces) {
    std::error_code Error;
    const std::filesystem::path Path = std::filesystem::weakly_canonical(Dir + Place, Error);
    if (!Error && std::filesystem::is_directory(Path, Error)) return Path.string();
  }
  return "";
}
