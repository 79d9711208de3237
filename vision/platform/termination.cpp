// Signal handling for the whole program: the flag and self-pipe of an orderly ending, the
// ignored signals, the crash handler, and the emergency actions the event loop runs.
#include "vision/platform/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <iterator>
#include <utility>
#include <vector>

#include "vision/platform/write_all.h"

namespace {

volatile sig_atomic_t Requested = 0;
int PipeRead = -1;
int PipeWrite = -1;
std::atomic<TCrashStep> CrashReset{nullptr};
std::atomic<TCrashStep> CrashRescue{nullptr};

// Their default action ends the program: each ends it through the event loop instead.
constexpr int EndingSignals[] = {SIGHUP,    SIGINT,  SIGQUIT, SIGTERM, SIGUSR1, SIGUSR2, SIGALRM,
                                 SIGVTALRM, SIGPROF, SIGXCPU, SIGIO,   SIGPWR,  SIGSTKFLT};
// A fault of the program itself: nothing of it can be trusted but plain data.
constexpr int CrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGSYS, SIGTRAP};
// A write into a closed pipe or past the file-size limit fails instead.
constexpr int IgnoredSignals[] = {SIGPIPE, SIGXFSZ};

struct Action {
  int Id;
  std::function<void()> Run;
};
std::vector<Action>& Actions() {
  static std::vector<Action> actions;
  return actions;
}
int NextActionId = 1;

std::vector<std::string>& Reports() {
  static std::vector<std::string> reports;
  return reports;
}

// Async-signal-safe: a flag and one write.
void OnTerminate(int /*signal*/) {
  const int saved = errno;
  Requested = 1;
  if (PipeWrite >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(PipeWrite, &byte, 1);
  }
  errno = saved;
}

// What each crash signal did before: its default action, or a sanitizer's report.
struct sigaction CrashBefore[std::size(CrashSignals)];

// The handler is reset on entry (SA_RESETHAND): a second fault inside the steps ends the
// program at once. Raised again with the action from before, the signal then does what it
// would have done without us.
void OnCrash(int signal) {
  if (TCrashStep reset = CrashReset.load()) reset();
  if (TCrashStep rescue = CrashRescue.load()) rescue();
  for (size_t i = 0; i < std::size(CrashSignals); ++i)
    if (CrashSignals[i] == signal) sigaction(signal, &CrashBefore[i], nullptr);
  raise(signal);
}

void MakeNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
}

// The crash handler's own stack, so that a stack overflow can still be handled; one set up
// before (a sanitizer's) is kept.
alignas(16) char CrashStack[128 * 1024];

void UseCrashStack() {
  stack_t current {};
  if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
  stack_t own {};
  own.ss_sp = CrashStack;
  own.ss_size = sizeof CrashStack;
  sigaltstack(&own, nullptr);
}

void Handle(int signal, void (*handler)(int), int flags) {
  struct sigaction sa {};
  sa.sa_handler = handler;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = flags;
  sigaction(signal, &sa, nullptr);
}

}  // namespace

void InstallTerminationHandlers() {
  if (PipeRead >= 0) {
    return;
  }
  int fds[2];
  if (pipe(fds) == 0) {
    MakeNonBlocking(fds[0]);
    MakeNonBlocking(fds[1]);
    PipeRead = fds[0];
    PipeWrite = fds[1];
  }
  for (int signal : EndingSignals) Handle(signal, OnTerminate, SA_RESTART);
  for (int signal = SIGRTMIN; signal <= SIGRTMAX; ++signal) Handle(signal, OnTerminate, SA_RESTART);
  for (int signal : IgnoredSignals) Handle(signal, SIG_IGN, 0);
  UseCrashStack();
  for (size_t i = 0; i < std::size(CrashSignals); ++i) {
    sigaction(CrashSignals[i], nullptr, &CrashBefore[i]);
    Handle(CrashSignals[i], OnCrash, SA_RESETHAND | SA_ONSTACK);
  }
}

bool TerminationRequested() { return Requested != 0; }

int TerminationFd() { return PipeRead; }

void ClearTerminationRequest() {
  Requested = 0;
  if (PipeRead >= 0) {
    char buffer[64];
    while (read(PipeRead, buffer, sizeof buffer) > 0) {
    }
  }
}

int AddEmergencyAction(std::function<void()> action) {
  const int id = NextActionId++;
  Actions().push_back({id, std::move(action)});
  return id;
}

void RemoveEmergencyAction(int id) {
  std::erase_if(Actions(), [id](const Action& a) { return a.Id == id; });
}

void RunEmergencyActions() noexcept {
  // Taken out first: each runs once, and an action may remove others safely.
  std::vector<Action> actions;
  actions.swap(Actions());
  for (auto it = actions.rbegin(); it != actions.rend(); ++it) {
    try {
      it->Run();
    } catch (...) {
      // An emergency action that fails must not stop the ones after it.
    }
  }
  std::vector<std::string> reports;
  reports.swap(Reports());
  for (const std::string& line : reports) {
    WriteAll(STDERR_FILENO, line);
    WriteAll(STDERR_FILENO, "\n");
  }
}

void ReportAfterRestore(std::string line) noexcept {
  try {
    Reports().push_back(std::move(line));
  } catch (...) {
    // Out of memory: the copy was written all the same, only this line is lost.
  }
}

void SetCrashReset(TCrashStep step) noexcept { CrashReset.store(step); }

void SetCrashRescue(TCrashStep step) noexcept { CrashRescue.store(step); }
