// VELDOR.DSK: what Save desktop writes is what Load desktop reads back.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "workbench/desktop_file.h"

namespace fs = std::filesystem;

namespace {

// Round-trips lists of windows through WriteDesktopFile and ReadDesktopFile on a real file, then
// gives the reader texts it must refuse. The directory carries the process id, so test processes
// running side by side do not share it; SetUp makes it and TearDown removes it with all it holds,
// so no file passes from one test to the next. Both functions tell failure by returning false, and
// a refused read leaves the caller's list as it was.
class DesktopFileTest : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("desktop_file_test_" + std::to_string(::getpid()));
    fs::create_directories(Dir);
    Path = (Dir / "VELDOR.DSK").string();
  }
  void TearDown() override { fs::remove_all(Dir); }
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before a
  // read opens the file.
  void Write(const std::string& Text) { std::ofstream(Path, std::ios::binary) << Text; }

  fs::path Dir;
  std::string Path;
};

TEST_F(DesktopFileTest, WindowsComeBackInTheirOrderWithBoundsAndCursor) {
  // A name with a space and one with bytes above 0x7F must survive, although spaces also separate
  // the numbers on a window's line.
  std::vector<TDesktopWindow> Saved = {
      {"/work/EXPR.GRM", 0, 0, 80, 23, 4, 2},
      {"/work/my grammars/CALC.GRM", 1, 1, 80, 23, 0, 0},
      {"/w/\x82t\x82.GRM", 10, 3, 50, 20, 79, 1000},
  };
  ASSERT_TRUE(WriteDesktopFile(Path, Saved));
  std::vector<TDesktopWindow> Loaded;
  ASSERT_TRUE(ReadDesktopFile(Path, Loaded));
  EXPECT_EQ(Loaded, Saved);
}

TEST_F(DesktopFileTest, AnEmptyDesktopIsAFileOfNoWindows) {
  ASSERT_TRUE(WriteDesktopFile(Path, {}));
  // The stale entry shows that a good read replaces the list instead of adding to it.
  std::vector<TDesktopWindow> Loaded = {{"stale", 0, 0, 1, 1, 0, 0}};
  ASSERT_TRUE(ReadDesktopFile(Path, Loaded));
  EXPECT_TRUE(Loaded.empty());
}

TEST_F(DesktopFileTest, ANameThatCannotStandOnOneLineIsLeftOut) {
  // A line break would split the window's line in two, so the writer skips that window and still
  // succeeds with the others.
  ASSERT_TRUE(WriteDesktopFile(Path, {{"/w/a\nb.GRM", 0, 0, 9, 9, 0, 0}, {"/w/B.GRM", 0, 0, 9, 9, 0, 0}}));
  std::vector<TDesktopWindow> Loaded;
  ASSERT_TRUE(ReadDesktopFile(Path, Loaded));
  ASSERT_EQ(Loaded.size(), 1u);
  EXPECT_EQ(Loaded[0].FileName, "/w/B.GRM");
}

TEST_F(DesktopFileTest, WhatIsNotADesktopFileIsRefusedAndChangesNothing) {
  const char* Texts[] = {
      "",
      "VELDOR desktop 2\n",
      "Program EXPR;\r\n",
      "VELDOR desktop 1\nwindow 0 0 80 23 0 0\n",            // no file name
      "VELDOR desktop 1\nwindow 0 0 80 x 0 0 /w/A.GRM\n",     // not a number
      "VELDOR desktop 1\nwindow 5 0 5 23 0 0 /w/A.GRM\n",     // empty bounds
      "VELDOR desktop 1\nwindow 0 0 80 23 -1 0 /w/A.GRM\n",   // cursor before the text
      "VELDOR desktop 1\nwin 0 0 80 23 0 0 /w/A.GRM\n",
  };
  for (const char* Text : Texts) {
    Write(Text);
    std::vector<TDesktopWindow> Loaded = {{"kept", 0, 0, 1, 1, 0, 0}};
    EXPECT_FALSE(ReadDesktopFile(Path, Loaded)) << Text;
    EXPECT_EQ(Loaded.size(), 1u) << Text;
  }
}

TEST_F(DesktopFileTest, AMissingFileOrAnUnwritablePlaceIsAFailure) {
  std::vector<TDesktopWindow> Loaded;
  EXPECT_FALSE(ReadDesktopFile((Dir / "none.DSK").string(), Loaded));
  EXPECT_FALSE(WriteDesktopFile((Dir / "no" / "such" / "dir.DSK").string(), {}));
  EXPECT_EQ(errno, ENOENT);
}

// The failure's errno is the one that refused it, also where no system call set one.
TEST_F(DesktopFileTest, AFailedWriteLeavesItsReasonInErrno) {
  mkfifo((Dir / "fifo.DSK").c_str(), 0644);
  fs::create_directory(Dir / "dir.DSK");
  for (const auto& [Name, Error] : {std::pair{"fifo.DSK", ENXIO}, std::pair{"dir.DSK", EISDIR}}) {
    errno = 0;
    EXPECT_FALSE(WriteDesktopFile((Dir / Name).string(), {})) << Name;
    EXPECT_EQ(errno, Error) << Name;
  }
}

}  // namespace
