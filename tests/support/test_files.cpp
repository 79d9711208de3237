// Test files: the temporary directory and whole-file reads and writes.
#include "tests/support/test_files.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

// Makes a uniquely named directory, mkdtemp writing the name over the X's in pattern, and leaves
// Root empty on failure so that the destructor has nothing to remove.
TempDir::TempDir(const std::string& stem) {
  std::string pattern = "/tmp/veldor-" + stem + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    ADD_FAILURE() << "cannot make " << pattern;
    return;
  }
  Root = std::filesystem::canonical(pattern);
}

TempDir::~TempDir() {
  if (Root.empty()) {
    return;
  }
  std::error_code ignored;
  // Entries cannot be deleted from a directory without write permission, so the owner's rights
  // come back first. The error code keeps both calls from throwing in a destructor.
  std::filesystem::permissions(Root, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(Root, ignored);
}

std::string FileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFileText(const std::filesystem::path& path, const std::string& text) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}
