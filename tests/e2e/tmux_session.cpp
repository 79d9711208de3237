// Drives tmux through its command line; every call waits for tmux to answer.
#include "tmux_session.h"

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Single quotes keep the shell from expanding anything inside. A quote in Word closes the string,
// adds an escaped quote and opens it again: it's becomes 'it'\''s'.
std::string Quote(const std::string& Word) {
  std::string Out = "'";
  for (char C : Word) Out += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Out + "'";
}

// Reads until the command closes its output, then pclose waits for it to end. The exit status is
// dropped, and a failed popen gives an empty string.
std::string Output(const std::string& Line) {
  std::string Text;
  if (FILE* Pipe = ::popen(Line.c_str(), "r")) {
    char Buffer[4096];
    size_t Got;
    while ((Got = std::fread(Buffer, 1, sizeof Buffer, Pipe)) > 0) Text.append(Buffer, Got);
    ::pclose(Pipe);
  }
  return Text;
}

// A socket name no other server has: the process id tells apart the tests running at the same
// time, the clock a server left behind by an earlier process of the same id.
std::string UniqueServerName() {
  const auto Now = std::chrono::steady_clock::now().time_since_epoch();
  return "veldor-e2e-" + std::to_string(::getpid()) + "-" +
         std::to_string(std::chrono::duration_cast<std::chrono::nanoseconds>(Now).count());
}

}  // namespace

TTmuxSession::TTmuxSession(const std::string& Command, const std::string& Dir, int Width, int Height)
    : Server(UniqueServerName()) {
  // With /dev/null as its configuration, the server takes no settings from the user's own tmux
  // files.
  Run("-f /dev/null new-session -d -s main -x " + std::to_string(Width) + " -y " + std::to_string(Height) +
      " -c " + Quote(Dir) + " -e TERM=xterm-256color " + Quote(Command));
  // Asked while the server runs: after kill-server in the destructor nothing could answer.
  Socket = Format("#{socket_path}");
}

// The pane's programs are killed outright first: the hang-up of kill-server would have the
// workbench keep its unsaved texts, and with the test's directory going at the same time the
// copies would land in $HOME, one more with every run. The server leaves its socket behind:
// removed too, or every session would add one.
TTmuxSession::~TTmuxSession() {
  const int Pane = std::atoi(Format("#{pane_pid}").c_str());
  if (Pane > 1) ::kill(-Pane, SIGKILL);
  Run("kill-server");
  if (Socket.find(Server) != std::string::npos) ::unlink(Socket.c_str());
}

bool TTmuxSession::Available() { return std::system("tmux -V > /dev/null 2>&1") == 0; }

std::string TTmuxSession::Run(const std::string& Arguments) {
  return Output("tmux -L " + Quote(Server) + " " + Arguments + " 2>&1");
}

void TTmuxSession::Keys(const std::string& KeyNames) { Run("send-keys -t main " + KeyNames); }

// With -l tmux looks up no key names, so "Enter" is typed as five letters.
void TTmuxSession::Type(const std::string& Text) { Run("send-keys -t main -l " + Quote(Text)); }

std::string TTmuxSession::Screen() { return Run("capture-pane -t main -p"); }

std::string TTmuxSession::Format(const std::string& Text) {
  std::string Shown = Run("display-message -p -t main " + Quote(Text));
  while (!Shown.empty() && Shown.back() == '\n') Shown.pop_back();
  return Shown;
}

void TTmuxSession::Resize(int Width, int Height) {
  Run("resize-window -t main -x " + std::to_string(Width) + " -y " + std::to_string(Height));
}

template <class TWanted>
bool TTmuxSession::Poll(TWanted Wanted, int TimeoutMs) {
  // Waited adds up only the sleeps, not the time tmux takes to answer, so the default 10000 means
  // up to 200 looks and somewhat more than ten seconds.
  for (int Waited = 0; Waited < TimeoutMs; Waited += 50) {
    if (Wanted(Screen())) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return false;
}

bool TTmuxSession::WaitFor(const std::string& Text, int TimeoutMs) {
  return Poll([&](const std::string& Shown) { return Shown.find(Text) != std::string::npos; }, TimeoutMs);
}

bool TTmuxSession::WaitUntilGone(const std::string& Text, int TimeoutMs) {
  return Poll([&](const std::string& Shown) { return Shown.find(Text) == std::string::npos; }, TimeoutMs);
}

bool TTmuxSession::WaitForScreen(const std::string& Expected, int TimeoutMs) {
  return Poll([&](const std::string& Shown) { return Shown == Expected; }, TimeoutMs);
}

std::string TTmuxSession::SteadyScreen(int TimeoutMs) {
  std::string Last;
  int Same = 0;
  Poll([&](const std::string& Shown) {
    // Counts repeats, not screens: seven equal screens in a row take Same from 0 to 6, and any
    // change starts again at 0. On a timeout the last screen read is returned, steady or not.
    Same = Shown == Last ? Same + 1 : 0;
    Last = Shown;
    return Same == SteadyPolls;
  }, TimeoutMs);
  return Last;
}
