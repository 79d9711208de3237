// Emergency copies: beside the file, the untitled name, the fallbacks, whole copies only.
#include "vision/editors/emergency_save.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/test_files.h"
#include "vision/editors/edit_core.h"

namespace fs = std::filesystem;

namespace {

class EmergencySave : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(Dir / "work");
    fs::create_directories(Dir / "home");
    OldCwd = fs::current_path();
    fs::current_path(Dir / "work");
    const char* H = std::getenv("HOME");
    OldHome = H ? H : "";
    ::setenv("HOME", (Dir / "home").c_str(), 1);
  }
  void TearDown() override {
    fs::current_path(OldCwd);
    ::setenv("HOME", OldHome.c_str(), 1);
  }
  TempDir Temp{"emergency"};
  fs::path Dir = Temp.Path(), OldCwd;
  std::string OldHome;
};

TEST_F(EmergencySave, CopiesLandBesideTheFileOrAsUntitledInTheCurrentDirectory) {
  TEditCore Named, Untitled, Second;
  Named.SetText("rule = \"a\" .\r\n");
  Named.SetCurPtr(0, false);
  Named.InsertText("x\tz", false);   // a gap in the middle of the buffer
  Untitled.SetText("untitled");
  Second.SetText("another");
  std::string File = (Dir / "work" / "CALC.GRM").string();
  auto Written = SaveEmergencyCopies({{&Named, File}, {&Untitled, ""}, {&Second, ""}});
  ASSERT_EQ(Written.size(), 3u);
  EXPECT_EQ(Written[0], (Dir / "work" / "CALC.SAV").string());
  EXPECT_EQ(FileText(Written[0]), Named.Text());
  EXPECT_EQ(Written[1], "./UNTITLED.SAV");
  EXPECT_EQ(FileText(Dir / "work" / "UNTITLED.SAV"), "untitled");
  EXPECT_EQ(FileText(Dir / "work" / "UNTITLED2.SAV"), "another");
  EXPECT_EQ(std::distance(fs::directory_iterator(Dir / "work"), fs::directory_iterator()), 3);
}

TEST_F(EmergencySave, AFileWhoseDirectoryIsGoneIsCopiedToHome) {
  TEditCore Text;
  Text.SetText("kept");
  auto Written = SaveEmergencyCopies({{&Text, (Dir / "gone" / "CALC.GRM").string()}});
  ASSERT_EQ(Written.size(), 1u);
  EXPECT_EQ(Written[0], (Dir / "home" / "CALC.SAV").string());
  EXPECT_EQ(FileText(Written[0]), "kept");
}

}  // namespace
