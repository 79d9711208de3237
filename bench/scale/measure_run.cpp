// measure_run: runs a program and prints the CPU time (user and system) and the peak
// resident memory it took, from the kernel's account of the child (wait4), with its exit
// status. The launcher is small, so the memory it counts in before the program starts is a
// megabyte or two. A CPU limit ends a run that would take longer (status "limit").
// Usage: measure_run [--cpu-limit SECONDS] [--in FILE] [--out FILE] -- PROGRAM ARGS...
// Prints: CPU_MS PEAK_KB STATUS (an exit code, "signal N" or "limit").
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: measure_run [--cpu-limit SECONDS] [--in FILE] [--out FILE] -- PROGRAM ARGS...\n");
  return 2;
}

// Opens Path onto Fd in the child; ends it on failure.
void Redirect(const char* Path, int Fd, int Flags) {
  const int Opened = open(Path, Flags, 0644);
  if (Opened < 0 || dup2(Opened, Fd) < 0) _exit(126);
  close(Opened);
}

}  // namespace

int main(int argc, char** argv) {
  long CpuLimit = 0;
  const char* In = "/dev/null";
  const char* Out = "/dev/null";
  int I = 1;
  for (; I < argc && std::strcmp(argv[I], "--") != 0; ++I) {
    if (I + 1 >= argc) return Usage();
    if (std::strcmp(argv[I], "--cpu-limit") == 0) {
      CpuLimit = std::strtol(argv[++I], nullptr, 10);
    } else if (std::strcmp(argv[I], "--in") == 0) {
      In = argv[++I];
    } else if (std::strcmp(argv[I], "--out") == 0) {
      Out = argv[++I];
    } else {
      return Usage();
    }
  }
  if (I + 1 >= argc) return Usage();
  char** Command = argv + I + 1;
  const pid_t Child = fork();
  if (Child < 0) {
    std::perror("measure_run: fork");
    return 2;
  }
  if (Child == 0) {
    if (CpuLimit > 0) {
      const rlimit Limit{static_cast<rlim_t>(CpuLimit), static_cast<rlim_t>(CpuLimit)};
      setrlimit(RLIMIT_CPU, &Limit);
    }
    Redirect(In, 0, O_RDONLY);
    Redirect(Out, 1, O_WRONLY | O_CREAT | O_TRUNC);
    if (dup2(1, 2) < 0) _exit(126);
    execvp(Command[0], Command);
    _exit(127);
  }
  int Status = 0;
  rusage Usage{};
  if (wait4(Child, &Status, 0, &Usage) < 0) {
    std::perror("measure_run: wait4");
    return 2;
  }
  const double Ms = (Usage.ru_utime.tv_sec + Usage.ru_stime.tv_sec) * 1e3 +
                    (Usage.ru_utime.tv_usec + Usage.ru_stime.tv_usec) / 1e3;
  std::string Outcome;
  if (WIFEXITED(Status)) {
    Outcome = std::to_string(WEXITSTATUS(Status));
  } else if (WIFSIGNALED(Status) && (WTERMSIG(Status) == SIGXCPU || WTERMSIG(Status) == SIGKILL) &&
             CpuLimit > 0) {
    Outcome = "limit";
  } else {
    Outcome = "signal " + std::to_string(WTERMSIG(Status));
  }
  std::printf("%.2f %ld %s\n", Ms, Usage.ru_maxrss, Outcome.c_str());
  return 0;
}
