// Running the compiled program from the Try window, and comparing its verdict with the try
// run's: the exit status and the last line of standard error.
#include "inspectors/try_program.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <new>

#include "dos/fsplit.h"
#include "dos/read_up_to.h"

namespace {

constexpr size_t MaxOutput = size_t{4} << 20;  // more is not shown

// A file of its own under $TMPDIR or /tmp, open for reading and writing, already unlinked.
int TemporaryFile() {
  const char* Dir = std::getenv("TMPDIR");
  std::string Pattern = std::string(Dir != nullptr && *Dir != '\0' ? Dir : "/tmp") + "/veldor-run.XXXXXX";
  const int Descriptor = mkstemp(Pattern.data());
  if (Descriptor >= 0) unlink(Pattern.c_str());
  return Descriptor;
}

bool WriteAll(int Descriptor, const std::string& Text) {
  size_t Done = 0;
  while (Done < Text.size()) {
    const ssize_t Put = write(Descriptor, Text.data() + Done, Text.size() - Done);
    if (Put < 0 && errno == EINTR) continue;
    if (Put <= 0) return false;
    Done += static_cast<size_t>(Put);
  }
  return lseek(Descriptor, 0, SEEK_SET) == 0;
}

std::string ReadBack(int Descriptor) {
  std::string Text;
  if (lseek(Descriptor, 0, SEEK_SET) == 0) ReadUpTo(Descriptor, MaxOutput, Text);
  return Text;
}

long long NowMs() {
  timespec T{};
  clock_gettime(CLOCK_MONOTONIC, &T);
  return static_cast<long long>(T.tv_sec) * 1000 + T.tv_nsec / 1000000;
}

std::string LastLine(std::string Text) {
  while (!Text.empty() && (Text.back() == '\n' || Text.back() == '\r')) Text.pop_back();
  const size_t Start = Text.rfind('\n');
  return Start == std::string::npos ? Text : Text.substr(Start + 1);
}

// What the program's last error line says when the try run's verdict is the same.
std::string ExpectedErrorLine(const TTryReport& Report) {
  return "<stdin>:" + std::to_string(Report.ErrorInput.Line) + ":" +
         std::to_string(Report.ErrorInput.Col) + ": error: " + Report.Detail;
}

std::string Verdict(const TProgramRun& Run, const TTryReport& Report) {
  if (!Run.Exited) return "differs: the program did not end by itself";
  const bool Accepted = Run.Status == 0;
  switch (Report.Verdict) {
    case TTryVerdict::Accepted:
      return Accepted ? "same: both accept the input" : "differs: Try input accepts, the program does not";
    case TTryVerdict::InputError:
      if (Accepted) return "differs: the program accepts, Try input does not";
      if (Run.Status != 1) return "differs: the program exits " + std::to_string(Run.Status) + ", not 1";
      return LastLine(Run.Err) == ExpectedErrorLine(Report)
                 ? "same: both stop at the same error"
                 : "differs: Try input says " + ExpectedErrorLine(Report);
    default:
      return "Try input has no verdict on this input to compare";
  }
}

void AddLines(std::vector<TTryLine>& Lines, const std::string& Text) {
  size_t From = 0;
  while (From < Text.size()) {
    size_t End = Text.find('\n', From);
    if (End == std::string::npos) End = Text.size();
    Lines.push_back({Text.substr(From, End - From), {}, 0, {}});
    From = End + 1;
  }
}

}  // namespace

std::string CompiledProgram(const std::string& GrammarPath) {
  std::string Dir, Name, Ext;
  FSplit(GrammarPath, Dir, Name, Ext);
  const std::string Program = Dir + Name;
  return access(Program.c_str(), X_OK) == 0 ? Program : std::string();
}

TProgramRun RunProgram(const std::string& Program, const std::string& Input, int LimitMs) noexcept {
  TProgramRun Run;
  try {
    const int In = TemporaryFile(), Out = TemporaryFile(), Err = TemporaryFile();
    if (In >= 0 && Out >= 0 && Err >= 0 && WriteAll(In, Input)) {
      const pid_t Child = fork();
      if (Child == 0) {
        if (dup2(In, 0) < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0) _exit(127);
        execl(Program.c_str(), Program.c_str(), "-s", "-t", static_cast<char*>(nullptr));
        _exit(127);
      }
      if (Child > 0) {
        Run.Started = true;
        int Status = 0;
        const long long Deadline = NowMs() + LimitMs;
        for (;;) {
          const pid_t Done = waitpid(Child, &Status, WNOHANG);
          if (Done == Child || (Done < 0 && errno != EINTR)) break;
          if (NowMs() > Deadline) {
            kill(Child, SIGKILL);
            waitpid(Child, &Status, 0);
            Status = -1;
            break;
          }
          usleep(1000);
        }
        Run.Exited = Status >= 0 && WIFEXITED(Status);
        Run.Status = Run.Exited ? WEXITSTATUS(Status) : -1;
        Run.Started = !(Run.Exited && Run.Status == 127);
        Run.Out = ReadBack(Out);
        Run.Err = ReadBack(Err);
      }
    }
    for (int D : {In, Out, Err}) {
      if (D >= 0) close(D);
    }
  } catch (const std::bad_alloc&) {
    Run.Out.clear();
    Run.Err = "not enough memory for the program's output";
  }
  return Run;
}

std::vector<TTryLine> ProgramLines(const std::string& Program, const TProgramRun& Run,
                                   const TTryReport& Report) {
  std::vector<TTryLine> Lines;
  if (Program.empty()) {
    Lines.push_back({"No compiled program: Generate runnable (Shift+F9), then Make.", {}, 0, {}});
    return Lines;
  }
  if (!Run.Started) {
    Lines.push_back({Program + " could not be started.", {}, 0, {}});
    return Lines;
  }
  const std::string Status = Run.Exited ? "exit " + std::to_string(Run.Status) : "killed";
  Lines.push_back({Program + " -s -t: " + Status + "; " + Verdict(Run, Report), {}, 0, {}});
  const std::string Error = LastLine(Run.Err);
  if (!Error.empty()) Lines.push_back({Error, {}, 0, {}});
  AddLines(Lines, Run.Out);
  return Lines;
}
