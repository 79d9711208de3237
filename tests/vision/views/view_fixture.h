// Shared pieces of the view tests: a memory screen with a root group, a view that
// fills itself with one letter, and a view that logs the events it gets.
#pragma once

#include <string>
#include <vector>

#include "tests/support/screen_dump.h"
#include "tests/support/view_test_root.h"
#include "vision/platform/memory_backend.h"
#include "vision/views/group.h"

struct ViewScreen {
  ViewScreen(int width, int height) : Backend(width, height), Root(Backend) {}
  // Draws everything and presents it.
  void Show() {
    Root.Redraw();
    Root.Flush();
  }
  std::string Text() const { return ScreenText(Backend); }
  std::string Row(int y) const { return ScreenText(Backend, TRect(0, y, Backend.Size().X, y + 1)); }

  MemoryBackend Backend;
  ViewTestRoot Root;
};

// Fills its area with one character in colour 1 of its owner.
class TLetterView : public TView {
 public:
  TLetterView(const TRect& bounds, char letter) : TView(bounds), Letter(letter) {}
  void Draw() override {
    TDrawBuffer b;
    b.moveChar(0, Letter, Attr, Size.X);
    WriteLine(0, 0, Size.X, Size.Y, b);
  }
  char Letter;
  uint8_t Attr = 0x07;
};

// Records "name:phase:what" for every event it receives, and can clear one command.
class TLogView : public TView {
 public:
  TLogView(const TRect& bounds, std::string name, std::vector<std::string>& log)
      : TView(bounds), Name(std::move(name)), Log(log) {
    EventMask |= evBroadcast;
  }
  void HandleEvent(TEvent& event) override;
  std::string Name;
  std::vector<std::string>& Log;
  uint16_t Answers = 0xFFFF;  // a command or broadcast this view clears
};
