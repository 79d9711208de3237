// Exec over posix_spawn and waitpid.
#include "dos/exec.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

// Starts a child with posix_spawn, waits for it and leaves the outcome in two process-wide
// variables: DosError for the start, lastExitCode for the ending. Each Exec overwrites both, so a
// caller reads them before the next run. Exec ignores interrupt and quit from before the spawn
// until after the wait, and the spawn attributes undo that for the child alone.
extern char** environ;

int DosError = deNone;

namespace {

unsigned lastExitCode = 0;

int DosErrorOf(int error) {
  switch (error) {
    case ENOENT: return deFileNotFound;
    case ENOTDIR: return dePathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR: return deAccessDenied;
    case ENOEXEC: return deBadFormat;
    default: return deNotEnoughMemory;
  }
}

// Signals that the child gets back to their default action, whatever the
// workbench or its terminal library did with them.
void ResetChildSignals(posix_spawnattr_t& attributes) {
  sigset_t defaults;
  sigemptyset(&defaults);
  // An ignored signal stays ignored in a spawned program, so without SIGINT and SIGQUIT here the
  // child would inherit the SIG_IGN that Exec has just set.
  for (int signal : {SIGINT, SIGQUIT, SIGPIPE, SIGXFSZ, SIGTSTP, SIGTTIN, SIGTTOU}) sigaddset(&defaults, signal);
  sigset_t none;
  sigemptyset(&none);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setsigmask(&attributes, &none);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
}

unsigned ExitCodeOf(int status) {
  if (WIFEXITED(status)) return static_cast<unsigned>(WEXITSTATUS(status));
  // Lies above the 0 to 255 that WEXITSTATUS can give, so an ending by signal is never taken for
  // an exit code.
  return 0x100;
}

int Spawn(const std::string& path, const std::vector<std::string>& tail, pid_t& child) {
  std::vector<char*> argv;
  // Two more than the words: the path as argument 0 and the closing null pointer. The entries
  // point into path and tail, which must outlive the spawn.
  argv.reserve(tail.size() + 2);
  argv.push_back(const_cast<char*>(path.c_str()));
  for (const std::string& word : tail) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);

  posix_spawnattr_t attributes;
  if (posix_spawnattr_init(&attributes) != 0) return ENOMEM;
  ResetChildSignals(attributes);
  const int error = posix_spawn(&child, path.c_str(), nullptr, &attributes, argv.data(), environ);
  posix_spawnattr_destroy(&attributes);
  return error;
}

}  // namespace

void Exec(const std::string& Path, const std::vector<std::string>& CommandTail) noexcept {
  lastExitCode = 0;
  if (Path.empty()) {
    DosError = deFileNotFound;
    return;
  }
  struct sigaction ignore {}, oldInt {}, oldQuit {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGINT, &ignore, &oldInt);
  sigaction(SIGQUIT, &ignore, &oldQuit);

  pid_t child = 0;
  int error = ENOMEM;
  try {
    error = Spawn(Path, CommandTail, child);
  } catch (...) {
    error = ENOMEM;
  }
  if (error == 0) {
    int status = 0;
    // A signal handled in the parent can interrupt the wait; giving up then would leave the child
    // running and status still 0.
    while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
    }
    lastExitCode = ExitCodeOf(status);
  }
  DosError = error == 0 ? deNone : DosErrorOf(error);

  sigaction(SIGINT, &oldInt, nullptr);
  sigaction(SIGQUIT, &oldQuit, nullptr);
}

unsigned DosExitCode() noexcept { return lastExitCode; }

void SwapVectors() noexcept {}
