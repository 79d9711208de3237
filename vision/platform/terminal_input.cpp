// Decoding of terminal input: Esc sequences, mouse reports, bracketed paste, UTF-8.
#include "vision/platform/terminal_input.h"

#include <algorithm>
#include <charconv>
#include <vector>

#include "vision/platform/code_page_437.h"
#include "vision/platform/terminal_keys.h"

namespace {

// Turns raw terminal bytes into key, mouse and paste events. Feed appends bytes to Pending, and
// Decode takes one item at a time off its front, sending the events to Ready, from which Next
// hands them out. A step that lacks bytes leaves Pending untouched until more arrive, or until
// Expire says that none will and the atEnd flag settles the matter. While InPaste is set, bytes
// bypass key decoding and gather in PasteBytes until the end marker. Each decoder reports through
// used how many bytes to remove.
constexpr char Esc = '\x1B';
constexpr std::string_view PasteStart = "\x1B[200~";
constexpr std::string_view PasteEnd = "\x1B[201~";
constexpr size_t MaxStringSequence = 4096;  // OSC or APC replies from the terminal

bool IsParamByte(uint8_t b) { return b >= 0x30 && b <= 0x3F; }
bool IsIntermediateByte(uint8_t b) { return b >= 0x20 && b <= 0x2F; }
bool IsFinalByte(uint8_t b) { return b >= 0x40 && b <= 0x7E; }

// The numbers of a CSI parameter string; an empty or unreadable field counts as 0.
std::vector<int> ParseParams(std::string_view text) {
  // The loop runs while start is at most the size, so an empty string gives {0} and "5;" gives {5,
  // 0}. A number too big for int also stays 0.
  std::vector<int> params;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    int value = 0;
    std::from_chars(text.data() + start, text.data() + end, value);
    params.push_back(value);
    start = end + 1;
  }
  return params;
}

// Zero counts as left out: for "1;5" index 1 gives 5, while for "1" or "1;0" it gives the
// fallback.
int ParamAt(const std::vector<int>& params, size_t i, int fallback) {
  return i < params.size() && params[i] != 0 ? params[i] : fallback;
}

// The SS3 keypad keys that some terminals send in application keypad mode.
uint8_t KeypadChar(char final) {
  // The 16 characters line up with the finals 'j' to 'y': 'p' is 6 past 'j' and gives '0'.
  static constexpr std::string_view keys = "*+,-./0123456789";
  if (final >= 'j' && final <= 'y') return static_cast<uint8_t>(keys[final - 'j']);
  return 0;
}

// Returns 0 for bytes that cannot start a character: continuation bytes, 0xC0, 0xC1 and those
// above 0xF4.
size_t Utf8Length(uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

}  // namespace

std::string PastedTextToCp437(std::string_view utf8) {
  std::string text;
  // The extra sixteenth leaves room for lone line ends, which grow from one byte to two.
  text.reserve(utf8.size() + utf8.size() / 16);
  for (size_t i = 0; i < utf8.size();) {
    const auto b = static_cast<uint8_t>(utf8[i]);
    if (b >= 0x80) {  // one UTF-8 character, mapped or dropped
      size_t length = std::max<size_t>(Utf8Length(b), 1);
      // A character cut off at the end of the text must not read past it.
      length = std::min(length, utf8.size() - i);
      const std::string mapped = Utf8ToCp437(utf8.substr(i, length));
      if (mapped.size() == 1 && static_cast<uint8_t>(mapped[0]) >= 0x20) text += mapped;
      i += length;
      continue;
    }
    if (b == '\r' || b == '\n') {
      text += "\r\n";
      // CR LF counts as one line end: "a\r\n\nb" becomes "a\r\n\r\nb", two breaks and not three.
      if (b == '\r' && i + 1 < utf8.size() && utf8[i + 1] == '\n') ++i;
    } else if (b == '\t' || (b >= 0x20 && b != 0x7F)) {
      text += static_cast<char>(b);
    }
    ++i;
  }
  return text;
}

void TTerminalInput::Feed(std::string_view bytes, uint64_t nowMs) {
  Now = nowMs;
  Pending.append(bytes);
  Decode(false);
}

// A paste in progress does not count as waiting, so a slow one is not cut short by the Esc delay.
bool TTerminalInput::WaitingForMore() const { return !InPaste && !Pending.empty(); }

void TTerminalInput::Expire(uint64_t nowMs) {
  Now = nowMs;
  if (!InPaste) Decode(true);
}

bool TTerminalInput::Next(TEvent& event) {
  if (Ready.empty()) return false;
  TItem item = std::move(Ready.front());
  Ready.pop_front();
  event = item.Event;
  if (event.What == evPaste) {
    // The event points at HandedOut, so its text lasts only until the next paste event is taken.
    HandedOut = std::move(item.Text);
    event.InfoPtr = &HandedOut;
  }
  return true;
}

void TTerminalInput::Decode(bool atEnd) {
  while (!Pending.empty()) {
    if (InPaste) {
      KeepPasting();
      // Still pasting means that KeepPasting kept only a possible piece of the end marker, so more
      // input is needed.
      if (InPaste) return;
      continue;
    }
    size_t used = 0;
    const TStep step = DecodeOne(used, atEnd);
    if (step == TStep::NeedMore) return;
    // At least one byte goes each time, so the loop always moves on.
    Pending.erase(0, used > 0 ? used : 1);
  }
}

// Decodes the item at the front of Pending, which must not be empty. Control bytes without a key
// are swallowed.
TTerminalInput::TStep TTerminalInput::DecodeOne(size_t& used, bool atEnd) {
  const auto b = static_cast<uint8_t>(Pending[0]);
  if (b == static_cast<uint8_t>(Esc)) return DecodeEscape(used, atEnd);
  used = 1;
  if (b < 0x20 || b == 0x7F) {
    if (auto key = ControlByteKey(b)) PushKey(key->KeyCode, key->KeyShift);
    return TStep::Done;
  }
  if (b < 0x80) {
    PushKey(b, 0, b);
    return TStep::Done;
  }
  return DecodeUtf8(used, atEnd);
}

// ---------------------------------------------------------------- Esc sequences

TTerminalInput::TStep TTerminalInput::DecodeEscape(size_t& used, bool atEnd) {
  // Esc as a key of its own; the bytes after it are decoded afresh.
  auto loneEsc = [this, &used] {
    used = 1;
    PushKey(kbEsc, 0);
    return TStep::Done;
  };
  // A single Esc may be the key or the start of a sequence; only the timeout tells them apart.
  if (Pending.size() < 2) return atEnd ? loneEsc() : TStep::NeedMore;
  const auto c = static_cast<uint8_t>(Pending[1]);
  switch (c) {
    case '[': {
      used = 2;
      const TStep step = DecodeCsi(used, atEnd, 0);
      // A sequence cut short is thrown away whole, so its remains do not show up as typed
      // characters.
      if (step == TStep::NeedMore && atEnd) return TStep::Drop;
      return step;
    }
    case 'O':
      if (Pending.size() < 3 && atEnd) break;  // Alt+O
      used = 2;
      if (DecodeSs3(used, atEnd, 0) == TStep::NeedMore) return atEnd ? TStep::Drop : TStep::NeedMore;
      return TStep::Done;
    case ']':
    case '_':
      return SkipString(used, 2);
    case 0x1B:
      // Esc Esc [ ... : the Alt variant some terminals send for modified keys.
      if (Pending.size() < 3) return atEnd ? loneEsc() : TStep::NeedMore;
      if (Pending[2] == '[' || Pending[2] == 'O') {
        used = 3;
        const TStep step = Pending[2] == '['
                               ? DecodeCsi(used, atEnd, kbAltShift)
                               : DecodeSs3(used, atEnd, kbAltShift);
        if (step == TStep::NeedMore && atEnd) return TStep::Drop;
        return step;
      }
      // Only the first Esc is used up; the second stays in Pending and may still begin a sequence.
      return loneEsc();
    default:
      break;
  }
  if (c < 0x20 || c >= 0x80) return loneEsc();  // Esc then a key of its own
  used = 2;
  if (auto key = AltCharKey(c)) PushKey(key->KeyCode, key->KeyShift);
  return TStep::Done;
}

// Entered with used just past the introducer. Parameter bytes are scanned first, then intermediate
// ones, then the final byte chooses the meaning. The extraShift bits come from a doubled Esc and
// are added to the key's own modifiers.
TTerminalInput::TStep TTerminalInput::DecodeCsi(size_t& used, bool atEnd, uint8_t extraShift) {
  const size_t start = used;
  if (start >= Pending.size()) return TStep::NeedMore;
  const char first = Pending[start];
  // Tested before the scan because the three bytes that follow are raw data, not parameters.
  if (first == 'M') {
    used = start + 1;
    return DecodeX10Mouse(used);
  }
  if (first == '[') {  // Linux console F1-F5
    if (start + 1 >= Pending.size()) return TStep::NeedMore;
    used = start + 2;
    if (auto key = ConsoleFunctionKey(Pending[start + 1]))
      PushKey(key->KeyCode, static_cast<uint8_t>(key->KeyShift | extraShift));
    return TStep::Done;
  }
  size_t i = start;
  while (i < Pending.size() && IsParamByte(static_cast<uint8_t>(Pending[i]))) ++i;
  // rxvt ends modified keys with '$' (Shift), an intermediate byte elsewhere.
  while (i < Pending.size() && Pending[i] != '$' &&
         IsIntermediateByte(static_cast<uint8_t>(Pending[i])))
    ++i;
  // Caps how much an endless sequence can hold back; the scanned part is discarded.
  if (i - start > MaxSequence) {
    used = i;
    return TStep::Drop;
  }
  if (i >= Pending.size()) {
    // Lets the caller drop the whole unfinished sequence instead of just its introducer.
    if (atEnd) used = i;
    return TStep::NeedMore;
  }
  const char final = Pending[i];
  if (final != '$' && !IsFinalByte(static_cast<uint8_t>(final))) {
    used = i;  // a stray byte cuts the sequence; it is decoded on its own
    return TStep::Drop;
  }
  used = i + 1;
  const std::string_view params(Pending.data() + start, i - start);

  if (!params.empty() && params[0] == '<') {  // SGR mouse
    if (final != 'M' && final != 'm') return TStep::Done;
    const auto p = ParseParams(params.substr(1));
    // Reports count from 1, events from 0: "<0;10;5M" is a left press at x 9, y 4. Reports with
    // fewer than three numbers are ignored.
    if (p.size() >= 3) PushMouse(p[0], p[1] - 1, p[2] - 1, final == 'm');
    return TStep::Done;
  }
  if (!params.empty() && !(params[0] >= '0' && params[0] <= '9') && params[0] != ';')
    return TStep::Done;  // private replies (?, >, =) are not keys

  const auto p = ParseParams(params);
  if (final == '~' || final == '$' || final == '^') {
    const int number = ParamAt(p, 0, 0);
    if (number == 200 && final == '~') {
      // Decode removes the start marker and then sends whatever follows to KeepPasting.
      InPaste = true;
      PasteBytes.clear();
      return TStep::Done;
    }
    // The second number is the modifier, and 1 stands in when it is missing: "5;3~" is key number
    // 5 with modifier 3.
    uint8_t shift = static_cast<uint8_t>(ModifierToShift(ParamAt(p, 1, 1)) | extraShift);
    if (final == '$') shift |= kbShift;
    if (final == '^') shift |= kbCtrlShift;
    if (auto key = TildeKey(number, shift)) PushKey(key->KeyCode, key->KeyShift);
    return TStep::Done;
  }
  const uint8_t shift = static_cast<uint8_t>(ModifierToShift(ParamAt(p, 1, 1)) | extraShift);
  if (auto key = LetterKey(final, shift, false)) PushKey(key->KeyCode, key->KeyShift);
  return TStep::Done;
}

TTerminalInput::TStep TTerminalInput::DecodeSs3(size_t& used, bool atEnd, uint8_t extraShift) {
  size_t i = used;
  int modifier = 0;  // "O2P": xterm's old Shift+F1
  // At most three digits are read, which also keeps modifier from overflowing.
  while (i < Pending.size() && Pending[i] >= '0' && Pending[i] <= '9' && i - used < 3) {
    modifier = modifier * 10 + (Pending[i] - '0');
    ++i;
  }
  if (i >= Pending.size()) {
    if (atEnd) used = i;
    return TStep::NeedMore;
  }
  const char final = Pending[i];
  used = i + 1;
  if (final == 'M') {
    PushKey(kbEnter, 0);
    return TStep::Done;
  }
  // Keypad characters are tried before the letter keys and ignore any modifier.
  if (uint8_t c = KeypadChar(final)) {
    PushKey(c, 0, c);
    return TStep::Done;
  }
  const uint8_t shift = static_cast<uint8_t>(ModifierToShift(modifier) | extraShift);
  if (auto key = LetterKey(final, shift, true)) PushKey(key->KeyCode, key->KeyShift);
  return TStep::Done;
}

TTerminalInput::TStep TTerminalInput::DecodeX10Mouse(size_t& used) {
  if (used + 3 > Pending.size()) return TStep::NeedMore;
  // Values are sent with 32 added and positions count from 1: bytes 32, 42, 37 mean code 0 at x 9,
  // y 4.
  const int code = static_cast<uint8_t>(Pending[used]) - 32;
  const int x = static_cast<uint8_t>(Pending[used + 1]) - 33;
  const int y = static_cast<uint8_t>(Pending[used + 2]) - 33;
  used += 3;
  if (code < 0 || x < 0 || y < 0) return TStep::Done;
  // This format marks a release by button code 3, which PushMouse recognises, so release is passed
  // as false.
  PushMouse(code, x, y, false);
  return TStep::Done;
}

// Skips a terminal reply up to BEL or Esc backslash without making an event. When neither has come
// and more than MaxStringSequence bytes have piled up, all of Pending is discarded.
TTerminalInput::TStep TTerminalInput::SkipString(size_t& used, size_t start) {
  for (size_t i = start; i < Pending.size(); ++i) {
    if (Pending[i] == '\a') {
      used = i + 1;
      return TStep::Done;
    }
    if (Pending[i] == Esc && i + 1 < Pending.size() && Pending[i + 1] == '\\') {
      used = i + 2;
      return TStep::Done;
    }
  }
  if (Pending.size() - start > MaxStringSequence) {
    used = Pending.size();
    return TStep::Drop;
  }
  return TStep::NeedMore;
}

TTerminalInput::TStep TTerminalInput::DecodeUtf8(size_t& used, bool atEnd) {
  const auto lead = static_cast<uint8_t>(Pending[0]);
  const size_t length = Utf8Length(lead);
  // On failure only the lead byte is dropped and the rest is decoded afresh: 0xC3 followed by 'a'
  // still gives the key 'a'.
  used = 1;
  if (length == 0) return TStep::Drop;
  if (Pending.size() < length) return atEnd ? TStep::Drop : TStep::NeedMore;
  for (size_t i = 1; i < length; ++i)
    if ((static_cast<uint8_t>(Pending[i]) & 0xC0) != 0x80) return TStep::Drop;
  used = length;
  const std::string byte = Utf8ToCp437(std::string_view(Pending.data(), length));
  if (byte.size() == 1) {
    const auto b = static_cast<uint8_t>(byte[0]);
    if (b >= 0x20 && b != 0x7F) PushKey(b, 0, b);  // glyphs of control bytes stay out
  }
  return TStep::Done;
}

// ---------------------------------------------------------------- paste

void TTerminalInput::KeepPasting() {
  const size_t end = Pending.find(PasteEnd);
  if (end == std::string::npos) {
    // Keep a tail that may be the start of the end marker.
    const size_t keep = std::min(Pending.size(), PasteEnd.size() - 1);
    const size_t take = Pending.size() - keep;
    // Past the limit bytes are still removed but no longer stored, so the end marker is found
    // without memory growing. The last append may overshoot; Paste trims it.
    if (PasteBytes.size() < MaxPaste) PasteBytes.append(Pending, 0, take);
    Pending.erase(0, take);
    return;
  }
  if (PasteBytes.size() < MaxPaste) PasteBytes.append(Pending, 0, end);
  Pending.erase(0, end + PasteEnd.size());
  // An end marker inside the pasted text itself: what follows it up to the real end
  // marker is still pasted text and must not run as keys.
  for (;;) {
    const size_t next = Pending.find(PasteEnd);
    const size_t start = Pending.find(PasteStart);
    // An end marker that follows a new start marker belongs to a later paste, so this one ends
    // here.
    if (next == std::string::npos || (start != std::string::npos && start < next)) break;
    if (PasteBytes.size() < MaxPaste) PasteBytes.append(Pending, 0, next);
    Pending.erase(0, next + PasteEnd.size());
  }
  InPaste = false;
  Paste();
}

void TTerminalInput::Paste() {
  if (PasteBytes.size() > MaxPaste) PasteBytes.resize(MaxPaste);
  std::string text = PastedTextToCp437(PasteBytes);
  PasteBytes.clear();
  // A paste with nothing left after mapping makes no event.
  if (text.empty()) return;
  TItem item;
  item.Event.What = evPaste;
  item.Text = std::move(text);
  Ready.push_back(std::move(item));
}

// ---------------------------------------------------------------- events

void TTerminalInput::PushKey(uint16_t keyCode, uint8_t keyShift, uint8_t charCode) {
  TItem item;
  item.Event = MakeKeyEvent(keyCode, keyShift);
  // Callers pass charCode for printable characters; with 0 the event keeps what MakeKeyEvent set.
  if (charCode) item.Event.CharCode = charCode;
  Ready.push_back(std::move(item));
}

// The low two bits of code name the button, 4, 8 and 16 are modifiers, 32 means motion and 64 the
// wheel. Held tracks the buttons that are down across reports.
void TTerminalInput::PushMouse(int code, int x, int y, bool release) {
  if (x < 0 || y < 0) return;
  const TPoint where{x, y};
  uint8_t shift = 0;
  if (code & 4) shift |= kbShift;
  if (code & 8) shift |= kbAltShift;
  if (code & 16) shift |= kbCtrlShift;
  // Set before the early returns below, so the position follows even motion that makes no event.
  LastMouse = where;

  TItem item;
  item.Event.KeyShift = shift;
  item.Event.Where = where;
  if (code & 64) {
    static constexpr uint8_t directions[] = {mwUp, mwDown, mwLeft, mwRight};
    item.Event.What = evMouseWheel;
    item.Event.Wheel = directions[code & 3];
    Ready.push_back(std::move(item));
    return;
  }
  static constexpr uint8_t masks[] = {mbLeftButton, mbMiddleButton, mbRightButton, 0};
  const uint8_t button = masks[code & 3];
  if (release || button == 0) {
    // Motion with no button, code 35, lands here too and is ignored while nothing is held.
    if (Held == 0 && !release) return;
    // A named release clears just its button, so right stays held when left goes up. Button code 3
    // does not say which one, so it clears them all.
    Held = release ? static_cast<uint8_t>(Held & ~button) : 0;
    item.Event.What = evMouseUp;
    item.Event.Buttons = Held;
  } else if (code & 32) {
    if (Held == 0) return;  // motion with no button held
    item.Event.What = evMouseMove;
    item.Event.Buttons = Held;
  } else {
    Held |= button;
    // A double click needs the same button and cell within DoubleClickMs. A press right after a
    // double does not count as one, so four quick clicks give single, double, single, double.
    const bool isDouble = !LastWasDouble && button == LastDownButton && where == LastDownPos &&
                          Now - LastDownMs <= DoubleClickMs;
    LastWasDouble = isDouble;
    LastDownButton = button;
    LastDownPos = where;
    LastDownMs = Now;
    item.Event.What = evMouseDown;
    item.Event.Buttons = Held;
    item.Event.Double = isDouble;
  }
  Ready.push_back(std::move(item));
}
