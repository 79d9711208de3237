// TProgram: the application group that owns the screen, the desktop, the menu
// bar and the status line, runs the event loop on a backend, and vets the views
// put on the desktop.
#pragma once

#include <cstdint>
#include <memory>

#include "vision/app/timer_queue.h"
#include "vision/platform/screen_buffer.h"
#include "vision/views/group.h"

class Backend;
class TDeskTop;
class TDialog;
class TMenuBar;
class TStatusLine;

// Palette choices for the whole application.
inline constexpr int apColor = 0;
inline constexpr int apBlackWhite = 1;
inline constexpr int apMonochrome = 2;

// Screen-mode bits: smFont8x8 asks for 50 lines in place of 25.
inline constexpr uint16_t smBW80 = 0x0002;
inline constexpr uint16_t smCO80 = 0x0003;
inline constexpr uint16_t smMono = 0x0007;
inline constexpr uint16_t smFont8x8 = 0x0100;

class TProgram : public TGroup {
 public:
  // Takes the backend for the program's lifetime; the screen is its size.
  explicit TProgram(std::unique_ptr<Backend> backend);
  ~TProgram() override;

  // Makes the desktop, status line and menu bar through the Init... functions.
  // C++ runs no override from a base constructor, so the most derived
  // constructor calls this; Run calls it when nobody has. Runs once.
  void InitViews();
  virtual TDeskTop* InitDeskTop(const TRect& bounds);
  virtual TMenuBar* InitMenuBar(const TRect& bounds);
  virtual TStatusLine* InitStatusLine(const TRect& bounds);

  // The next event: a pending one, else the backend's after Idle and a screen
  // flush. Keys, and clicks on the status line, reach the status line first.
  void GetEvent(TEvent& event) override;
  void PutEvent(TEvent& event) override;
  // Alt+1..Alt+9 select the window of that number; cmQuit ends Run.
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  // Runs before the program waits for input: status line, command-set broadcast.
  virtual void Idle();
  // A one-shot timer: once delayMs have passed, the step before Idle broadcasts
  // cmTimerExpired, the id as InfoPtr (TimerOf reads it), to every view.
  TTimerId SetTimer(uint32_t delayMs);
  void KillTimer(TTimerId id);
  // The event loop, until cmQuit and every view agrees to close.
  virtual void Run();
  // Called when an event handler ran out of memory; the loop carries on.
  virtual void OutOfMemory();

  // Puts a window on the desktop; a view that is not valid is disposed of
  // without a message and nullptr comes back.
  TView* InsertWindow(TView* window);
  // Runs a dialog modally on the desktop with data in and, unless cancelled,
  // out; disposes of it and returns the command that ended it (cmCancel when
  // the dialog was not valid).
  uint16_t ExecuteDialog(TDialog* dialog, void* data);
  // The view when it is valid; otherwise disposes of it and returns nullptr.
  TView* ValidView(TView* view);

  // Asks the backend for 50 rows (smFont8x8) or 25, then follows its size. A mode left
  // before comes back with the rows it had then: toggled twice, the screen is as it was.
  void SetScreenMode(uint16_t mode);
  uint16_t ScreenMode() const { return screenMode_; }
  // Fits the application, desktop and windows to the backend's size and redraws.
  void ResizeToScreen();

  Backend& Screen() { return *backend_; }
  int AppPalette = apColor;  // which application palette GetPalette returns

 protected:
  // Sends the screen's changed cells and the caret to the backend.
  void FlushScreen();

 private:
  void PlaceStandardViews();
  void RouteToStatusLine(TEvent& event);
  void TerminateNow();
  void FireTimers();
  int WaitMs();

  std::unique_ptr<Backend> backend_;
  TScreenBuffer screen_;
  TEvent pending_;
  TTimerQueue timers_;
  uint16_t screenMode_;
  int modeRows_[2] = {0, 0};  // rows last left in the normal and the tall mode; 0: none yet
  bool viewsMade_ = false;
};

// The timer of a cmTimerExpired broadcast.
inline TTimerId TimerOf(const TEvent& event) {
  return static_cast<TTimerId>(reinterpret_cast<uintptr_t>(event.InfoPtr));
}

extern TProgram* Application;
extern TDeskTop* DeskTop;
extern TMenuBar* MenuBar;
extern TStatusLine* StatusLine;
