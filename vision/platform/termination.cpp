// SIGHUP/SIGTERM handling through a flag and a self-pipe, and the emergency actions
// the event loop runs before ending.
#include "vision/platform/termination.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <utility>
#include <vector>

namespace {

volatile sig_atomic_t Requested = 0;
int PipeRead = -1;
int PipeWrite = -1;

struct Action {
  int Id;
  std::function<void()> Run;
};
std::vector<Action>& Actions() {
  static std::vector<Action> actions;
  return actions;
}
int NextActionId = 1;

// Async-signal-safe: a flag and one write.
void OnTerminate(int /*signal*/) {
  Requested = 1;
  if (PipeWrite >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = write(PipeWrite, &byte, 1);
  }
}

void MakeNonBlocking(int fd) {
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
  fcntl(fd, F_SETFD, FD_CLOEXEC);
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
  struct sigaction sa {};
  sa.sa_handler = OnTerminate;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGHUP, &sa, nullptr);
  sigaction(SIGTERM, &sa, nullptr);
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
}
