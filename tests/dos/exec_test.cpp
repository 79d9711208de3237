// Exec: start errors as DOS numbers them, and a command tail that reaches the
// child word for word with no shell in between.
#include "dos/exec.h"

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>

#include <fstream>
#include <sstream>

#include "tests/dos/temp_dir.h"

namespace {

std::vector<std::string> ReadLines(const std::string& file) {
  std::ifstream in(file);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Exec, StartErrorsAsDosNumbers) {
  TempDir fixture;
  const std::string notExecutable = fixture.Write("PLAIN.TXT", "text\n");
  struct Case {
    std::string program;
    int dosError;
  } cases[] = {
      {(fixture.Path() / "NOPROG.EXE").string(), deFileNotFound},
      {"", deFileNotFound},
      {notExecutable + "/INSIDE.EXE", dePathNotFound},
      {notExecutable, deAccessDenied},
      {fixture.Path().string(), deAccessDenied},
  };
  for (const Case& c : cases) {
    DosError = -1;
    Exec(c.program, {"/C", "X"});
    EXPECT_EQ(DosError, c.dosError) << "Exec(\"" << c.program << "\")";
    EXPECT_EQ(DosExitCode(), 0u) << c.program;
  }
}

TEST(Exec, NoShellRunsAScriptWithoutInterpreterLine) {
  TempDir fixture;
  const std::string marker = (fixture.Path() / "MARKER").string();
  const std::string script = fixture.Write("SCRIPT", "touch " + marker + "\n");
  chmod(script.c_str(), 0755);

  Exec(script, {});

  EXPECT_EQ(DosError, deBadFormat);
  EXPECT_FALSE(std::filesystem::exists(marker)) << "a shell ran the script";
}

TEST(Exec, TailReachesTheChildWordForWord) {
  TempDir fixture;
  const std::string out = (fixture.Path() / "ARGS.OUT").string();
  const std::string marker = (fixture.Path() / "PWNED").string();
  const std::vector<std::string> words = {
      "/C",
      "D:\\TP\\BIN\\TPC",
      "/C/F/TD:\\TP\\BIN",
      "/home/my dir/a;touch " + marker + ";b/CALC.PAS",
      "$(touch " + marker + ")",
      "`touch " + marker + "`",
      "\"double\" 'single' \\back",
      "* ? [a] > redirect < in | pipe & bg",
      "",
      "  leading and trailing  ",
  };
  std::vector<std::string> tail = {out};
  tail.insert(tail.end(), words.begin(), words.end());

  Exec(DOS_ECHO_ARGS, tail);

  ASSERT_EQ(DosError, deNone);
  EXPECT_EQ(DosExitCode(), words.size());
  EXPECT_EQ(ReadLines(out), words);
  EXPECT_FALSE(std::filesystem::exists(marker)) << "a word of the tail was run";
}

TEST(Exec, ExitCodeOfTheChildAndNextExecResetsIt) {
  TempDir fixture;
  const std::string out = (fixture.Path() / "ARGS.OUT").string();
  Exec(DOS_ECHO_ARGS, {out, "one", "two", "three"});
  EXPECT_EQ(DosError, deNone);
  EXPECT_EQ(DosExitCode(), 3u);

  Exec(DOS_ECHO_ARGS, {});  // no output file: the child answers 100
  EXPECT_EQ(DosExitCode(), 100u);

  Exec((fixture.Path() / "NOPROG").string(), {});
  EXPECT_EQ(DosError, deFileNotFound);
  EXPECT_EQ(DosExitCode(), 0u);
}

// A child ended by a signal is no success: 1 in the high byte, as DOS reports a Ctrl+Break;
// the signals the workbench ignores or handles are the child's own again.
TEST(Exec, AChildEndedByASignalIsNotExitCodeZero) {
  // Ignored here as the workbench ignores them: a write error instead of an ending.
  const auto oldPipe = std::signal(SIGPIPE, SIG_IGN);
  const auto oldSize = std::signal(SIGXFSZ, SIG_IGN);
  for (const char* signal : {"TERM", "INT", "PIPE", "XFSZ", "KILL"}) {
    Exec("/bin/sh", {"-c", std::string("kill -") + signal + " $$; exit 0"});
    EXPECT_EQ(DosError, deNone) << signal;
    EXPECT_EQ(DosExitCode(), 0x100u) << signal;
  }
  std::signal(SIGPIPE, oldPipe);
  std::signal(SIGXFSZ, oldSize);
}

}  // namespace
