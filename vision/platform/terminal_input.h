// TTerminalInput: turns the bytes a terminal sends into framework events: keys
// (through the terminal key table), SGR and X10 mouse reports with double clicks and
// the wheel, bracketed paste as one event, UTF-8 characters as code-page-437 bytes.
// It never blocks and never throws; malformed sequences are dropped.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>

#include "vision/views/event.h"

class TTerminalInput {
 public:
  // Appends bytes read at time nowMs and decodes every complete item.
  void Feed(std::string_view bytes, uint64_t nowMs);
  // True while an incomplete Esc sequence waits for more bytes.
  bool WaitingForMore() const;
  // Resolves what still waits (a lone Esc becomes the Esc key; a cut-off sequence is
  // dropped). The caller calls it once the Esc delay has passed without new bytes.
  void Expire(uint64_t nowMs);
  // Takes the next decoded event; false when there is none. A paste event's InfoPtr
  // points to text held here until the next call.
  bool Next(TEvent& event);

  uint8_t ButtonsHeld() const { return Held; }
  TPoint MousePos() const { return LastMouse; }

  static constexpr size_t MaxSequence = 64;         // a longer Esc sequence is dropped
  static constexpr size_t MaxPaste = 4 * 1024 * 1024;  // a paste is cut there
  static constexpr uint64_t DoubleClickMs = 400;

 private:
  enum class TStep { Done, NeedMore, Drop };
  struct TItem {
    TEvent Event;
    std::string Text;  // a paste's bytes
  };

  void Decode(bool atEnd);
  TStep DecodeOne(size_t& used, bool atEnd);
  TStep DecodeEscape(size_t& used, bool atEnd);
  TStep DecodeCsi(size_t& used, bool atEnd, uint8_t extraShift);
  TStep DecodeSs3(size_t& used, bool atEnd, uint8_t extraShift);
  TStep DecodeX10Mouse(size_t& used);
  TStep DecodeUtf8(size_t& used, bool atEnd);
  TStep SkipString(size_t& used, size_t start);
  void Paste();
  void KeepPasting();

  void PushKey(uint16_t keyCode, uint8_t keyShift, uint8_t charCode = 0);
  void PushMouse(int code, int x, int y, bool release);

  std::string Pending;    // bytes not yet decoded
  bool InPaste = false;
  std::string PasteBytes;  // raw bytes of the paste under way
  std::deque<TItem> Ready;
  std::string HandedOut;   // the text of the last paste event taken
  uint64_t Now = 0;
  uint8_t Held = 0;
  TPoint LastMouse;
  TPoint LastDownPos{-1, -1};
  uint8_t LastDownButton = 0;
  uint64_t LastDownMs = 0;
  bool LastWasDouble = false;
};

// Pasted terminal text as the editor takes it: UTF-8 to code page 437, line ends as
// CR LF, tabs kept, every other control byte dropped.
std::string PastedTextToCp437(std::string_view utf8);
