// The Try window on the deepest input its editor holds: 32,700 nested parentheses (64 KiB)
// on EXPR.GRM run in memory that grows with the input, not with its square, and a signal
// sent while it runs ends the workbench as at any other time, the unsaved grammar kept.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "pty_session.h"

namespace fs = std::filesystem;

namespace {

const std::string Veldor = VELDOR_BINARY_DIR "/veldor";
constexpr const char* F3 = "\x1BOR";
constexpr const char* F9 = "\x1B[20~";
constexpr const char* CtrlF9 = "\x1B[20;5~";
constexpr const char* CtrlEnd = "\x1B[1;5F";
constexpr int Depth = 32700;
constexpr long MaxPeakKb = 64 * 1024;  // the bound on any input the editor holds

std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// The process's peak resident size, from /proc.
long PeakKb(pid_t Pid) {
  std::ifstream Status("/proc/" + std::to_string(Pid) + "/status");
  for (std::string Line; std::getline(Status, Line);) {
    if (Line.starts_with("VmHWM:")) return std::stol(Line.substr(6));
  }
  return -1;
}

class TryDeepInput : public ::testing::Test {
protected:
  void SetUp() override {
    char Template[] = "/tmp/veldor-trydeep-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
    Grammar = ReadFile(fs::path(VELDOR_SOURCE_DIR) / "examples" / "EXPR.GRM");
    std::ofstream(Dir / "EXPR.GRM", std::ios::binary) << Grammar;
    std::ofstream(Dir / "EXPR.TRY", std::ios::binary)
        << "VELDOR TRY 1\r\ninput\r\n" << std::string(Depth, '(') << '1' << std::string(Depth, ')') << ";\r\n";
  }
  void TearDown() override { fs::remove_all(Dir); }

  fs::path Dir;
  std::string Grammar;
};

TEST_F(TryDeepInput, RunsInBoundedMemoryAndASignalDuringARunKeepsTheTexts) {
  TPtySession S(Veldor, Dir.string());
  ASSERT_TRUE(S.WaitFor("F9 Generate"));
  S.Type(F3);
  ASSERT_TRUE(S.WaitFor("Open Grammar File"));
  S.Type("EXPR.GRM\r");
  ASSERT_TRUE(S.WaitFor((Dir / "EXPR.GRM").string()));
  S.Type(CtrlEnd);
  S.Type(" ");                         // changed, and still the same grammar
  size_t From = S.Output().size();
  S.Type(CtrlF9);
  ASSERT_TRUE(S.WaitFor("Accepted", 20000, From));
  ASSERT_TRUE(S.WaitFor(std::to_string(2 * Depth + 2) + " symbols read", 20000, From));
  const long Peak = PeakKb(S.Pid());
  EXPECT_GT(Peak, 0);
  EXPECT_LE(Peak, MaxPeakKb) << "the run of " << 2 * Depth + 2 << " symbols nested " << Depth << " deep";
  S.Type(F9);                          // runs again: the signal comes during the run or right after
  kill(S.Pid(), SIGTERM);
  const int Status = S.WaitForExit();
  ASSERT_TRUE(WIFEXITED(Status)) << Status;
  EXPECT_EQ(WEXITSTATUS(Status), 1);
  EXPECT_EQ(ReadFile(Dir / "EXPR.SAV"), Grammar + " ");
  EXPECT_EQ(ReadFile(Dir / "EXPR.GRM"), Grammar);
}

}  // namespace
