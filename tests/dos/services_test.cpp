// The small services: environment, version, the program's path, the current
// directory and PrintStr.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "dos/current_dir.h"
#include "dos/dos_version.h"
#include "dos/get_env.h"
#include "dos/print_str.h"
#include "dos/program_path.h"
#include "tests/dos/temp_dir.h"

namespace {

// An absent variable and an empty name both read as an empty string, and a name in another case
// does not match.
TEST(GetEnv, SetUnsetAndExactName) {
  setenv("VELDOR_TEST_VAR", "a;b c", 1);
  unsetenv("VELDOR_TEST_ABSENT");
  EXPECT_EQ(GetEnv("VELDOR_TEST_VAR"), "a;b c");
  EXPECT_EQ(GetEnv("veldor_test_var"), "");
  EXPECT_EQ(GetEnv("VELDOR_TEST_ABSENT"), "");
  EXPECT_EQ(GetEnv(""), "");
}

TEST(DosVersion, MajorInLowByteIsAtLeastThree) {
  EXPECT_GE(DosVersion() & 0xFF, 3);
}

TEST(ProgramPath, IsThisTestProgram) {
  const std::string path = ProgramPath();
  ASSERT_FALSE(path.empty());
  EXPECT_TRUE(std::filesystem::path(path).is_absolute());
  EXPECT_EQ(std::filesystem::path(path).filename(), "dos_tests");
  // Compares the files themselves, not the spelling of their paths.
  EXPECT_TRUE(std::filesystem::equivalent(path, "/proc/self/exe"));
}

TEST(CurrentDir, ChDirMovesAndFailureLeavesItAlone) {
  TempDir fixture;
  fixture.Write("sub dir/x", "");
  const std::string saved = GetDir();
  // The links are resolved here because GetDir is expected to return the resolved path.
  const std::string target = std::filesystem::canonical(fixture.Path() / "sub dir").string();

  ASSERT_TRUE(ChDir(target));
  EXPECT_EQ(GetDir(), target);
  // A missing directory, a plain file and an empty name must each fail; the GetDir check after
  // them shows that none moved the process.
  EXPECT_FALSE(ChDir(target + "/missing"));
  EXPECT_FALSE(ChDir(target + "/x"));
  EXPECT_FALSE(ChDir(""));
  EXPECT_EQ(GetDir(), target);
  ASSERT_TRUE(ChDir(".."));
  EXPECT_EQ(GetDir(), std::filesystem::canonical(fixture.Path()).string());

  ASSERT_TRUE(ChDir("/"));
  EXPECT_EQ(GetDir(), "/");
  ASSERT_TRUE(ChDir(saved));
}

TEST(PrintStr, WritesExactBytesWithoutLineBreak) {
  TempDir fixture;
  const std::string file = (fixture.Path() / "OUT").string();
  // Text still buffered in stdout would otherwise land in the file once descriptor 1 is
  // redirected.
  std::fflush(stdout);
  const int saved = dup(STDOUT_FILENO);
  FILE* out = std::fopen(file.c_str(), "w");
  ASSERT_NE(out, nullptr);
  dup2(fileno(out), STDOUT_FILENO);

  PrintStr("Type Exit to return to VELDOR ...");
  // The explicit length keeps the zero byte, where a plain literal would end after CR LF.
  PrintStr(std::string("\r\n\0x", 4));

  // Nothing flushes stdout before this, so PrintStr must have passed its bytes to the descriptor
  // by the time it returns.
  dup2(saved, STDOUT_FILENO);
  close(saved);
  std::fclose(out);
  std::ifstream in(file, std::ios::binary);
  const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // 33 characters of the prompt plus the 4 bytes of the second call make 37.
  EXPECT_EQ(written, std::string("Type Exit to return to VELDOR ...\r\n\0x", 37));
}

}  // namespace
