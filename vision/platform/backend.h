// Backend: the seam between the framework and a screen. The program chooses one at
// start-up (the terminal or the memory screen); views never know which they have.
#pragma once

#include <chrono>
#include <cstdint>
#include <string_view>

#include "vision/objects/point.h"
#include "vision/platform/screen_buffer.h"
#include "vision/views/event.h"

class Backend {
 public:
  Backend() = default;
  virtual ~Backend() = default;
  Backend(const Backend&) = delete;
  Backend& operator=(const Backend&) = delete;

  virtual TPoint Size() const = 0;  // columns, rows
  // Presents the rows of the buffer changed since the last flush and the buffer's
  // caret (position and shape), then clears the buffer's dirty marks.
  virtual void Flush(TScreenBuffer& screen) = 0;
  // The next key, mouse, paste or resize event; evNothing after timeoutMs
  // milliseconds without one (a negative timeout waits for ever). A resize event
  // (evResize) carries the new size in Where.
  virtual TEvent GetEvent(int timeoutMs) = 0;
  virtual void Suspend() = 0;  // leaves the screen to a child program
  virtual void Resume() = 0;   // takes the screen back; the next Flush redraws everything
  virtual void RequestRows(int rows) = 0;  // asks for 25 or 50 rows; a resize event follows if granted
  // Hands code-page-437 text to the terminal's clipboard (OSC 52); no-op where there is none.
  virtual void SetClipboard(std::string_view cp437) = 0;
  // A monotonic clock in milliseconds, for the program's timers; the memory screen's
  // moves only when its script says so.
  virtual uint64_t Milliseconds() const {
    using namespace std::chrono;
    return static_cast<uint64_t>(
        duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
  }
};
