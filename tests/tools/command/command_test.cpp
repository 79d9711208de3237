// Runs build/command as Make and DOS shell do, with stub programs standing in for
// fpc, TPC and the user's shell; the stubs record the words they were given.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tools/command/command_line.h"

namespace fs = std::filesystem;

namespace {

const std::string CommandPath = VELDOR_BINARY_DIR "/command";

std::string Quote(const std::string& Word) {
  std::string Out = "'";
  for (char C : Word) Out += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Out + "'";
}

std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

struct TRun {
  int Status;
  std::string Output;                  // stdout and stderr together
};

class CommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() /
          ("command_test_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(Dir);
    fs::create_directories(Dir / "bin");
    SearchPath = (Dir / "bin").string() + ":/bin:/usr/bin";
  }
  void TearDown() override { fs::remove_all(Dir); }

  // A stub program in bin/ that writes its words, one a line, to NAME.args and exits Status.
  void Stub(const std::string& Name, int Status, const std::string& Say = "") {
    fs::path Path = Dir / "bin" / Name;
    std::ofstream(Path) << "#!/bin/sh\n"
                        << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << Quote((Dir / (Name + ".args")).string()) << "\n"
                        << (Say.empty() ? "" : "echo " + Quote(Say) + "\n")
                        << "exit " << Status << "\n";
    fs::permissions(Path, fs::perms::owner_all);
  }

  std::string Args(const std::string& Name) { return ReadFile(Dir / (Name + ".args")); }

  // Runs command with only SearchPath on PATH, Input on stdin.
  TRun Run(const std::vector<std::string>& Words, const std::string& Input = "",
           const std::string& Shell = "") {
    std::ofstream(Dir / "stdin") << Input;
    std::string Line = "env -i PATH=" + Quote(SearchPath);
    if (!Shell.empty()) Line += " SHELL=" + Quote(Shell);
    Line += " " + Quote(CommandPath);
    for (const auto& Word : Words) Line += " " + Quote(Word);
    Line += " < " + Quote((Dir / "stdin").string()) + " > " + Quote((Dir / "out").string()) + " 2>&1";
    int Raw = std::system(Line.c_str());
    return {WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, ReadFile(Dir / "out")};
  }

  fs::path Dir;
  std::string SearchPath;              // PATH of the run: bin/, /bin and /usr/bin
};

// ---- words ------------------------------------------------------------------------------

TEST(CommandLine, ReadsTheWordsAsMakeAndDosShellGiveThem) {
  struct Case {
    std::vector<std::string> Args;
    TCommandLine::TKind Kind;
    std::vector<std::string> Words;
  } Cases[] = {
      {{}, TCommandLine::TKind::Shell, {}},
      {{"/C"}, TCommandLine::TKind::Nothing, {}},
      {{"/c", "ls", "-l"}, TCommandLine::TKind::Run, {"ls", "-l"}},
      {{"/C", "D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/w/A.PAS"}, TCommandLine::TKind::Run,
       {"D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/w/A.PAS"}},
      {{"ls"}, TCommandLine::TKind::Run, {"ls"}},
  };
  for (const auto& C : Cases) {
    TCommandLine Line = ParseCommandLine(C.Args);
    EXPECT_EQ(Line.Kind, C.Kind) << ::testing::PrintToString(C.Args);
    EXPECT_EQ(Line.Words, C.Words) << ::testing::PrintToString(C.Args);
  }
}

TEST(CommandLine, KnowsTheTurboPascalCompilerByNameAlone) {
  for (const char* Name : {"TPC", "tpc", "D:\\TP\\BIN\\TPC", "/opt/tp/Tpc.exe", "C:\\TPC.EXE"})
    EXPECT_TRUE(IsTurboPascalCompiler(Name)) << Name;
  for (const char* Name : {"TPCX", "D:\\TPC\\BIN", "fpc", "", "TPC.COM", "/usr/bin/"})
    EXPECT_FALSE(IsTurboPascalCompiler(Name)) << Name;
}

TEST(CommandLine, FreePascalKeepsOnlyThePascalFiles) {
  EXPECT_EQ(FreePascalWords({"D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/home/a b/CALC.PAS"}),
            (std::vector<std::string>{"fpc", "-Mtp", "/home/a b/CALC.PAS"}));
  EXPECT_EQ(FreePascalWords({"tpc", "/B", "x.pas"}),
            (std::vector<std::string>{"fpc", "-Mtp", "x.pas"}));
  EXPECT_EQ(FreePascalWords({"TPC"}), (std::vector<std::string>{"fpc", "-Mtp"}));
}

// ---- the program --------------------------------------------------------------------------

TEST_F(CommandTest, RunsTheProgramWithItsWordsUntouched) {
  Stub("tool", 3);
  TRun R = Run({"/C", "tool", "a b", "$HOME", ";", "x>y"});
  EXPECT_EQ(R.Status, 3);
  EXPECT_EQ(Args("tool"), "a b\n$HOME\n;\nx>y\n");
}

TEST_F(CommandTest, AMissingProgramIsReportedWithTheShellsStatus) {
  TRun R = Run({"/C", "no-such-program", "x"});
  EXPECT_EQ(R.Status, 127);
  EXPECT_NE(R.Output.find("no-such-program"), std::string::npos) << R.Output;
}

TEST_F(CommandTest, AMissingTpcCompilesWithFreePascalInTurboPascalMode) {
  Stub("fpc", 0, "compiled");
  TRun R = Run({"/C", "D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/work/my dir/CALC.PAS"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(Args("fpc"), "-Mtp\n/work/my dir/CALC.PAS\n");
  EXPECT_EQ(R.Output, "compiled\n") << "a good compilation does not stop for Enter";
}

TEST_F(CommandTest, AFailedCompilationWaitsForEnter) {
  Stub("fpc", 1, "CALC.PAS(3,1) Fatal: Syntax error");
  TRun R = Run({"/C", "D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/w/CALC.PAS"}, "\n");
  EXPECT_EQ(R.Status, 1);
  EXPECT_NE(R.Output.find("Fatal: Syntax error"), std::string::npos);
  EXPECT_NE(R.Output.find("Press Enter to return to VELDOR"), std::string::npos) << R.Output;
}

TEST_F(CommandTest, WithoutFreePascalTheUserIsToldWhatToInstall) {
  fs::path Lonely = Dir / "lonely";
  fs::create_directories(Lonely);
  SearchPath = Lonely.string();
  TRun R = Run({"/C", "TPC", "/B", "X.PAS"});
  EXPECT_EQ(R.Status, 127);
  EXPECT_NE(R.Output.find("fp-compiler"), std::string::npos) << R.Output;
  EXPECT_NE(R.Output.find("Press Enter"), std::string::npos) << R.Output;
}

TEST_F(CommandTest, AnInstalledTpcIsRunItself) {
  Stub("TPC", 0);
  Stub("fpc", 0);
  TRun R = Run({"/C", "TPC", "/C/F", "/w/A.PAS"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(Args("TPC"), "/C/F\n/w/A.PAS\n");
  EXPECT_FALSE(fs::exists(Dir / "fpc.args"));
}

TEST_F(CommandTest, NoWordsStartTheUsersShell) {
  Stub("myshell", 5);
  TRun R = Run({}, "", (Dir / "bin" / "myshell").string());
  EXPECT_EQ(R.Status, 5);
  EXPECT_TRUE(fs::exists(Dir / "myshell.args"));
}

TEST_F(CommandTest, WithoutShellSetTheShellIsBinSh) {
  TRun R = Run({}, "echo from-sh\nexit 4\n");
  EXPECT_EQ(R.Status, 4);
  EXPECT_EQ(R.Output, "from-sh\n");
}

}  // namespace
