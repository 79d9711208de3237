// What the terminal backend writes: bytes of a full 80x25 frame, bytes of one typed
// character, and the time from taking the terminal to the first frame, measured on a
// pseudo-terminal whose other end counts the bytes.
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <atomic>
#include <memory>
#include <thread>

#include "vision/platform/ncurses_backend.h"
#include "vision/platform/screen_buffer.h"

namespace {

// A pseudo-terminal whose master side is drained and counted by a thread.
class TCountingPty {
 public:
  TCountingPty() {
    setenv("TERM", "xterm-256color", 0);
    Master = posix_openpt(O_RDWR | O_NOCTTY);
    grantpt(Master);
    unlockpt(Master);
    Slave = open(ptsname(Master), O_RDWR | O_NOCTTY);
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    ioctl(Slave, TIOCSWINSZ, &size);
    Reader = std::thread([this] { Drain(); });
  }
  ~TCountingPty() {
    Stop = true;
    Reader.join();
    close(Slave);
    close(Master);
  }
  int SlaveFd() const { return Slave; }
  // Bytes that arrived since the last call, once the terminal has been quiet a moment.
  long Take() {
    long seen = -1;
    while (seen != Count.load()) {
      seen = Count.load();
      usleep(2000);
    }
    const long bytes = seen - Taken;
    Taken = seen;
    return bytes;
  }

 private:
  void Drain() {
    char buffer[4096];
    while (!Stop) {
      pollfd fd{Master, POLLIN, 0};
      if (poll(&fd, 1, 5) <= 0) continue;
      const ssize_t n = read(Master, buffer, sizeof buffer);
      if (n > 0) Count += n;
    }
  }
  int Master = -1;
  int Slave = -1;
  std::atomic<long> Count{0};
  std::atomic<bool> Stop{false};
  long Taken = 0;
  std::thread Reader;
};

// A desktop as the workbench shows it: menu bar, background, a framed window, status line.
void DrawDesktop(TScreenBuffer& screen) {
  const int w = screen.Width();
  const int h = screen.Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) screen.Put(x, y, TCell{0xB1, 0x71});
  for (int x = 0; x < w; ++x) {
    screen.Put(x, 0, TCell{' ', 0x70});
    screen.Put(x, h - 1, TCell{' ', 0x70});
  }
  const char* menu = " \xF0  File  Edit  Generate  Debug  Options  Window";
  for (int x = 0; menu[x]; ++x) screen.Put(x, 0, TCell{static_cast<uint8_t>(menu[x]), 0x70});
  for (int y = 2; y < 20; ++y)
    for (int x = 4; x < 70; ++x) {
      const bool edge = y == 2 || y == 19 || x == 4 || x == 69;
      screen.Put(x, y, TCell{static_cast<uint8_t>(edge ? 0xCD : ' '), 0x1F});
    }
  screen.CaretPos = {5, 3};
  screen.CaretShape = TCaretShape::Underline;
}

void BM_FullFrameBytes(benchmark::State& state) {
  TCountingPty pty;
  NcursesBackend backend(pty.SlaveFd(), pty.SlaveFd());
  TScreenBuffer screen(80, 25);
  pty.Take();
  long bytes = 0;
  for (auto _ : state) {
    DrawDesktop(screen);
    screen.MarkAllDirty();
    backend.Resume();
    backend.Flush(screen);
    state.PauseTiming();
    bytes = pty.Take();
    backend.Suspend();  // the next Resume redraws every cell
    pty.Take();
    state.ResumeTiming();
  }
  state.counters["bytes_per_frame"] = static_cast<double>(bytes);
}
BENCHMARK(BM_FullFrameBytes)->Iterations(20)->Unit(benchmark::kMillisecond);

void BM_TypedCharacterBytes(benchmark::State& state) {
  TCountingPty pty;
  NcursesBackend backend(pty.SlaveFd(), pty.SlaveFd());
  TScreenBuffer screen(80, 25);
  DrawDesktop(screen);
  backend.Flush(screen);
  pty.Take();
  long total = 0;
  int column = 5;
  for (auto _ : state) {
    screen.Put(column, 3, TCell{'a', 0x1E});
    screen.CaretPos = {column + 1, 3};
    backend.Flush(screen);
    state.PauseTiming();
    total += pty.Take();
    column = column >= 60 ? 5 : column + 1;
    state.ResumeTiming();
  }
  state.counters["bytes_per_key"] =
      static_cast<double>(total) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TypedCharacterBytes)->Iterations(50)->Unit(benchmark::kMicrosecond);

void BM_StartToFirstFrame(benchmark::State& state) {
  TCountingPty pty;
  for (auto _ : state) {
    auto backend = std::make_unique<NcursesBackend>(pty.SlaveFd(), pty.SlaveFd());
    TScreenBuffer screen(backend->Size().X, backend->Size().Y);
    DrawDesktop(screen);
    backend->Flush(screen);
    state.PauseTiming();
    backend.reset();
    pty.Take();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_StartToFirstFrame)->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace
