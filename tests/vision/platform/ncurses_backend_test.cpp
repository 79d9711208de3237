// The terminal backend on a pseudo-terminal: keys and paste through the line, resize
// storms down to 1x1, a terminal that goes away, and the colourless look.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <random>
#include <string>
#include <thread>

#include "vision/platform/ncurses_backend.h"
#include "vision/platform/screen_buffer.h"
#include "vision/platform/termination.h"
#include "vision/views/keys.h"

namespace {

// A terminal of one known type whose output is read all the time by a thread of its own, as
// an emulator reads it: a frame larger than the terminal's buffer (a screen of 200x60 on a
// type without a repeat code) never blocks the backend's write.
class PseudoTerminal {
 public:
  // The order matters: the slave side can be opened only after grantpt and unlockpt, and the
  // reader thread starts last because it uses Master at once. TERM is set here so that a backend
  // built afterwards finds a known type.
  PseudoTerminal() {
    setenv("TERM", "xterm-256color", 1);
    Master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(Master);
    unlockpt(Master);
    Slave = open(ptsname(Master), O_RDWR | O_NOCTTY);
    // Without O_NONBLOCK the reader would hang in read once the output is drained and never look
    // at Stopped again. It also makes a write to a full line return, so that Type can wait and
    // retry.
    fcntl(Master, F_SETFL, fcntl(Master, F_GETFL) | O_NONBLOCK);
    SetSize(80, 25);
    Reader = std::thread([this] { ReadUntilStopped(); });
  }
  // The reader has to be joined before its std::thread member is destroyed, since destroying a
  // joinable thread terminates the process.
  ~PseudoTerminal() {
    CloseMaster();
    if (Slave >= 0) close(Slave);
  }
  // The slave is opened with O_NOCTTY and is not this process's controlling terminal, so the new
  // size brings no SIGWINCH by itself. Tests raise the signal after calling this.
  void SetSize(int cols, int rows) {
    winsize ws{};
    ws.ws_col = static_cast<unsigned short>(cols);
    ws.ws_row = static_cast<unsigned short>(rows);
    ioctl(Slave, TIOCSWINSZ, &ws);
  }
  // Returns only when every byte is written, going on after partial writes and sleeping 1 ms when
  // the line is full. Input larger than the line can hold therefore needs someone reading the
  // slave at the same time.
  void Type(std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = write(Master, bytes.data() + done, bytes.size() - done);
      if (n > 0) done += static_cast<size_t>(n);
      else usleep(1000);
    }
  }
  // Stops and joins the reader before closing, so that the thread never polls a closed or reused
  // descriptor. A test may call it early to make the terminal go away. The destructor's second
  // call then does nothing, because the thread is no longer joinable and Master is -1.
  void CloseMaster() {
    Stopped = true;
    if (Reader.joinable()) Reader.join();
    if (Master >= 0) close(Master);
    Master = -1;
  }
  int SlaveFd() const { return Slave; }

 private:
  // Reads and discards what the backend writes.
  void ReadUntilStopped() {
    char buffer[8192];
    while (!Stopped) {
      // The 20 ms timeout bounds how long a silent terminal can delay the reader's look at
      // Stopped.
      pollfd p{Master, POLLIN, 0};
      if (poll(&p, 1, 20) > 0)
        while (read(Master, buffer, sizeof buffer) > 0) {
        }
    }
  }
  int Master = -1;
  int Slave = -1;
  // Set by the test's thread and read by the reader's, hence atomic.
  std::atomic<bool> Stopped{false};
  std::thread Reader;
};

// Waits for an event of one kind and drops the others on the way. After the given number of tries
// it returns a default TEvent, so a timeout shows up as a failed comparison in the caller instead
// of a hang.
TEvent NextEvent(NcursesBackend& backend, uint16_t what, int tries = 50) {
  for (int i = 0; i < tries; ++i) {
    TEvent e = backend.GetEvent(100);
    if (e.What == what) return e;
  }
  return TEvent{};
}

TEST(NcursesBackend, KeysArriveThroughTheTerminal) {
  PseudoTerminal pty;
  NcursesBackend backend(pty.SlaveFd(), pty.SlaveFd());
  ASSERT_TRUE(backend.Valid());
  // Three keys in one write. In the first the parameter 2 means Shift, so Up arrives with kbShift.
  // The last Esc has nothing after it and could still begin a sequence, so only time can settle
  // it.
  pty.Type("\x1B[1;2A" "q\x1B");
  TEvent e = NextEvent(backend, evKeyDown);
  EXPECT_EQ(e.KeyCode, kbUp);
  EXPECT_EQ(e.KeyShift, kbShift);
  e = NextEvent(backend, evKeyDown);
  EXPECT_EQ(e.CharCode, 'q');
  e = NextEvent(backend, evKeyDown);  // the lone Esc, once the delay has passed
  EXPECT_EQ(e.KeyCode, kbEsc);
}

TEST(NcursesBackend, LargePasteArrivesWhole) {
  PseudoTerminal pty;
  NcursesBackend backend(pty.SlaveFd(), pty.SlaveFd());
  ASSERT_TRUE(backend.Valid());
  const std::string text(65520, 'p');
  // The paste is larger than the line can hold, so it is typed from a second thread while this one
  // reads. Typed from this thread, it would wait for a reader that never gets to run.
  std::thread writer([&] { pty.Type("\x1B[200~" + text + "\x1B[201~"); });
  const TEvent e = NextEvent(backend, evPaste, 100);
  // Join before the ASSERT: a failed ASSERT returns from the test, and a writer still joinable at
  // that point would terminate the process.
  writer.join();
  ASSERT_EQ(e.What, evPaste);
  EXPECT_EQ(*static_cast<const std::string*>(e.InfoPtr), text);
}

TEST(NcursesBackend, ResizeStormEndsAtTheRightSize) {
  PseudoTerminal pty;
  NcursesBackend backend(pty.SlaveFd(), pty.SlaveFd());
  ASSERT_TRUE(backend.Valid());
  // The fixed seed repeats the same sizes in each run, so the "resize N" of a failure can be found
  // again.
  std::mt19937 random(7);
  std::uniform_int_distribution<int> cols(1, 200), rows(1, 60);
  TScreenBuffer screen(80, 25);
  for (int i = 0; i < 300; ++i) {
    // Every fiftieth round (0, 50, ... 250) forces 1x1, a size the random choice would hardly ever
    // give.
    const int w = i % 50 == 0 ? 1 : cols(random);
    const int h = i % 50 == 0 ? 1 : rows(random);
    pty.SetSize(w, h);
    // raise returns only after a handler in this thread has run, so the signal has been taken
    // before NextEvent asks for the event.
    raise(SIGWINCH);
    const TEvent e = NextEvent(backend, evResize);
    ASSERT_EQ(e.Where, (TPoint{w, h})) << "resize " << i;
    screen.Resize(w, h);
    screen.Fill(TCell{'x', 0x1E});
    // The caret goes to the last cell, the one most likely to fall outside after a shrink. At 1x1
    // that is {0, 0}.
    screen.CaretPos = {w - 1, h - 1};
    screen.CaretShape = TCaretShape::Underline;
    backend.Flush(screen);
    }
  pty.SetSize(80, 25);
  raise(SIGWINCH);
  EXPECT_EQ(NextEvent(backend, evResize).Where, (TPoint{80, 25}));
  EXPECT_EQ(backend.Size(), (TPoint{80, 25}));
}

TEST(NcursesBackend, ATerminalThatGoesAwayRequestsTermination) {
  PseudoTerminal pty;
  NcursesBackend backend(pty.SlaveFd(), pty.SlaveFd());
  ASSERT_TRUE(backend.Valid());
  // The request is a flag for the whole process. It is cleared first so that an old one cannot
  // pass the test, and again at the end so that it does not leak into later tests.
  ClearTerminationRequest();
  pty.CloseMaster();
  for (int i = 0; i < 20 && !TerminationRequested(); ++i) backend.GetEvent(50);
  EXPECT_TRUE(TerminationRequested());
  ClearTerminationRequest();
}

TEST(NcursesBackend, AnUnknownTerminalTypeFallsBackToACommonOne) {
  PseudoTerminal pty;
  // Copied into a string because the setenv below may invalidate the pointer getenv returned. It
  // is not null here, since the PseudoTerminal constructor has just set TERM.
  const std::string saved = getenv("TERM");
  setenv("TERM", "no-such-terminal", 1);
  {
    // The inner scope destroys the backend while the unknown type is still set, before TERM is
    // restored.
    NcursesBackend backend(pty.SlaveFd(), pty.SlaveFd());
    EXPECT_TRUE(backend.Valid());
    }
  setenv("TERM", saved.c_str(), 1);
}

TEST(NcursesBackend, NoTerminalIsNotValid) {
  // /dev/null opens for reading and writing but is not a terminal, so the descriptor is good and
  // only the terminal check can fail.
  const int fd = open("/dev/null", O_RDWR);
  NcursesBackend backend(fd, fd);
  EXPECT_FALSE(backend.Valid());
  close(fd);
}

TEST(NcursesBackend, ColourlessLook) {
  struct Case {
    uint8_t Attr;
    uint8_t Look;
  } const cases[] = {
      {0x1F, mlBold},     // bright white on blue: window text
      {0x17, mlPlain},    // light gray on blue
      {0x70, mlReverse},  // black on light gray: menu bar, status line
      {0x2F, mlBold},     // bright white on green
      {0x07, mlPlain},
      {0x0F, mlBold},
      {0x30, mlReverse},  // black on cyan
  };
  // The high digit of an attribute is the background and the low digit the text colour. In these
  // cases a bright text colour (F) gives bold, black text (0) gives reverse, and light gray text
  // (7) stays plain.
  for (const auto& c : cases)
    EXPECT_EQ(MonoLook(c.Attr), c.Look) << "attribute " << int(c.Attr);
}

// What the colours tell apart must stay apart without them.
TEST(NcursesBackend, ColourlessLookKeepsStatesApart) {
  struct Case {
    uint8_t A, B;
    const char* What;
  } const cases[] = {
      {0x70, 0x20, "menu entry and chosen entry"},
      {0x70, 0x74, "menu entry and its hot letter"},
      {0x20, 0x24, "chosen entry and its hot letter"},
      {0x30, 0x2F, "list item and focused item"},
      {0x30, 0x3E, "list item and selected item"},
      {0x30, 0x3F, "cluster item and focused item"},
      {0x1E, 0x71, "editor text and selection"},
      {0x17, 0x1F, "passive and active frame"},
      {0x20, 0x2F, "button and focused button"},
      {0x7F, 0x20, "dialog and button"},
      {0x70, 0x7E, "label and its hot letter"},
  };
  // Only the difference counts here, not which look each side gets. For example 0x17 is plain and
  // 0x1F bold, so the active frame still stands out.
  for (const auto& c : cases) EXPECT_NE(MonoLook(c.A), MonoLook(c.B)) << c.What;
  // Digit 8 is dark gray: it has the intensity bit, like F, but must not turn bold, or shadows
  // would stand out.
  EXPECT_EQ(MonoLook(0x08), mlPlain) << "shadow";
}

TEST(NcursesBackend, EscapeDelayFromTheEnvironment) {
  const struct {
    const char* Value;
    int Delay;
  } cases[] = {{nullptr, 30}, {"10", 10}, {"0", 0}, {"1000", 1000}, {"5000", 30},
               {"-3", 30},    {"ab", 30}, {"", 30}};
  // Values from 0 to 1000 are taken as they are. One too large, a negative one, text, an empty
  // value and an unset variable all give 30. A null Value stands for unset, which is a different
  // case from the empty string.
  for (const auto& c : cases) {
    if (c.Value) setenv("ESCDELAY", c.Value, 1);
    else unsetenv("ESCDELAY");
    EXPECT_EQ(EscapeDelayMs(), c.Delay) << (c.Value ? c.Value : "(unset)");
  }
  // The last case leaves an empty value behind, so the variable is removed for the tests that
  // follow.
  unsetenv("ESCDELAY");
}

}  // namespace
