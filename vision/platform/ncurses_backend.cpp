// The terminal backend: ncursesw for output, raw reads + TTerminalInput for input,
// SIGWINCH for resizes, Ctrl+Z for job control, and the terminal restored on every way
// out (normal exit, an ending signal through the emergency actions, a crash through the
// crash reset).
#include "vision/platform/ncurses_backend.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <string>
#include <vector>

#include <ncursesw/curses.h>
#include <ncursesw/term.h>

#include "vision/platform/code_page_437.h"
#include "vision/platform/terminal_input.h"
#include "vision/platform/termination.h"
#include "vision/platform/write_all.h"

namespace {

constexpr const char* EnableModes = "\x1B[?1000h\x1B[?1002h\x1B[?1006h\x1B[?2004h";
constexpr const char* DisableModes = "\x1B[?2004l\x1B[?1006l\x1B[?1002l\x1B[?1000l";
constexpr uint64_t AutoRepeatFirstMs = 400;
constexpr uint64_t AutoRepeatNextMs = 50;
constexpr int DefaultEscDelayMs = 30;  // how long a lone Esc waits for the rest of a sequence

uint64_t NowMs() {
  using namespace std::chrono;
  return static_cast<uint64_t>(
      duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// DOS colour numbers (blue = 1, red = 4) to curses' (red = 1, blue = 4).
short CursesColor(int dos) {
  static constexpr short map[8] = {COLOR_BLACK, COLOR_BLUE,    COLOR_GREEN, COLOR_CYAN,
                                   COLOR_RED,   COLOR_MAGENTA, COLOR_YELLOW, COLOR_WHITE};
  return static_cast<short>(map[dos & 7] + ((dos & 8) ? 8 : 0));
}

std::string Base64(std::string_view bytes) {
  static constexpr char digits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  for (size_t i = 0; i < bytes.size(); i += 3) {
    uint32_t n = static_cast<uint8_t>(bytes[i]) << 16;
    if (i + 1 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 1]) << 8;
    if (i + 2 < bytes.size()) n |= static_cast<uint8_t>(bytes[i + 2]);
    out += digits[(n >> 18) & 63];
    out += digits[(n >> 12) & 63];
    out += i + 1 < bytes.size() ? digits[(n >> 6) & 63] : '=';
    out += i + 2 < bytes.size() ? digits[n & 63] : '=';
  }
  return out;
}

// Wide output needs a UTF-8 locale; C.UTF-8 stands in when the user's is not one.
void ChooseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset && std::strcmp(codeset, "UTF-8") == 0) return;
  if (!std::setlocale(LC_CTYPE, "C.UTF-8")) std::setlocale(LC_CTYPE, "en_US.UTF-8");
}

// Whether the terminal database holds an entry for the type, looked up where curses
// looks: $TERMINFO, ~/.terminfo, $TERMINFO_DIRS, then the system folders. Asking curses
// itself about an unknown type would leave its half-made screen behind.
bool TerminfoKnows(const std::string& type) {
  if (type.empty() || type.find('/') != std::string::npos) return false;
  std::vector<std::string> dirs;
  if (const char* dir = std::getenv("TERMINFO")) dirs.emplace_back(dir);
  if (const char* home = std::getenv("HOME")) dirs.push_back(std::string(home) + "/.terminfo");
  if (const char* list = std::getenv("TERMINFO_DIRS")) {
    std::string rest = list;
    for (size_t colon; (colon = rest.find(':')) != std::string::npos; rest.erase(0, colon + 1))
      dirs.push_back(rest.substr(0, colon));
    dirs.push_back(rest);
  }
  for (const char* dir : {"/etc/terminfo", "/lib/terminfo", "/usr/share/terminfo", "/usr/lib/terminfo"})
    dirs.emplace_back(dir);
  char hex[3];
  std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned char>(type[0]));
  for (const std::string& dir : dirs) {
    if (dir.empty()) continue;
    for (const std::string& sub : {std::string(1, type[0]), std::string(hex)})
      if (access((dir + "/" + sub + "/" + type).c_str(), R_OK) == 0) return true;
  }
  return false;
}

// The terminal named by $TERM; when the terminal database does not know it, a common
// type that nearly every emulator understands, rather than no screen at all.
SCREEN* OpenTerminal(FILE* out, FILE* in) {
  const char* term = std::getenv("TERM");
  if (term && TerminfoKnows(term)) return newterm(nullptr, out, in);
  for (const char* type : {"xterm-256color", "xterm", "vt100"})
    if (TerminfoKnows(type)) return newterm(type, out, in);
  return newterm(nullptr, out, in);
}

// ---- what the signal handlers may touch: plain data only
int WinchPipe[2] = {-1, -1};
int CrashOutFd = -1;
int CrashInFd = -1;
struct termios CrashTermios;
bool CrashTermiosSaved = false;
char CrashReset[256];
size_t CrashResetLength = 0;

void OnWinch(int) {
  const int saved = errno;
  if (WinchPipe[1] >= 0) {
    const char byte = 1;
    [[maybe_unused]] ssize_t n = ::write(WinchPipe[1], &byte, 1);
  }
  errno = saved;
}

// The crash step that gives the terminal back: modes off, the main screen, the saved
// line settings. Async-signal-safe: plain data, write and tcsetattr.
void ResetAfterCrash() noexcept {
  if (CrashOutFd >= 0) WriteAll(CrashOutFd, std::string_view(CrashReset, CrashResetLength));
  if (CrashTermiosSaved) tcsetattr(CrashInFd, TCSANOW, &CrashTermios);
}

}  // namespace

struct NcursesBackend::TState {
  int InFd = 0;
  int OutFd = 1;
  FILE* InFile = nullptr;
  FILE* OutFile = nullptr;
  SCREEN* Screen = nullptr;
  struct termios Saved {};
  bool HaveSaved = false;
  bool Active = false;      // the screen is ours (not suspended or ended)
  bool Gone = false;        // the terminal went away
  bool Ended = false;       // End has given the terminal back for good
  bool Color = true;
  bool SixteenColors = false;
  std::vector<bool> PairReady;
  int Width = 80;
  int Height = 25;
  std::vector<TCell> Shown;  // what the terminal shows; cleared to force a full redraw
  TTerminalInput Input;
  uint64_t LastInputMs = 0;
  uint64_t NextAutoMs = 0;
  int EscDelay = DefaultEscDelayMs;
  int EmergencyId = -1;
  std::string ResetText;    // what puts the terminal back after a crash

  void QuerySize();
  short Pair(uint8_t attr);
  void PutCell(int x, int y, TCell cell);
  void EnterModes();
  void LeaveModes();
  void LeaveScreen();
  void End();
  void InstallSignals();
  void RemoveSignals();
  TEvent ReadEvents(int timeoutMs);
  void StopForJobControl();
};

int EscapeDelayMs() {
  if (const char* text = std::getenv("ESCDELAY")) {
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    if (end != text && *end == '\0' && value >= 0 && value <= 1000) return static_cast<int>(value);
  }
  return DefaultEscDelayMs;
}

// Light backgrounds (cyan, brown, light gray and the bright ones) become reverse video, so
// that the gray bar and its green chosen entry, or a cyan list and its green focused item,
// still differ. Bright text and red, the hot letters' colour on gray and green, become
// bold; dark gray, the disabled and shadowed colour, never does.
uint8_t MonoLook(uint8_t attr) {
  static constexpr uint8_t light[16] = {0, 1, 4, 5, 2, 3, 5, 7, 3, 4, 8, 9, 6, 7, 10, 11};
  const uint8_t fg = attr & 0x0F;
  const uint8_t bg = (attr >> 4) & 0x0F;
  uint8_t look = mlPlain;
  if (light[bg] >= light[3]) look |= mlReverse;
  if (((fg & 8) && fg != 8) || (fg & 7) == 4) look |= mlBold;
  return look;
}

// ---------------------------------------------------------------- set-up

NcursesBackend::NcursesBackend(int inFd, int outFd) : State(std::make_unique<TState>()) {
  TState& s = *State;
  s.InFd = inFd;
  s.OutFd = outFd;
  if (!isatty(inFd) || !isatty(outFd)) return;
  s.HaveSaved = tcgetattr(inFd, &s.Saved) == 0;
  ChooseUtf8Locale();
  s.OutFile = fdopen(dup(outFd), "w");
  s.InFile = fdopen(dup(inFd), "r");
  if (!s.OutFile || !s.InFile) return;
  s.Screen = OpenTerminal(s.OutFile, s.InFile);
  if (!s.Screen) return;
  set_term(s.Screen);
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);
  s.EscDelay = EscapeDelayMs();

  const char* noColor = std::getenv("NO_COLOR");
  s.Color = has_colors() && !(noColor && *noColor);
  if (s.Color) {
    start_color();
    s.SixteenColors = COLORS >= 16 && COLOR_PAIRS > 256;
    s.PairReady.assign(257, false);
  }
  if (const char* rmcup = tigetstr(const_cast<char*>("rmcup"));
      rmcup && rmcup != reinterpret_cast<char*>(-1))
    s.ResetText = rmcup;
  s.ResetText = std::string(DisableModes) + "\x1B[0m\x1B[?25h" + s.ResetText + "\r\n";

  s.QuerySize();
  s.Active = true;
  s.EnterModes();
  s.InstallSignals();
  InstallTerminationHandlers();
  s.EmergencyId = AddEmergencyAction([this] { State->End(); });
}

NcursesBackend::~NcursesBackend() {
  State->End();
  if (State->EmergencyId >= 0) RemoveEmergencyAction(State->EmergencyId);
  if (State->Screen) delscreen(State->Screen);
  if (State->OutFile) std::fclose(State->OutFile);
  if (State->InFile) std::fclose(State->InFile);
}

bool NcursesBackend::Valid() const { return State->Screen != nullptr; }

void NcursesBackend::TState::QuerySize() {
  struct winsize ws {};
  if (ioctl(OutFd, TIOCGWINSZ, &ws) == 0 && ws.ws_col > 0 && ws.ws_row > 0) {
    Width = ws.ws_col;
    Height = ws.ws_row;
  } else {
    Width = COLS > 0 ? COLS : 80;
    Height = LINES > 0 ? LINES : 25;
  }
  if (Screen) resize_term(Height, Width);
  Shown.clear();
}

void NcursesBackend::TState::EnterModes() {
  std::fflush(OutFile);
  WriteAll(OutFd, EnableModes);
}

void NcursesBackend::TState::LeaveModes() {
  std::fflush(OutFile);
  WriteAll(OutFd, DisableModes);
}

// Gives the terminal back: mouse and paste modes off, curses ended, the output flushed.
void NcursesBackend::TState::LeaveScreen() {
  LeaveModes();
  endwin();
  std::fflush(OutFile);
}

void NcursesBackend::TState::End() {
  if (!Screen || Ended) return;
  Ended = true;
  if (Active) {
    Active = false;
    LeaveScreen();
  }
  RemoveSignals();
}

void NcursesBackend::TState::InstallSignals() {
  if (WinchPipe[0] < 0 && pipe(WinchPipe) == 0) {
    for (int fd : WinchPipe) {
      fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
      fcntl(fd, F_SETFD, FD_CLOEXEC);
    }
  }
  struct sigaction sa {};
  sa.sa_handler = OnWinch;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = SA_RESTART;
  sigaction(SIGWINCH, &sa, nullptr);
  signal(SIGTSTP, SIG_DFL);  // Ctrl+Z arrives as a key and is handled here

  const size_t length = std::min(ResetText.size(), sizeof CrashReset);
  std::memcpy(CrashReset, ResetText.data(), length);
  CrashResetLength = length;
  CrashOutFd = OutFd;
  CrashInFd = InFd;
  CrashTermios = Saved;
  CrashTermiosSaved = HaveSaved;
  SetCrashReset(ResetAfterCrash);
}

void NcursesBackend::TState::RemoveSignals() {
  signal(SIGWINCH, SIG_DFL);
  SetCrashReset(nullptr);
  CrashOutFd = -1;
  CrashTermiosSaved = false;
}

// ---------------------------------------------------------------- output

TPoint NcursesBackend::Size() const { return {State->Width, State->Height}; }

short NcursesBackend::TState::Pair(uint8_t attr) {
  const int fg = attr & 0x0F;
  const int bg = (attr >> 4) & (SixteenColors ? 0x0F : 0x07);
  const int fgIndex = SixteenColors ? fg : (fg & 7);
  const int number = 1 + fgIndex + bg * (SixteenColors ? 16 : 8);
  if (number >= static_cast<int>(PairReady.size())) return 0;
  if (!PairReady[number]) {
    init_pair(static_cast<short>(number), CursesColor(fgIndex), CursesColor(bg));
    PairReady[number] = true;
  }
  return static_cast<short>(number);
}

void NcursesBackend::TState::PutCell(int x, int y, TCell cell) {
  wchar_t glyph[2] = {static_cast<wchar_t>(Cp437ToUnicode(cell.Char)), 0};
  if (glyph[0] == 0) glyph[0] = L' ';
  attr_t attrs = A_NORMAL;
  short pair = 0;
  if (Color) {
    pair = Pair(cell.Attr);
    if (!SixteenColors && (cell.Attr & 0x08)) attrs |= A_BOLD;
  } else {
    const uint8_t look = MonoLook(cell.Attr);
    if (look & mlBold) attrs |= A_BOLD;
    if (look & mlReverse) attrs |= A_REVERSE;
  }
  cchar_t cc;
  setcchar(&cc, glyph, attrs, pair, nullptr);
  mvadd_wch(y, x, &cc);
}

void NcursesBackend::Flush(TScreenBuffer& screen) {
  TState& s = *State;
  if (!s.Active) return;
  const int width = std::min(screen.Width(), s.Width);
  const int height = std::min(screen.Height(), s.Height);
  const bool full = s.Shown.size() != static_cast<size_t>(s.Width * s.Height);
  if (full) {
    s.Shown.assign(static_cast<size_t>(s.Width * s.Height), TCell{0, 0xFF});
    clearok(curscr, TRUE);
  }
  for (int y = 0; y < height; ++y) {
    if (!full && !screen.RowDirty(y)) continue;
    for (int x = 0; x < width; ++x) {
      const TCell cell = screen.At(x, y);
      TCell& shown = s.Shown[static_cast<size_t>(y * s.Width + x)];
      if (cell == shown) continue;
      shown = cell;
      s.PutCell(x, y, cell);
    }
  }
  screen.ClearDirty();
  const TPoint caret = screen.CaretPos;
  const bool visible = screen.CaretShape != TCaretShape::Hidden && caret.X >= 0 &&
                       caret.Y >= 0 && caret.X < width && caret.Y < height;
  if (visible) {
    move(caret.Y, caret.X);
    curs_set(screen.CaretShape == TCaretShape::Block ? 2 : 1);
  } else {
    curs_set(0);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

// ---------------------------------------------------------------- input

TEvent NcursesBackend::GetEvent(int timeoutMs) { return State->ReadEvents(timeoutMs); }

TEvent NcursesBackend::TState::ReadEvents(int timeoutMs) {
  const uint64_t start = NowMs();
  const uint64_t deadline = timeoutMs < 0 ? UINT64_MAX : start + static_cast<uint64_t>(timeoutMs);
  for (;;) {
    TEvent event;
    if (Input.Next(event)) {
      if (event.What == evKeyDown && event.KeyCode == kbCtrlZ) {
        StopForJobControl();
        return MakeResizeEvent({Width, Height});
      }
      if (event.What == evMouseDown) NextAutoMs = NowMs() + AutoRepeatFirstMs;
      return event;
    }
    const uint64_t now = NowMs();
    uint64_t wake = deadline;
    if (Input.WaitingForMore()) wake = std::min(wake, LastInputMs + static_cast<uint64_t>(EscDelay));
    if (Input.ButtonsHeld()) wake = std::min(wake, NextAutoMs);
    if (now >= wake) {
      if (Input.WaitingForMore() && now >= LastInputMs + static_cast<uint64_t>(EscDelay)) {
        Input.Expire(now);
        continue;
      }
      if (Input.ButtonsHeld() && now >= NextAutoMs) {
        NextAutoMs = now + AutoRepeatNextMs;
        return MakeMouseEvent(evMouseAuto, Input.MousePos(), Input.ButtonsHeld());
      }
      return TEvent{};
    }
    const int waitMs = wake == UINT64_MAX ? -1 : static_cast<int>(std::min<uint64_t>(wake - now, 60000));

    struct pollfd fds[3];
    nfds_t count = 0;
    fds[count++] = {WinchPipe[0], POLLIN, 0};
    fds[count++] = {TerminationFd(), POLLIN, 0};
    if (!Gone) fds[count++] = {InFd, POLLIN, 0};
    const int ready = poll(fds, count, waitMs);
    if (ready < 0) {
      if (errno == EINTR) continue;
      return TEvent{};
    }
    if (ready == 0) continue;
    if (fds[0].revents & POLLIN) {
      char drain[64];
      while (::read(WinchPipe[0], drain, sizeof drain) > 0) {
      }
      QuerySize();
      return MakeResizeEvent({Width, Height});
    }
    if (fds[1].revents & POLLIN) return TEvent{};  // the program sees the request
    if (count > 2 && fds[2].revents) {
      char buffer[65536];
      const ssize_t n = ::read(InFd, buffer, sizeof buffer);
      if (n > 0) {
        LastInputMs = NowMs();
        Input.Feed(std::string_view(buffer, static_cast<size_t>(n)), LastInputMs);
      } else if (n == 0 || (errno != EINTR && errno != EAGAIN)) {
        Gone = true;  // the terminal closed: end as on a hang-up
        raise(SIGHUP);
        return TEvent{};
      }
    }
  }
}

void NcursesBackend::TState::StopForJobControl() {
  LeaveScreen();
  kill(getpid(), SIGTSTP);
  // Continued: take the terminal back and redraw everything at its present size.
  reset_prog_mode();
  EnterModes();
  QuerySize();
}

// ---------------------------------------------------------------- suspension and extras

void NcursesBackend::Suspend() {
  TState& s = *State;
  if (!s.Active) return;
  s.LeaveScreen();
  s.Active = false;
}

void NcursesBackend::Resume() {
  TState& s = *State;
  if (s.Active || !s.Screen || s.Ended) return;
  reset_prog_mode();
  s.Active = true;
  s.EnterModes();
  s.QuerySize();
}

void NcursesBackend::RequestRows(int rows) {
  TState& s = *State;
  if (!s.Active) return;
  std::fflush(s.OutFile);
  WriteAll(s.OutFd, "\x1B[8;" + std::to_string(rows) + ";" + std::to_string(s.Width) + "t");
}

void NcursesBackend::SetClipboard(std::string_view cp437) {
  TState& s = *State;
  if (!s.Active) return;
  std::fflush(s.OutFile);
  WriteAll(s.OutFd, "\x1B]52;c;" + Base64(Cp437ToUtf8(cp437)) + "\a");
}
