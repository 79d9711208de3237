// Emergency copies: beside the file, the untitled name, the fallbacks to $HOME and to a private
// directory, names that never replace an earlier copy, the smaller texts first, whole copies
// only, and the line that says where each went.
#include "vision/editors/emergency_save.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>

#include "tests/support/test_files.h"
#include "vision/editors/edit_core.h"
#include "vision/platform/fixed_text.h"

namespace fs = std::filesystem;

namespace {

class EmergencySave : public ::testing::Test {
protected:
  void SetUp() override {
    for (const char* Sub : {"work", "home", "tmp"}) fs::create_directories(Dir / Sub);
    OldCwd = fs::current_path();
    fs::current_path(Dir / "work");
    for (auto& [Name, Old] : Saved) {
      const char* Value = std::getenv(Name);
      Old = Value ? Value : "";
    }
    ::setenv("HOME", (Dir / "home").c_str(), 1);
    ::setenv("TMPDIR", (Dir / "tmp").c_str(), 1);
  }
  void TearDown() override {
    fs::current_path(OldCwd);
    for (const auto& [Name, Old] : Saved) ::setenv(Name, Old.c_str(), 1);
  }
  size_t Entries(const fs::path& Where) {
    return static_cast<size_t>(std::distance(fs::directory_iterator(Where), fs::directory_iterator()));
  }
  TempDir Temp{"emergency"};
  fs::path Dir = Temp.Path(), OldCwd;
  std::pair<const char*, std::string> Saved[2] = {{"HOME", ""}, {"TMPDIR", ""}};
};

TEST_F(EmergencySave, CopiesLandBesideTheFileOrAsUntitledInTheCurrentDirectory) {
  TEditCore Named, Untitled, Second;
  Named.SetText("rule = \"a\" .\r\n");
  Named.SetCurPtr(0, false);
  Named.InsertText("x\tz", false);   // a gap in the middle of the buffer
  Untitled.SetText("untitled text");
  Second.SetText("another");
  std::string File = (Dir / "work" / "CALC.GRM").string();
  auto Written = SaveEmergencyCopies({{&Named, File}, {&Untitled, ""}, {&Second, ""}});
  ASSERT_EQ(Written.size(), 3u);
  EXPECT_EQ(Written[0], (Dir / "work" / "CALC.SAV").string());
  EXPECT_EQ(FileText(Written[0]), Named.Text());
  // The smaller of the two untitled texts goes first and takes the first name.
  EXPECT_EQ(Written[2], (Dir / "work" / "UNTITLED.SAV").string());
  EXPECT_EQ(FileText(Written[2]), "another");
  EXPECT_EQ(Written[1], (Dir / "work" / "UNTITLED.SV1").string());
  EXPECT_EQ(FileText(Written[1]), "untitled text");
  EXPECT_EQ(Entries(Dir / "work"), 3u) << "no temporary file left behind";
}

// A second emergency keeps the first one's copy: the next free name is taken each time.
TEST_F(EmergencySave, AnEarlierCopyIsNeverReplaced) {
  const std::string File = (Dir / "work" / "CALC.GRM").string();
  WriteFileText(Dir / "work" / "CALC.SV2", "someone's own file");
  const char* Expected[] = {"CALC.SAV", "CALC.SV1", "CALC.SV3", "CALC.SV4"};
  for (int Rescue = 0; Rescue < 4; ++Rescue) {
    TEditCore Text;
    Text.SetText("rescue " + std::to_string(Rescue));
    auto Written = SaveEmergencyCopies({{&Text, File}});
    EXPECT_EQ(Written.at(0), (Dir / "work" / Expected[Rescue]).string()) << Rescue;
  }
  for (int Rescue = 0; Rescue < 4; ++Rescue)
    EXPECT_EQ(FileText(Dir / "work" / Expected[Rescue]), "rescue " + std::to_string(Rescue));
  EXPECT_EQ(FileText(Dir / "work" / "CALC.SV2"), "someone's own file");
}

// The copy names just past each step of the scheme: the tenth copy is the last of SV1..SV9,
// the eleventh S10, the hundredth S99; with all of them taken the copy goes on to $HOME.
TEST_F(EmergencySave, CopyNamesPastEachStep) {
  const std::string File = (Dir / "work" / "CALC.GRM").string();
  const struct {
    int Taken;                 // copies there already: SAV, then SV1.., S10..
    fs::path Expected;
  } Cases[] = {{9, Dir / "work" / "CALC.SV9"},
               {10, Dir / "work" / "CALC.S10"},
               {99, Dir / "work" / "CALC.S99"},
               {100, Dir / "home" / "CALC.SAV"}};
  for (const auto& C : Cases) {
    fs::remove_all(Dir / "work");
    fs::remove_all(Dir / "home");
    fs::create_directories(Dir / "work");
    fs::create_directories(Dir / "home");
    for (int N = 0; N < C.Taken; ++N) {
      const std::string Ext = N == 0 ? "SAV" : N < 10 ? "SV" + std::to_string(N) : "S" + std::to_string(N);
      WriteFileText(Dir / "work" / ("CALC." + Ext), "copy " + std::to_string(N));
    }
    TEditCore Text;
    Text.SetText("the newest");
    auto Written = SaveEmergencyCopies({{&Text, File}});
    EXPECT_EQ(Written.at(0), C.Expected.string()) << C.Taken << " taken";
    EXPECT_EQ(FileText(C.Expected), "the newest") << C.Taken << " taken";
    EXPECT_EQ(Entries(Dir / "work"), static_cast<size_t>(std::min(C.Taken + 1, 100))) << C.Taken;
  }
}

TEST_F(EmergencySave, AFileWhoseDirectoryIsGoneIsCopiedToHome) {
  TEditCore Text;
  Text.SetText("kept");
  auto Written = SaveEmergencyCopies({{&Text, (Dir / "gone" / "CALC.GRM").string()}});
  ASSERT_EQ(Written.size(), 1u);
  EXPECT_EQ(Written[0], (Dir / "home" / "CALC.SAV").string());
  EXPECT_EQ(FileText(Written[0]), "kept");
}

// With neither the file's directory nor $HOME, a directory of our own under $TMPDIR: a file
// or link of the copy's name put there by someone else is not in the way.
TEST_F(EmergencySave, TheLastPlaceIsAPrivateDirectoryUnderTmpdir) {
  ::setenv("HOME", (Dir / "nohome").c_str(), 1);
  fs::create_symlink("/etc/passwd", Dir / "tmp" / "CALC.SAV");
  TEditCore Text;
  Text.SetText("kept");
  auto Written = SaveEmergencyCopies({{&Text, (Dir / "gone" / "CALC.GRM").string()}});
  ASSERT_EQ(Written.size(), 1u);
  const fs::path Copy = Written[0];
  EXPECT_EQ(Copy.filename(), "CALC.SAV");
  EXPECT_EQ(Copy.parent_path().parent_path(), Dir / "tmp");
  EXPECT_EQ(FileText(Copy), "kept");
  struct stat St {};
  ASSERT_EQ(::stat(Copy.parent_path().c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 0777, 0700u);
  EXPECT_EQ(St.st_uid, ::geteuid());
  EXPECT_TRUE(fs::is_symlink(Dir / "tmp" / "CALC.SAV"));
}

// A $TMPDIR where no directory can be made gives way to /tmp.
TEST_F(EmergencySave, AnUnusableTmpdirGivesWayToTmp) {
  ::setenv("HOME", (Dir / "nohome").c_str(), 1);
  ::setenv("TMPDIR", (Dir / "notmp").c_str(), 1);
  TEditCore Text;
  Text.SetText("kept");
  auto Written = SaveEmergencyCopies({{&Text, (Dir / "gone" / "CALC.GRM").string()}});
  ASSERT_EQ(Written.size(), 1u);
  const fs::path Copy = Written[0];
  EXPECT_EQ(Copy.parent_path().parent_path(), "/tmp");
  EXPECT_EQ(FileText(Copy), "kept");
  if (Copy.parent_path().filename().string().starts_with("veldor-")) fs::remove_all(Copy.parent_path());
}

// Past the file-size limit one copy fails like a full disk: its temporary file goes, so does
// the private directory made for it in vain, and the other text is still kept.
TEST_F(EmergencySave, ATextPastTheFileSizeLimitStopsNoOther) {
  const pid_t Child = ::fork();
  if (Child == 0) {
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit Limit{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &Limit);
    TEditCore Large, Small;
    Large.SetText(std::string(20000, 'L'));
    Small.SetText("small");
    auto Written = SaveEmergencyCopies({{&Large, (Dir / "work" / "LARGE.GRM").string()},
                                        {&Small, (Dir / "work" / "SMALL.GRM").string()}});
    ::_exit(Written.size() == 2 && Written[0].empty() && !Written[1].empty() ? 0 : 1);
  }
  int Status = 0;
  ::waitpid(Child, &Status, 0);
  ASSERT_TRUE(WIFEXITED(Status)) << Status;
  EXPECT_EQ(WEXITSTATUS(Status), 0);
  EXPECT_EQ(FileText(Dir / "work" / "SMALL.SAV"), "small");
  EXPECT_EQ(Entries(Dir / "work"), 1u) << "the large text's temporary file is removed";
  EXPECT_EQ(Entries(Dir / "home"), 0u);
  EXPECT_EQ(Entries(Dir / "tmp"), 0u) << "no private directory is left empty";
}

TEST(EmergencyReport, SaysWhereEachTextWent) {
  const struct {
    const char* FileName;
    const char* Copy;
    const char* Line;
  } Cases[] = {
      {"/home/u/CALC.GRM", "/home/u/CALC.SAV", "Unsaved text of /home/u/CALC.GRM kept in /home/u/CALC.SAV"},
      {"", "/w/UNTITLED.SV1", "Unsaved text of Untitled kept in /w/UNTITLED.SV1"},
      {"/ro/CALC.GRM", "", "Unsaved text of /ro/CALC.GRM could not be kept"},
  };
  for (const auto& C : Cases) {
    TFixedText Copy, Line;
    Copy << C.Copy;
    EmergencyReport(C.FileName, Copy, Line);
    EXPECT_EQ(Line.View(), C.Line);
  }
}

}  // namespace
