// MemoryBackend: the scripted test screen.
#include "vision/platform/memory_backend.h"

#include <cstdio>
#include <cstdlib>

#include "vision/views/commands.h"

namespace {

// Fallback after the script: one cmQuit, then Esc presses, then idle events.
constexpr int FallbackEscapes = 20;

}  // namespace

// Presented starts as width times height default cells, so reads before the first Flush find
// blanks.
MemoryBackend::MemoryBackend(int width, int height)
    : Width(width), Height(height),
      Presented(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

// ---- the script

void MemoryBackend::Push(const TEvent& event) { Script.push_back({event, nullptr}); }

void MemoryBackend::PushCheck(Check check) { Script.push_back({TEvent{}, std::move(check)}); }

void MemoryBackend::PushPause(uint32_t ms) { Script.push_back({TEvent{}, nullptr, ms}); }

void MemoryBackend::PushKey(uint16_t keyCode, uint8_t keyShift) {
  Push(MakeKeyEvent(keyCode, keyShift));
}

// The cast to uint8_t keeps bytes above 0x7F from sign-extending: byte 0xE1 becomes key code
// 0x00E1, not 0xFFE1.
void MemoryBackend::PushText(std::string_view cp437) {
  for (char c : cp437) {
    Push(MakeKeyEvent(static_cast<uint8_t>(c)));
  }
}

void MemoryBackend::PushCommand(uint16_t command, void* info) {
  Push(MakeCommandEvent(command, info));
}

void MemoryBackend::PushMouse(uint16_t what, TPoint where, uint8_t buttons, bool isDouble) {
  Push(MakeMouseEvent(what, where, buttons, isDouble));
}

void MemoryBackend::PushClick(TPoint where, uint8_t buttons) {
  PushMouse(evMouseDown, where, buttons);
  PushMouse(evMouseUp, where, 0);
}

// The release carries no buttons because Buttons holds what is still down after the event.
void MemoryBackend::PushDrag(TPoint from, TPoint to, uint8_t buttons) {
  PushMouse(evMouseDown, from, buttons);
  PushMouse(evMouseMove, to, buttons);
  PushMouse(evMouseUp, to, 0);
}

void MemoryBackend::PushWheel(TPoint where, uint8_t direction) {
  TEvent e = MakeMouseEvent(evMouseWheel, where, 0);
  e.Wheel = direction;
  Push(e);
}

void MemoryBackend::PushPaste(std::string cp437) {
  // The text waits in Pastes until GetEvent reaches the entry and hands it out.
  TEvent e;
  e.What = evPaste;
  // The entry and its text are queued together, because GetEvent takes one text from Pastes for
  // each evPaste it reaches; a paste event put in through plain Push would have no text of its
  // own.
  Script.push_back({e, nullptr});
  Pastes.push_back(std::move(cp437));
}

void MemoryBackend::PushResize(int width, int height) { Push(MakeResizeEvent({width, height})); }

// ---- reading back

TCell MemoryBackend::CellAt(int x, int y) const {
  if (x < 0 || y < 0 || x >= Width || y >= Height) {
    return TCell{};
  }
  return Presented[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)];
}

// A row outside the screen gives Width blanks, since CharAt falls back to a default cell.
std::string MemoryBackend::RowText(int y) const {
  std::string row;
  for (int x = 0; x < Width; ++x) {
    row += static_cast<char>(CharAt(x, y));
  }
  return row;
}

// ---- Backend

void MemoryBackend::Flush(TScreenBuffer& screen) {
  // Both sizes bound the copy, as the program's buffer and this screen may differ around a resize.
  // Clean rows are skipped, so a change that was not marked dirty does not show up in the checks.
  for (int y = 0; y < Height && y < screen.Height(); ++y) {
    if (!screen.RowDirty(y)) {
      continue;
    }
    for (int x = 0; x < Width && x < screen.Width(); ++x) {
      Presented[static_cast<size_t>(y) * static_cast<size_t>(Width) + static_cast<size_t>(x)] =
          screen.At(x, y);
    }
  }
  screen.ClearDirty();
  Caret = screen.CaretPos;
  Shape = screen.CaretShape;
}

TEvent MemoryBackend::GetEvent(int /*timeoutMs*/) {
  while (!Script.empty()) {
    // The entry leaves the queue before it runs, so a check may itself push more script.
    Entry entry = std::move(Script.front());
    Script.pop_front();
    if (entry.Run) {
      entry.Run();
      continue;
    }
    Clock += entry.PauseMs;
    TEvent e = entry.Event;
    // The size changes only when the event is handed out, so Size() agrees with what the program
    // has been told; the old picture is dropped.
    if (e.What == evResize) {
      Width = e.Where.X;
      Height = e.Where.Y;
      Presented.assign(static_cast<size_t>(Width) * static_cast<size_t>(Height), TCell{});
    } else if (e.What == evPaste) {
      // InfoPtr points into PasteText, so the text stays good until the next paste event replaces
      // it.
      PasteText = std::move(Pastes.front());
      Pastes.pop_front();
      e.InfoPtr = &PasteText;
    }
    return e;
  }
  return NextFallback();
}

// With the default limit, call 1 gives cmQuit, calls 2 to 21 give Esc, calls 22 to 200 are idle
// and call 201 aborts. The count is never reset, even when more script is pushed later.
TEvent MemoryBackend::NextFallback() {
  ++Fallbacks;
  if (Fallbacks > FallbackLimit) {
    std::fprintf(stderr,
                 "MemoryBackend: the script ran dry and %d fallback events did not end the "
                 "program; a modal loop does not end\n",
                 FallbackLimit);
    std::abort();
  }
  if (Fallbacks == 1) {
    return MakeCommandEvent(cmQuit);
  }
  if (Fallbacks <= 1 + FallbackEscapes) {
    return MakeKeyEvent(kbEsc);
  }
  return TEvent{};
}

void MemoryBackend::Suspend() {
  IsSuspended = true;
  ++Suspends;
}

void MemoryBackend::Resume() { IsSuspended = false; }

void MemoryBackend::RequestRows(int rows) {
  Rows = rows;
  // Put at the front so that the resize comes before whatever script remains.
  Script.push_front({MakeResizeEvent({Width, rows}), nullptr});
}

void MemoryBackend::SetClipboard(std::string_view cp437) { ClipboardText = cp437; }
