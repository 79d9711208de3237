// RunChild over fork and exec, the child's output in two files of a directory of its own.
#include "tests/try/child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

constexpr rlim_t StackBytes = 8 << 20;

long long NowMs() {
  timespec T{};
  clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<long long>(T.tv_sec) * 1000 + T.tv_nsec / 1000000;
}

std::string Slurp(const std::string& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::ostringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

// The stack of the common default, 8 MiB (or less where the hard limit is lower): a recursion
// without end then overflows it at once, whatever limit the tests were started with; with no
// limit at all it would eat the memory until the time is up.
void LimitStack() {
  rlimit Stack{};
  if (getrlimit(RLIMIT_STACK, &Stack) != 0) return;
  Stack.rlim_cur = Stack.rlim_max == RLIM_INFINITY ? StackBytes : std::min<rlim_t>(StackBytes, Stack.rlim_max);
  setrlimit(RLIMIT_STACK, &Stack);
}

// The child's side: streams, directory, stack, program; never returns.
[[noreturn]] void Become(const std::vector<std::string>& Argv, const std::string& Dir,
                         const std::string& OutPath, const std::string& ErrPath) {
  LimitStack();
  const int In = open("/dev/null", O_RDONLY);
  const int Out = open(OutPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const int Err = open(ErrPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (In < 0 || Out < 0 || Err < 0 || dup2(In, 0) < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0 ||
      (!Dir.empty() && chdir(Dir.c_str()) != 0)) {
    _exit(127);
  }
  std::vector<char*> Args;
  for (const std::string& A : Argv) Args.push_back(const_cast<char*>(A.c_str()));
  Args.push_back(nullptr);
  execvp(Args[0], Args.data());
  _exit(127);
}

}  // namespace

TChildRun RunChild(const std::vector<std::string>& Argv, const std::string& Dir, int LimitMs) {
  TChildRun Run;
  char Streams[] = "/tmp/veldor-child.XXXXXX";
  if (Argv.empty() || mkdtemp(Streams) == nullptr) return Run;
  const std::string OutPath = std::string(Streams) + "/out", ErrPath = std::string(Streams) + "/err";
  const pid_t Child = fork();
  if (Child == 0) Become(Argv, Dir, OutPath, ErrPath);
  int Status = 0;
  if (Child > 0) {
    const long long Deadline = NowMs() + LimitMs;
    for (int Pause = 100;; Pause = Pause < 2000 ? Pause * 2 : 2000) {
      const pid_t Done = waitpid(Child, &Status, WNOHANG);
      if (Done == Child || (Done < 0 && errno != EINTR)) break;
      if (NowMs() > Deadline) {
        kill(Child, SIGKILL);
        waitpid(Child, &Status, 0);
        Run.TimedOut = true;
        break;
      }
      usleep(static_cast<useconds_t>(Pause));
    }
    Run.Exited = !Run.TimedOut && WIFEXITED(Status);
    Run.Status = Run.Exited ? WEXITSTATUS(Status) : -1;
  }
  Run.Out = Slurp(OutPath);
  Run.Err = Slurp(ErrPath);
  std::error_code Ignored;
  std::filesystem::remove_all(Streams, Ignored);
  return Run;
}
