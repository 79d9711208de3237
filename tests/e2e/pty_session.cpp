// TPtySession over openpty and login_tty: the parent keeps the master side and reads it without blocking.
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utmp.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>

namespace {

long long NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

TPtySession::TPtySession(const std::string& Program, const std::string& Dir) {
  struct winsize Size {};
  Size.ws_col = 80;
  Size.ws_row = 25;
  // The settings are read from the fresh terminal before the program can change them.
  int Slave = -1;
  if (openpty(&Master, &Slave, nullptr, nullptr, &Size) != 0) return;
  tcgetattr(Slave, &Before);
  Child = fork();
  if (Child == 0) {
    close(Master);
    if (login_tty(Slave) != 0) _exit(125);
    if (chdir(Dir.c_str()) != 0) _exit(126);
    setenv("TERM", "xterm-256color", 1);
    const rlimit NoCore{0, 0};   // a crash leaves no core file
    setrlimit(RLIMIT_CORE, &NoCore);
    for (int Signal = 1; Signal < NSIG; ++Signal) signal(Signal, SIG_DFL);
    sigset_t None;
    sigemptyset(&None);
    sigprocmask(SIG_SETMASK, &None, nullptr);
    execl(Program.c_str(), Program.c_str(), nullptr);
    _exit(127);
  }
  close(Slave);
  fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
}

TPtySession::~TPtySession() {
  if (!Ended && Child > 0) {
    kill(Child, SIGKILL);
    waitpid(Child, nullptr, 0);
  }
  if (Master >= 0) close(Master);
}

void TPtySession::Type(const std::string& Text) {
  size_t Done = 0;
  while (Done < Text.size()) {
    const ssize_t N = write(Master, Text.data() + Done, Text.size() - Done);
    if (N > 0) Done += static_cast<size_t>(N);
    else ReadSome(10);
  }
}

bool TPtySession::ReadSome(int TimeoutMs) {
  pollfd P{Master, POLLIN, 0};
  if (poll(&P, 1, TimeoutMs) <= 0) return true;
  char Buffer[8192];
  ssize_t N;
  while ((N = read(Master, Buffer, sizeof Buffer)) > 0) Bytes.append(Buffer, static_cast<size_t>(N));
  return N < 0 && errno == EAGAIN;
}

bool TPtySession::WaitFor(const std::string& Text, int TimeoutMs, size_t From) {
  const long long End = NowMs() + TimeoutMs;
  while (Bytes.find(Text, From) == std::string::npos) {
    if (NowMs() >= End) return false;
    ReadSome(20);
  }
  return true;
}

bool TPtySession::Running() {
  if (Ended) return false;
  if (waitpid(Child, &Status, WNOHANG) == Child) Ended = true;
  return !Ended;
}

int TPtySession::WaitForExit(int TimeoutMs) {
  const long long End = NowMs() + TimeoutMs;
  while (Running()) {
    if (NowMs() >= End) return -1;
    ReadSome(20);
  }
  // What was written just before the end: the terminal hands it over on its own time, and
  // says EIO once all of it is read and no process holds the other side any more.
  const long long Drained = NowMs() + 5000;
  while (ReadSome(20) && NowMs() < Drained) {
  }
  return Status;
}

struct termios TPtySession::Settings() const {
  struct termios Now {};
  tcgetattr(Master, &Now);
  return Now;
}

std::vector<int> ModesLeftOn(const std::string& Output) {
  std::vector<int> On;
  for (int Mode : {1000, 1002, 1006, 2004, 1049}) {
    const std::string Code = "\x1B[?" + std::to_string(Mode);
    const size_t Set = Output.rfind(Code + "h");
    const size_t Reset = Output.rfind(Code + "l");
    if (Set != std::string::npos && (Reset == std::string::npos || Reset < Set)) On.push_back(Mode);
  }
  return On;
}
