// command: the command interpreter the workbench runs when COMSPEC is unset.
// No words start the user's shell; "/C PROGRAM ARGS..." runs PROGRAM without a shell,
// and a TPC that is not installed is stood in for by Free Pascal in Turbo Pascal mode,
// whose messages are recorded for Make when VELDOR_MESSAGES names a file.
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
#include "tools/command/compiler_messages.h"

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

// The compiler's output passed on to the screen as it comes, and its message lines kept.
class TOutputRelay {
public:
  void Pass(const char* Bytes, size_t Count) {
    std::fwrite(Bytes, 1, Count, stdout);
    std::fflush(stdout);
    Pending.append(Bytes, Count);
    for (size_t End; (End = Pending.find('\n')) != std::string::npos; Pending.erase(0, End + 1))
      Take(std::string_view(Pending).substr(0, End));
  }
  void Finish() {
    if (!Pending.empty()) Take(Pending);
    Pending.clear();
  }
  std::vector<TCompilerMessage> Messages;

private:
  void Take(std::string_view Line) {
    TCompilerMessage Message;
    if (ReadFreePascalLine(Line, Message)) Messages.push_back(std::move(Message));
  }
  std::string Pending;                 // the start of a line not yet ended
};

// The record Make reads: the messages, then the status. A record that cannot be written
// leaves Make with what the screen showed.
void WriteRecord(const char* Path, const std::vector<TCompilerMessage>& Messages, int Status) {
  std::FILE* File = std::fopen(Path, "w");
  if (File == nullptr) return;
  for (const TCompilerMessage& Message : Messages) std::fputs(MessageRecordLine(Message).c_str(), File);
  std::fputs(StatusRecordLine(Status).c_str(), File);
  std::fclose(File);
}

int WaitFor(pid_t Child) {
  int Status = 0;
  while (waitpid(Child, &Status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(Status) ? WEXITSTATUS(Status) : 128 + WTERMSIG(Status);
}

// Starts fpc with its output into a pipe (Relay >= 0) or onto the screen; 0 or an errno.
int StartFreePascal(std::vector<std::string>& Words, int Relay[2], pid_t& Child) {
  std::vector<char*> Args = Argv(Words);
  posix_spawn_file_actions_t Actions;
  posix_spawn_file_actions_init(&Actions);
  if (Relay[1] >= 0) {
    posix_spawn_file_actions_adddup2(&Actions, Relay[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&Actions, Relay[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&Actions, Relay[0]);
    posix_spawn_file_actions_addclose(&Actions, Relay[1]);
  }
  const int Error = posix_spawnp(&Child, "fpc", &Actions, nullptr, Args.data(), environ);
  posix_spawn_file_actions_destroy(&Actions);
  return Error;
}

// Runs Free Pascal on the .PAS file of a TPC command and waits for it. With VELDOR_MESSAGES
// set, its output also goes through a pipe, to be recorded there for Make.
int RunFreePascal(const std::vector<std::string>& TpcWords) {
  std::vector<std::string> Words = FreePascalWords(TpcWords);
  const char* RecordPath = std::getenv(MessagesVariable);
  int Relay[2] = {-1, -1};
  if (RecordPath != nullptr && *RecordPath != '\0' && pipe(Relay) != 0) Relay[0] = Relay[1] = -1;
  pid_t Child;
  const int Error = StartFreePascal(Words, Relay, Child);
  if (Relay[1] >= 0) close(Relay[1]);
  TOutputRelay Output;
  if (Error != 0) {
    if (Relay[0] >= 0) close(Relay[0]);
    const std::string Why = std::string("TPC stands for Free Pascal here, and fpc cannot be started: ") +
                            std::strerror(Error);
    std::fprintf(stderr, "command: %s\ncommand: install it with: apt-get install fp-compiler\n", Why.c_str());
    if (Relay[0] >= 0) {
      Output.Messages.push_back({"", 0, 0, "error", Why + "; install it with: apt-get install fp-compiler"});
      WriteRecord(RecordPath, Output.Messages, NotFoundStatus);
    }
    WaitForEnter();
    return NotFoundStatus;
  }
  if (Relay[0] >= 0) {
    char Bytes[4096];
    for (ssize_t Got; (Got = read(Relay[0], Bytes, sizeof Bytes)) != 0;) {
      if (Got > 0) Output.Pass(Bytes, static_cast<size_t>(Got));
      else if (errno != EINTR) break;
    }
    close(Relay[0]);
    Output.Finish();
  }
  const int Code = WaitFor(Child);
  if (Relay[0] >= 0) WriteRecord(RecordPath, Output.Messages, Code);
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
