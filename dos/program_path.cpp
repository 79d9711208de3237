// ProgramPath from the proc file system.
#include "dos/program_path.h"

#include <filesystem>
#include <system_error>

// Resolves the /proc/self/exe link with the overload that reports through an error_code; the catch
// covers a failed allocation.
std::string ProgramPath() noexcept {
  try {
    std::error_code error;
    std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? "" : exe.string();
  } catch (...) {
    return "";
  }
}
