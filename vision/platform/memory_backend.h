// MemoryBackend: a screen of any size driven by a script of events and checks, for
// tests. When the script runs dry it sends a bounded fallback (cmQuit once, then Esc
// presses, then idle events) so modal loops end, and aborts loudly past the bound.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "vision/platform/backend.h"

class MemoryBackend : public Backend {
 public:
  using Check = std::function<void()>;

  MemoryBackend(int width = 80, int height = 25);

  // ---- the script
  void Push(const TEvent& event);
  // Runs when the program asks for its next event after handling every entry before
  // it, so it sees the screen drawn (and flushed) after the previous events.
  void PushCheck(Check check);
  void PushKey(uint16_t keyCode, uint8_t keyShift = 0);
  void PushText(std::string_view cp437);    // one key event per byte
  void PushCommand(uint16_t command, void* info = nullptr);
  void PushMouse(uint16_t what, TPoint where, uint8_t buttons = 1, bool isDouble = false);
  void PushClick(TPoint where, uint8_t buttons = 1);              // down and up
  void PushDrag(TPoint from, TPoint to, uint8_t buttons = 1);     // down, one move, up
  void PushWheel(TPoint where, uint8_t direction);                // mwUp, mwDown...
  void PushPaste(std::string cp437);
  void PushResize(int width, int height);
  // The clock moves on by ms and the program gets an idle event, as after a pause.
  void PushPause(uint32_t ms);
  bool ScriptDone() const { return Script.empty(); }
  int FallbacksSent() const { return Fallbacks; }
  void SetFallbackLimit(int count) { FallbackLimit = count; }  // default 200

  // ---- what was presented by the last Flush
  TCell CellAt(int x, int y) const;          // blank outside
  uint8_t CharAt(int x, int y) const { return CellAt(x, y).Char; }
  uint8_t AttrAt(int x, int y) const { return CellAt(x, y).Attr; }
  std::string RowText(int y) const;          // code page 437 bytes of one row
  TPoint CaretPos() const { return Caret; }
  TCaretShape CaretShape() const { return Shape; }
  int SuspendCount() const { return Suspends; }
  bool Suspended() const { return IsSuspended; }
  const std::string& Clipboard() const { return ClipboardText; }
  int RequestedRows() const { return Rows; }  // 0 until RequestRows

  // ---- Backend
  TPoint Size() const override { return {Width, Height}; }
  void Flush(TScreenBuffer& screen) override;
  TEvent GetEvent(int timeoutMs) override;
  void Suspend() override;
  void Resume() override;
  void RequestRows(int rows) override;  // granted at once: the next event is the resize
  void SetClipboard(std::string_view cp437) override;
  uint64_t Milliseconds() const override { return Clock; }

 private:
  struct Entry {
    TEvent Event;
    Check Run;  // set for a check
    uint32_t PauseMs = 0;  // a pause: the clock moves on before the idle event
  };
  TEvent NextFallback();

  int Width;
  int Height;
  std::vector<TCell> Presented;
  std::deque<Entry> Script;
  std::deque<std::string> Pastes;  // texts of the paste entries, in script order
  std::string PasteText;  // text of the last paste event handed out
  TPoint Caret;
  TCaretShape Shape = TCaretShape::Hidden;
  int Fallbacks = 0;
  int FallbackLimit = 200;
  int Suspends = 0;
  bool IsSuspended = false;
  std::string ClipboardText;
  int Rows = 0;
  uint64_t Clock = 0;  // milliseconds; moved by pauses only
};
