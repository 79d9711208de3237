// Files for tests: a fresh directory under /tmp removed with everything in it when the
// test ends, and whole-file reads and writes in binary.
#pragma once

#include <filesystem>
#include <string>

// /tmp/veldor-STEM-XXXXXX, made when constructed and removed (even where a test took
// away its write permission) when destroyed.
class TempDir {
 public:
  explicit TempDir(const std::string& stem);
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& Path() const { return Root; }

 private:
  std::filesystem::path Root;
};

// The file's bytes; "" when it cannot be read.
std::string FileText(const std::filesystem::path& path);
// Writes text as the whole file, making the directories above it.
void WriteFileText(const std::filesystem::path& path, const std::string& text);
