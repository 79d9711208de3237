// NcursesBackend: the real terminal. Output goes through ncursesw cell by cell (so only
// what changed is written); input is read from the terminal and decoded by
// TTerminalInput. The only file of the project that includes curses is its .cpp.
#pragma once

#include <cstdint>
#include <memory>

#include "vision/platform/backend.h"

class NcursesBackend : public Backend {
 public:
  // Takes the terminal on inFd/outFd. When they are no terminal, Valid() is false.
  explicit NcursesBackend(int inFd = 0, int outFd = 1);
  ~NcursesBackend() override;

  bool Valid() const;

  TPoint Size() const override;
  void Flush(TScreenBuffer& screen) override;
  TEvent GetEvent(int timeoutMs) override;
  void Suspend() override;
  void Resume() override;
  void RequestRows(int rows) override;
  void SetClipboard(std::string_view cp437) override;

  struct TState;

 private:
  std::unique_ptr<TState> State;
};

// How long a lone Esc waits for a following byte: $ESCDELAY in milliseconds when set
// (0 to 1000), else a short default.
int EscapeDelayMs();
// The attribute as the terminal shows it without colour ($NO_COLOR): plain, bold,
// reverse or both; bits of TMonoLook.
enum TMonoLook : uint8_t { mlPlain = 0, mlBold = 1, mlReverse = 2 };
uint8_t MonoLook(uint8_t attr);
