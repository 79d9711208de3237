// command: the command interpreter the workbench runs when COMSPEC is unset.
// No words start the user's shell; "/C PROGRAM ARGS..." runs PROGRAM without a shell,
// and a TPC that is not installed is stood in for by Free Pascal in Turbo Pascal mode.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tools/command/command_line.h"

extern char** environ;

namespace {

constexpr int NotFoundStatus = 127;          // as POSIX shells report a missing program
constexpr int NotRunnableStatus = 126;

std::vector<char*> Argv(std::vector<std::string>& Words) {
  std::vector<char*> Result;
  for (auto& Word : Words) Result.push_back(Word.data());
  Result.push_back(nullptr);
  return Result;
}

// Holds the compiler's messages on the screen until the user has read them.
void WaitForEnter() {
  std::fputs("Press Enter to return to VELDOR ...", stdout);
  std::fflush(stdout);
  int C;
  do C = std::getchar(); while (C != '\n' && C != EOF);
}

int StartShell() {
  const char* Shell = std::getenv("SHELL");
  if (Shell != nullptr && *Shell != '\0') execl(Shell, Shell, static_cast<char*>(nullptr));
  execl("/bin/sh", "sh", static_cast<char*>(nullptr));
  std::fprintf(stderr, "command: cannot start a shell: %s\n", std::strerror(errno));
  return NotRunnableStatus;
}

// Runs Free Pascal on the .PAS file of a TPC command and waits for it.
int RunFreePascal(const std::vector<std::string>& TpcWords) {
  std::vector<std::string> Words = FreePascalWords(TpcWords);
  std::vector<char*> Args = Argv(Words);
  pid_t Child;
  int Error = posix_spawnp(&Child, "fpc", nullptr, nullptr, Args.data(), environ);
  if (Error != 0) {
    std::fprintf(stderr, "command: TPC stands for Free Pascal here, and fpc cannot be started: %s\n"
                         "command: install it with: apt-get install fp-compiler\n",
                 std::strerror(Error));
    WaitForEnter();
    return NotFoundStatus;
  }
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  int Code = WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
  if (Code != 0) WaitForEnter();
  return Code;
}

int RunProgram(std::vector<std::string> Words) {
  std::vector<char*> Args = Argv(Words);
  execvp(Args[0], Args.data());
  int Error = errno;
  if (Error == ENOENT && IsTurboPascalCompiler(Words[0])) return RunFreePascal(Words);
  std::fprintf(stderr, "command: %s: %s\n", Words[0].c_str(), std::strerror(Error));
  return Error == ENOENT ? NotFoundStatus : NotRunnableStatus;
}

}  // namespace

int main(int argc, char** argv) {
  TCommandLine Line = ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  switch (Line.Kind) {
    case TCommandLine::TKind::Shell: return StartShell();
    case TCommandLine::TKind::Nothing: return 0;
    case TCommandLine::TKind::Run: return RunProgram(std::move(Line.Words));
  }
  return 0;
}
