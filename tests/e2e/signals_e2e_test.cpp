// The workbench on a terminal of its own, ended by each signal a user or the system may send:
// the terminal comes back whole (mouse reporting, bracketed paste and the alternate screen
// off, the line settings as before), the unsaved texts are kept, and what was kept is said on
// stderr after the terminal is restored.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "pty_session.h"

namespace fs = std::filesystem;

namespace {

const std::string Veldor = VELDOR_BINARY_DIR "/veldor";
constexpr const char* F3 = "\x1BOR";
constexpr const char* RestoreScreen = "\x1B[?1049l";

std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// The end of what the program wrote, Esc shown as \e, for a failure message.
std::string Tail(const TPtySession& S) {
  const std::string& Out = S.Output();
  std::string Shown;
  for (char C : Out.substr(Out.size() > 400 ? Out.size() - 400 : 0)) Shown += C == '\x1B' ? std::string("\\e") : std::string(1, C);
  return Shown;
}

class SignalSession : public ::testing::Test {
protected:
  void SetUp() override {
    char Template[] = "/tmp/veldor-signals-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
  }
  void TearDown() override { fs::remove_all(Dir); }

  // The workbench with CALC.GRM open and changed, and an untitled text typed.
  void StartWithUnsavedTexts(TPtySession& S) {
    ASSERT_TRUE(S.WaitFor("F9 Generate")) << Tail(S);
    S.Type(F3);
    ASSERT_TRUE(S.WaitFor("Open Grammar File")) << Tail(S);
    S.Type("CALC.GRM\r");
    ASSERT_TRUE(S.WaitFor((Dir / "CALC.GRM").string())) << Tail(S);
    S.Type("x");
    S.Type("\x1B" "f");
    ASSERT_TRUE(S.WaitFor("Open New File")) << Tail(S);
    S.Type("n");
    ASSERT_TRUE(S.WaitFor("Untitled")) << Tail(S);
    S.Type("scratch");
    // Keys are handled in order: once the menu a later key opens is drawn, the text is in.
    const size_t Typed = S.Output().size();
    S.Type("\x1B" "f");
    ASSERT_TRUE(S.WaitFor("Open New File", 10000, Typed)) << Tail(S);
  }

  // The terminal is the shell's again: no mode left on, the line settings as they were.
  void ExpectTerminalRestored(const TPtySession& S, int Signal) {
    EXPECT_EQ(ModesLeftOn(S.Output()), std::vector<int>{}) << "signal " << Signal;
    const termios Now = S.Settings(), Before = S.SettingsBefore();
    EXPECT_EQ(Now.c_lflag, Before.c_lflag) << "signal " << Signal;
    EXPECT_EQ(Now.c_iflag, Before.c_iflag) << "signal " << Signal;
    EXPECT_EQ(Now.c_oflag, Before.c_oflag) << "signal " << Signal;
    EXPECT_NE(Now.c_lflag & ICANON, 0u) << "signal " << Signal;
  }

  // Both texts kept beside their files, and said so on stderr once the screen is restored.
  void ExpectTextsKept(const TPtySession& S, int Signal) {
    EXPECT_EQ(ReadFile(Dir / "CALC.SAV"), "xs = 'A' .\r\n") << "signal " << Signal;
    EXPECT_EQ(ReadFile(Dir / "UNTITLED.SAV"), "scratch") << "signal " << Signal;
    EXPECT_EQ(ReadFile(Dir / "CALC.GRM"), "s = 'A' .\r\n") << "signal " << Signal;
    const std::string& Out = S.Output();
    const size_t Restored = Out.rfind(RestoreScreen);
    for (const std::string& Line : {"Unsaved text of " + (Dir / "CALC.GRM").string() + " kept in " +
                                       (Dir / "CALC.SAV").string(),
                                   "Unsaved text of Untitled kept in " + (Dir / "UNTITLED.SAV").string()}) {
      const size_t Said = Out.find(Line);
      EXPECT_NE(Said, std::string::npos) << "signal " << Signal << ": " << Line;
      EXPECT_GT(Said, Restored) << "signal " << Signal << ": said on the restored screen";
    }
  }

  fs::path Dir;
};

// An ending signal goes through the event loop (exit status 1); a crash is handled in the
// signal handler and then ends the program by the same signal.
TEST_F(SignalSession, EverySignalThatEndsItKeepsTheTextsAndRestoresTheTerminal) {
  const struct {
    int Signal;
    bool Crash;
  } Cases[] = {{SIGTERM, false}, {SIGHUP, false},  {SIGINT, false},  {SIGQUIT, false}, {SIGUSR1, false},
               {SIGALRM, false}, {SIGSEGV, true},  {SIGABRT, true},  {SIGBUS, true},   {SIGFPE, true}};
  for (const auto& C : Cases) {
    fs::remove_all(Dir);
    fs::create_directory(Dir);
    std::ofstream(Dir / "CALC.GRM", std::ios::binary) << "s = 'A' .\r\n";
    TPtySession S(Veldor, Dir.string());
    StartWithUnsavedTexts(S);
    kill(S.Pid(), C.Signal);
    const int Status = S.WaitForExit();
    if (C.Crash) {
      ASSERT_TRUE(WIFSIGNALED(Status)) << "signal " << C.Signal << ", status " << Status;
      EXPECT_EQ(WTERMSIG(Status), C.Signal);
    } else {
      ASSERT_TRUE(WIFEXITED(Status)) << "signal " << C.Signal << ", status " << Status;
      EXPECT_EQ(WEXITSTATUS(Status), 1) << "signal " << C.Signal;
    }
    ExpectTerminalRestored(S, C.Signal);
    ExpectTextsKept(S, C.Signal);
  }
}

// The Try window's input is the user's typing too: an ending signal and a crash keep it,
// byte for byte, named after NAME.TRY, and say where; once saved (F2) there is nothing to keep.
TEST_F(SignalSession, TheTryInputIsKeptOnASignalOrACrash) {
  for (const auto& [Signal, Saved] : {std::pair{SIGTERM, false}, std::pair{SIGSEGV, false},
                                      std::pair{SIGTERM, true}}) {
    fs::remove_all(Dir);
    fs::create_directory(Dir);
    fs::copy_file(VELDOR_SOURCE_DIR "/examples/EXPR.GRM", Dir / "EXPR.GRM");
    TPtySession S(Veldor, Dir.string());
    ASSERT_TRUE(S.WaitFor("F9 Generate")) << Tail(S);
    S.Type(F3);
    ASSERT_TRUE(S.WaitFor("Open Grammar File")) << Tail(S);
    S.Type("EXPR.GRM\r");
    ASSERT_TRUE(S.WaitFor((Dir / "EXPR.GRM").string())) << Tail(S);
    S.Type("\x1B[20;5~");   // Ctrl+F9: Try input
    ASSERT_TRUE(S.WaitFor("Try [")) << Tail(S);
    S.Type("1 + 2;");
    if (Saved) S.Type("\x1BOQ");   // F2
    const size_t Typed = S.Output().size();
    S.Type("\x1B" "f");
    ASSERT_TRUE(S.WaitFor("Open New File", 10000, Typed)) << Tail(S);
    kill(S.Pid(), Signal);
    S.WaitForExit();
    ExpectTerminalRestored(S, Signal);
    if (Saved) {
      EXPECT_FALSE(fs::exists(Dir / "EXPR.SAV"));
      EXPECT_TRUE(ReadFile(Dir / "EXPR.TRY").ends_with("\r\n1 + 2;"));
      EXPECT_EQ(S.Output().find("Unsaved text of"), std::string::npos) << Tail(S);
      continue;
    }
    EXPECT_EQ(ReadFile(Dir / "EXPR.SAV"), "1 + 2;") << "signal " << Signal;
    EXPECT_FALSE(fs::exists(Dir / "EXPR.TRY")) << "signal " << Signal;
    EXPECT_EQ(ReadFile(Dir / "EXPR.GRM"), ReadFile(VELDOR_SOURCE_DIR "/examples/EXPR.GRM"));
    const std::string Line = "Unsaved text of " + (Dir / "EXPR.TRY").string() + " kept in " +
                             (Dir / "EXPR.SAV").string();
    EXPECT_GT(S.Output().find(Line), S.Output().rfind(RestoreScreen)) << "signal " << Signal;
    EXPECT_NE(S.Output().find(Line), std::string::npos) << "signal " << Signal << ": " << Tail(S);
  }
}

// Ten copies there already (NAME.SAV, NAME.SV1 … NAME.SV9): the eleventh is NAME.S10, and
// none of the ten is touched.
TEST_F(SignalSession, AnEleventhCopyTakesTheNextName) {
  std::ofstream(Dir / "CALC.GRM", std::ios::binary) << "s = 'A' .\r\n";
  const std::vector<std::string> Taken = {"SAV", "SV1", "SV2", "SV3", "SV4",
                                          "SV5", "SV6", "SV7", "SV8", "SV9"};
  for (const std::string& Ext : Taken) std::ofstream(Dir / ("CALC." + Ext), std::ios::binary) << Ext;
  TPtySession S(Veldor, Dir.string());
  StartWithUnsavedTexts(S);
  kill(S.Pid(), SIGTERM);
  S.WaitForExit();
  EXPECT_EQ(ReadFile(Dir / "CALC.S10"), "xs = 'A' .\r\n");
  for (const std::string& Ext : Taken) EXPECT_EQ(ReadFile(Dir / ("CALC." + Ext)), Ext);
  EXPECT_NE(S.Output().find("Unsaved text of " + (Dir / "CALC.GRM").string() + " kept in " +
                            (Dir / "CALC.S10").string()),
            std::string::npos) << Tail(S);
}

// A text larger than a soft file-size limit is kept all the same, on an ending signal and on a
// crash: the copy raises the limit to the hard one. Under a hard limit too small for it, stderr
// says it could not be kept, and no part of a copy is left anywhere.
TEST_F(SignalSession, AFileSizeLimitBelowTheTextIsLiftedForTheCopy) {
  const std::string Typed(1500, 'x');
  for (const auto& [Signal, Hard] : {std::pair{SIGTERM, false}, std::pair{SIGSEGV, false}, std::pair{SIGTERM, true}}) {
    fs::remove_all(Dir);
    fs::create_directories(Dir / "home");
    std::ofstream(Dir / "CALC.GRM", std::ios::binary) << "s = 'A' .\r\n";
    const fs::path Script = Dir / "limited.sh";
    std::ofstream(Script) << "#!/bin/bash\nulimit " << (Hard ? "" : "-S ") << "-f 1\nHOME=" << (Dir / "home").string()
                          << " TMPDIR=" << (Dir / "home").string() << " exec " << Veldor << "\n";
    fs::permissions(Script, fs::perms::owner_all);
    TPtySession S(Script.string(), Dir.string());
    ASSERT_TRUE(S.WaitFor("F9 Generate")) << Tail(S);
    S.Type(F3);
    ASSERT_TRUE(S.WaitFor("Open Grammar File")) << Tail(S);
    S.Type("CALC.GRM\r");
    ASSERT_TRUE(S.WaitFor((Dir / "CALC.GRM").string())) << Tail(S);
    S.Type(Typed);
    const size_t Done = S.Output().size();
    S.Type("\x1B" "f");
    ASSERT_TRUE(S.WaitFor("Open New File", 10000, Done)) << Tail(S);
    kill(S.Pid(), Signal);
    S.WaitForExit();
    EXPECT_EQ(ReadFile(Dir / "CALC.GRM"), "s = 'A' .\r\n");
    if (Hard) {
      EXPECT_NE(S.Output().find("Unsaved text of " + (Dir / "CALC.GRM").string() + " could not be kept"),
                std::string::npos) << Tail(S);
      EXPECT_FALSE(fs::exists(Dir / "CALC.SAV"));
      EXPECT_TRUE(fs::is_empty(Dir / "home"));
      for (const auto& Entry : fs::directory_iterator(Dir))
        EXPECT_FALSE(Entry.path().filename().string().starts_with("CALC.SAV")) << Entry.path();
      continue;
    }
    EXPECT_EQ(ReadFile(Dir / "CALC.SAV"), Typed + "s = 'A' .\r\n") << "signal " << Signal;
    EXPECT_NE(S.Output().find("Unsaved text of " + (Dir / "CALC.GRM").string() + " kept in " +
                              (Dir / "CALC.SAV").string()),
              std::string::npos) << "signal " << Signal << ": " << Tail(S);
  }
}

// SIGPIPE is ignored: the workbench goes on, and ends as usual afterwards.
TEST_F(SignalSession, SigpipeIsIgnored) {
  TPtySession S(Veldor, Dir.string());
  ASSERT_TRUE(S.WaitFor("F9 Generate")) << Tail(S);
  kill(S.Pid(), SIGPIPE);
  usleep(200000);
  EXPECT_TRUE(S.Running());
  S.Type("\x1Bx");
  const int Status = S.WaitForExit();
  ASSERT_TRUE(WIFEXITED(Status)) << Status;
  EXPECT_EQ(WEXITSTATUS(Status), 0);
  EXPECT_EQ(ModesLeftOn(S.Output()), std::vector<int>{});
}

}  // namespace
