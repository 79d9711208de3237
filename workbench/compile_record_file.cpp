// The compile record's file: made with mkstemp, named in the environment, read, removed.
#include "workbench/compile_record_file.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <system_error>

// The constructor makes the file and names it in the environment, Read parses what has been
// written there since, and the destructor undoes both steps. An empty Path means no file was made,
// and turns Read and the destructor into no-ops.
TCompileRecordFile::TCompileRecordFile() {
  std::error_code Error;
  const std::filesystem::path Dir = std::filesystem::temp_directory_path(Error);
  if (Error) return;
  std::string Template = (Dir / "veldor-make-XXXXXX").string();
  const int Descriptor = mkstemp(Template.data());
  if (Descriptor < 0) return;
  // mkstemp has already created the file, so only its name is needed from here on.
  close(Descriptor);
  Path = Template;
  if (const char* Old = std::getenv(MessagesVariable)) {
    HadValue = true;
    // Copied at once, because the setenv below may invalidate the pointer getenv returned.
    OldValue = Old;
  }
  setenv(MessagesVariable, Path.c_str(), 1);
}

TCompileRecordFile::~TCompileRecordFile() {
  if (Path.empty()) return;
  if (HadValue) {
    setenv(MessagesVariable, OldValue.c_str(), 1);
  } else {
    unsetenv(MessagesVariable);
  }
  unlink(Path.c_str());
}

TCompileRecord TCompileRecordFile::Read() const noexcept {
  if (Path.empty()) return {};
  try {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return ReadCompileRecord(Text.str());
  } catch (const std::bad_alloc&) {
    return {};
  }
}
