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
#include "tools/command/compiler_messages.h"

namespace fs = std::filesystem;

namespace {

// VELDOR_BINARY_DIR must be defined by the build as a quoted string literal, since it is joined to
// "/command" by placing the two literals side by side.
const std::string CommandPath = VELDOR_BINARY_DIR "/command";

// Makes Word a single word for sh. Inside single quotes nothing is special except the quote
// itself, so each one closes the quoting, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
std::string Quote(const std::string& Word) {
  std::string Out = "'";
  for (char C : Word) Out += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Out + "'";
}

// A file that cannot be opened reads as "", the same as an empty one. Tests that must tell whether
// a stub ran at all therefore check that its .args file exists.
std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// Status is -1 when the shell that started command did not end by a normal exit.
struct TRun {
  int Status;
  std::string Output;                  // stdout and stderr together
};

// A test first writes its stubs and sets SearchPath and Record, then calls Run, and reads Args or
// ReadRecord last, because these read files that the run leaves in Dir.
class CommandTest : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id and the test name together keep tests apart when several test processes run
    // at the same time.
    Dir = fs::temp_directory_path() /
          ("command_test_" + std::to_string(::getpid()) + "_" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a directory left by an earlier, interrupted run could have
    // this name. Its old .args files would make a stub seem to have run.
    fs::remove_all(Dir);
    fs::create_directories(Dir / "bin");
    // bin/ comes first so that a stub hides a system program of the same name.
    SearchPath = (Dir / "bin").string() + ":/bin:/usr/bin";
  }
  void TearDown() override { fs::remove_all(Dir); }

  // A stub program in bin/ that writes its words, one a line, to NAME.args and exits Status.
  void Stub(const std::string& Name, int Status, const std::string& Say = "") {
    fs::path Path = Dir / "bin" / Name;
    // The temporary stream is closed at the end of this statement, so the script is complete on
    // disk before it can be run. The redirection stands after the whole loop, which creates
    // NAME.args even when the stub gets no words.
    std::ofstream(Path) << "#!/bin/sh\n"
                        << "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > " << Quote((Dir / (Name + ".args")).string()) << "\n"
                        << (Say.empty() ? "" : "echo " + Quote(Say) + "\n")
                        << "exit " << Status << "\n";
    // A newly written file has no execute permission, and the stub could not be started by name
    // without it.
    fs::permissions(Path, fs::perms::owner_all);
  }

  std::string Args(const std::string& Name) { return ReadFile(Dir / (Name + ".args")); }

  // A stub fpc that prints Output and exits Status.
  void StubCompiler(const std::string& Output, int Status) {
    fs::path Path = Dir / "bin" / "fpc";
    // printf '%s' gives Output out byte for byte and adds no line end, unlike the echo in Stub, so
    // a test can end the compiler's output in the middle of a line.
    std::ofstream(Path) << "#!/bin/sh\nprintf '%s' " << Quote(Output) << "\nexit " << Status << "\n";
    fs::permissions(Path, fs::perms::owner_all);
  }

  // Runs command with only SearchPath on PATH (and the record file named when Record is
  // set), Input on stdin.
  TRun Run(const std::vector<std::string>& Words, const std::string& Input = "",
           const std::string& Shell = "") {
    // With no Input the file is empty and command meets the end of its input at once, so a wait
    // for Enter cannot hang the test.
    std::ofstream(Dir / "stdin") << Input;
    // env -i empties the environment, so SHELL and the record variable reach command just when
    // they are added below, whatever the tester has set. env itself is found through the test's
    // own PATH, not through SearchPath.
    std::string Line = "env -i PATH=" + Quote(SearchPath);
    if (!Shell.empty()) Line += " SHELL=" + Quote(Shell);
    if (Record) Line += std::string(" ") + MessagesVariable + "=" + Quote(RecordPath().string());
    Line += " " + Quote(CommandPath);
    for (const auto& Word : Words) Line += " " + Quote(Word);
    // The order matters: 2>&1 after the output redirection sends stderr into the same file.
    // Written before it, stderr would go to the test's own stdout.
    Line += " < " + Quote((Dir / "stdin").string()) + " > " + Quote((Dir / "out").string()) + " 2>&1";
    int Raw = std::system(Line.c_str());
    // std::system returns a wait status, not an exit code, so the code has to be unpacked: a
    // stub's exit 3 comes out here as 3.
    return {WIFEXITED(Raw) ? WEXITSTATUS(Raw) : -1, ReadFile(Dir / "out")};
  }

  fs::path RecordPath() const { return Dir / "messages"; }
  TCompileRecord ReadRecord() const { return ReadCompileRecord(ReadFile(RecordPath())); }

  fs::path Dir;
  std::string SearchPath;              // PATH of the run: bin/, /bin and /usr/bin
  bool Record = false;                 // name a record file in VELDOR_MESSAGES
};

// Puts a message on one line for comparison, as in "error EXPR.PAS:42:7 text". A message without a
// place shows as "error :0:0 text".
std::string Describe(const TCompilerMessage& M) {
  return M.Severity + " " + M.File + ":" + std::to_string(M.Line) + ":" + std::to_string(M.Col) +
         " " + M.Text;
}

// ---- words ------------------------------------------------------------------------------

TEST(CommandLine, ReadsTheWordsAsMakeAndDosShellGiveThem) {
  // No words at all means the shell, while /C with nothing after it means nothing to do. The
  // switch counts in either case and just as the first word: "/C/F/TD:..." further on belongs to
  // the compiler and stays. A program named without /C is run too.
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
  // The name is what follows the last slash or backslash, compared without regard to case, with or
  // without .EXE.
  for (const char* Name : {"TPC", "tpc", "D:\\TP\\BIN\\TPC", "/opt/tp/Tpc.exe", "C:\\TPC.EXE"})
    EXPECT_TRUE(IsTurboPascalCompiler(Name)) << Name;
  // Near misses: a longer name, TPC as a directory in the path, another extension, and a path
  // ending in a slash, which leaves an empty name.
  for (const char* Name : {"TPCX", "D:\\TPC\\BIN", "fpc", "", "TPC.COM", "/usr/bin/"})
    EXPECT_FALSE(IsTurboPascalCompiler(Name)) << Name;
}

TEST(CommandLine, FreePascalKeepsOnlyThePascalFiles) {
  // A leading slash does not settle what is an option, since "/home/a b/CALC.PAS" starts with one
  // as well. That word is kept and "/C/F/TD:\TP\BIN" is dropped.
  EXPECT_EQ(FreePascalWords({"D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/home/a b/CALC.PAS"}),
            (std::vector<std::string>{"fpc", "-Mtp", "/home/a b/CALC.PAS"}));
  EXPECT_EQ(FreePascalWords({"tpc", "/B", "x.pas"}),
            (std::vector<std::string>{"fpc", "-Mtp", "x.pas"}));
  // Without a file the result is still the compiler and its mode switch.
  EXPECT_EQ(FreePascalWords({"TPC"}), (std::vector<std::string>{"fpc", "-Mtp"}));
}

// ---- the compiler's messages ------------------------------------------------------------

TEST(CompilerMessages, FreePascalLinesBecomeMessagesAndItsWindUpIsLeftOut) {
  // Fatal becomes error and Hint becomes note. A place without a column gets column 0, a message
  // without a place gets an empty file and 0:0, and a trailing carriage return is cut. In "my dir
  // (2)/A.PAS(3)" the place is the last pair of parentheses, not the first. A place that is not a
  // number, as in (x,1), makes the line no message.
  struct Case {
    const char* Line;
    const char* Read;                  // Describe of the message, "" for no message
  } Cases[] = {
      {"EXPR.PAS(42,7) Error: Identifier not found \"Traiteexpr\"",
       "error EXPR.PAS:42:7 Identifier not found \"Traiteexpr\""},
      {"EXPR.PAS(45,9) Warning: Variable \"X\" does not seem to be initialized\r",
       "warning EXPR.PAS:45:9 Variable \"X\" does not seem to be initialized"},
      {"my dir (2)/A.PAS(3) Fatal: Syntax error, \";\" expected but \"END\" found",
       "error my dir (2)/A.PAS:3:0 Syntax error, \";\" expected but \"END\" found"},
      {"A.PAS(7,1) Note: Local variable \"i\" not used", "note A.PAS:7:1 Local variable \"i\" not used"},
      {"A.PAS(7,1) Hint: Start of reading config file", "note A.PAS:7:1 Start of reading config file"},
      {"Fatal: Can't open file \"B.PAS\"", "error :0:0 Can't open file \"B.PAS\""},
      {"EXPR.PAS(66) Fatal: There were 1 errors compiling module, stopping", ""},
      {"Fatal: Compilation aborted", ""},
      {"Error: /usr/bin/ppcx64 returned an error exitcode", ""},
      {"Compiling /tmp/EXPR.PAS", ""},
      {"Linking /tmp/EXPR", ""},
      {"2 warning(s) issued", ""},
      {"A.PAS(x,1) Error: no place", ""},
      {"Free Pascal Compiler version 3.2.2", ""},
  };
  for (const Case& C : Cases) {
    TCompilerMessage M;
    const bool Read = ReadFreePascalLine(C.Line, M);
    // M is looked at just when the line was read as a message, so what it holds after a refusal
    // does not matter.
    EXPECT_EQ(Read ? Describe(M) : "", C.Read) << C.Line;
  }
}

TEST(CompilerMessages, TheRecordReadsBackWhatWasWritten) {
  // The record has one line for each message, so a tab or a line end inside a text would break it
  // up. Both come back as spaces.
  const TCompilerMessage Written[] = {{"EXPR.PAS", 42, 7, "error", "a\ttab and\na line end"},
                                      {"", 0, 0, "warning", "no place"}};
  std::string Text;
  for (const TCompilerMessage& M : Written) Text += MessageRecordLine(M);
  // A line that is no record is passed over without losing the messages before it or the status
  // after it.
  Text += "garbage line\n" + StatusRecordLine(1);
  const TCompileRecord Record = ReadCompileRecord(Text);
  ASSERT_EQ(Record.Messages.size(), 2u);
  EXPECT_EQ(Describe(Record.Messages[0]), "error EXPR.PAS:42:7 a tab and a line end");
  EXPECT_EQ(Describe(Record.Messages[1]), "warning :0:0 no place");
  EXPECT_EQ(Record.Status, 1);
  // The status line comes last, so a record without one tells of a compilation that was
  // interrupted, and its status reads as -1.
  EXPECT_EQ(ReadCompileRecord(MessageRecordLine(Written[0])).Status, -1) << "cut short: no status";
}

// ---- the program --------------------------------------------------------------------------

TEST_F(CommandTest, RunsTheProgramWithItsWordsUntouched) {
  Stub("tool", 3);
  // Each of these words would change if a shell read them again: the blank would split one, $HOME
  // would be expanded, the semicolon would end the command and > would write a file.
  TRun R = Run({"/C", "tool", "a b", "$HOME", ";", "x>y"});
  EXPECT_EQ(R.Status, 3);
  EXPECT_EQ(Args("tool"), "a b\n$HOME\n;\nx>y\n");
}

TEST_F(CommandTest, AMissingProgramIsReportedWithTheShellsStatus) {
  TRun R = Run({"/C", "no-such-program", "x"});
  // 127 is the status a POSIX shell gives for a command it cannot find.
  EXPECT_EQ(R.Status, 127);
  EXPECT_NE(R.Output.find("no-such-program"), std::string::npos) << R.Output;
}

TEST_F(CommandTest, AMissingTpcCompilesWithFreePascalInTurboPascalMode) {
  Stub("fpc", 0, "compiled");
  // No stub named TPC exists here, so the request falls to fpc. The blank in the directory name
  // checks that the path arrives as one word.
  TRun R = Run({"/C", "D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/work/my dir/CALC.PAS"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(Args("fpc"), "-Mtp\n/work/my dir/CALC.PAS\n");
  EXPECT_EQ(R.Output, "compiled\n") << "a good compilation does not stop for Enter";
}

TEST_F(CommandTest, AFailedCompilationWaitsForEnter) {
  Stub("fpc", 1, "CALC.PAS(3,1) Fatal: Syntax error");
  // The line end on stdin is the Enter that the failed compilation waits for.
  TRun R = Run({"/C", "D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/w/CALC.PAS"}, "\n");
  EXPECT_EQ(R.Status, 1);
  EXPECT_NE(R.Output.find("Fatal: Syntax error"), std::string::npos);
  EXPECT_NE(R.Output.find("Press Enter to return to VELDOR"), std::string::npos) << R.Output;
}

TEST_F(CommandTest, TheCompilersMessagesAreRecordedWhileTheScreenShowsThem) {
  const std::string Output =
      "Compiling /w/EXPR.PAS\nEXPR.PAS(42,7) Error: Identifier not found \"x\"\n"
      "EXPR.PAS(45,9) Warning: Variable \"T\" does not seem to be initialized\n"
      "EXPR.PAS(66) Fatal: There were 1 errors compiling module, stopping\n"
      "Fatal: Compilation aborted\nEXPR.PAS(70) Note: no line end at the end";
  StubCompiler(Output, 1);
  Record = true;
  TRun R = Run({"/C", "D:\\TP\\BIN\\TPC", "/C/F/TD:\\TP\\BIN", "/w/EXPR.PAS"}, "\n");
  EXPECT_EQ(R.Status, 1);
  // rfind with position 0 can match just at the start, so this asks that the screen text begins
  // with the whole compiler output. The prompt comes after it.
  EXPECT_EQ(R.Output.rfind(Output, 0), 0u) << "the screen shows all of it\n" << R.Output;
  EXPECT_NE(R.Output.find("Press Enter to return to VELDOR"), std::string::npos) << R.Output;
  const TCompileRecord Kept = ReadRecord();
  // Six lines went out and three are kept: the "Compiling" line and the two closing Fatal lines
  // are no messages of their own.
  ASSERT_EQ(Kept.Messages.size(), 3u) << ReadFile(RecordPath());
  EXPECT_EQ(Describe(Kept.Messages[0]), "error EXPR.PAS:42:7 Identifier not found \"x\"");
  EXPECT_EQ(Kept.Messages[1].Severity, "warning");
  EXPECT_EQ(Describe(Kept.Messages[2]), "note EXPR.PAS:70:0 no line end at the end");
  EXPECT_EQ(Kept.Status, 1);
}

TEST_F(CommandTest, AGoodCompilationIsRecordedAndDoesNotWait) {
  StubCompiler("A.PAS(3,1) Warning: careful\n", 0);
  Record = true;
  TRun R = Run({"/C", "TPC", "/C/F", "/w/A.PAS"});
  EXPECT_EQ(R.Status, 0);
  // The exact comparison also shows that no prompt was printed: a warning with exit status 0 does
  // not hold the user up.
  EXPECT_EQ(R.Output, "A.PAS(3,1) Warning: careful\n");
  const TCompileRecord Kept = ReadRecord();
  EXPECT_EQ(Kept.Messages.size(), 1u);
  EXPECT_EQ(Kept.Status, 0);
}

TEST_F(CommandTest, WithoutFreePascalTheRecordSaysSo) {
  // Leaving out /bin and /usr/bin keeps an fpc installed on the test machine from being found.
  SearchPath = (Dir / "bin").string();
  Record = true;
  TRun R = Run({"/C", "TPC", "/B", "X.PAS"}, "\n");
  EXPECT_EQ(R.Status, 127);
  const TCompileRecord Kept = ReadRecord();
  ASSERT_EQ(Kept.Messages.size(), 1u);
  // The failure to start the compiler is recorded as a message too, so a reader of the record
  // finds a reason beside status 127.
  EXPECT_NE(Kept.Messages[0].Text.find("fp-compiler"), std::string::npos) << Kept.Messages[0].Text;
  EXPECT_EQ(Kept.Status, 127);
}

TEST_F(CommandTest, WithoutFreePascalTheUserIsToldWhatToInstall) {
  fs::path Lonely = Dir / "lonely";
  fs::create_directories(Lonely);
  SearchPath = Lonely.string();
  // There is no Input here, so the prompt is printed and the wait ends at the end of stdin.
  TRun R = Run({"/C", "TPC", "/B", "X.PAS"});
  EXPECT_EQ(R.Status, 127);
  EXPECT_NE(R.Output.find("fp-compiler"), std::string::npos) << R.Output;
  EXPECT_NE(R.Output.find("Press Enter"), std::string::npos) << R.Output;
}

TEST_F(CommandTest, AnInstalledTpcIsRunItself) {
  // Both compilers are present, so the test shows which one is preferred. TPC gets its own
  // switches unchanged, without the rewriting done for fpc.
  Stub("TPC", 0);
  Stub("fpc", 0);
  TRun R = Run({"/C", "TPC", "/C/F", "/w/A.PAS"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(Args("TPC"), "/C/F\n/w/A.PAS\n");
  // The stub writes this file even when it gets no words, so its absence proves that fpc was not
  // started.
  EXPECT_FALSE(fs::exists(Dir / "fpc.args"));
}

TEST_F(CommandTest, NoWordsStartTheUsersShell) {
  Stub("myshell", 5);
  TRun R = Run({}, "", (Dir / "bin" / "myshell").string());
  EXPECT_EQ(R.Status, 5);
  // The shell is started without words, so Args would be empty either way; the file's existence is
  // what shows that it ran.
  EXPECT_TRUE(fs::exists(Dir / "myshell.args"));
}

TEST_F(CommandTest, WithoutShellSetTheShellIsBinSh) {
  // SHELL is unset in the cleared environment. The shell reads its commands from stdin, which is
  // not a terminal, so it prints no prompt and the output can be compared exactly.
  TRun R = Run({}, "echo from-sh\nexit 4\n");
  EXPECT_EQ(R.Status, 4);
  EXPECT_EQ(R.Output, "from-sh\n");
}

}  // namespace
