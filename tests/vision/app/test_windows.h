// Windows for the application tests: one that can refuse to be valid or to
// quit, and helpers that read the desktop's windows back.
#pragma once

#include <string>
#include <vector>

#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/views/window.h"

class TestWindow : public TWindow {
 public:
  TestWindow(const TRect& bounds, const std::string& title, int16_t number = wnNoNumber,
             bool tileable = true)
      : TWindow(bounds, title, number) {
    if (tileable) Options |= ofTileable;
  }
  ~TestWindow() override {
    if (Destroyed != nullptr) *Destroyed = true;
  }

  bool Valid(uint16_t command) override {
    if (command == cmValid && !IsValid) return false;
    if (command == cmQuit) {
      ++QuitAsked;
      if (RefuseQuit) return false;
    }
    return TWindow::Valid(command);
  }

  bool IsValid = true;
  bool RefuseQuit = false;
  int QuitAsked = 0;
  bool* Destroyed = nullptr;
};

// Titles of the desktop's windows from the front to the back.
inline std::vector<std::string> WindowOrder() {
  std::vector<std::string> titles;
  DeskTop->ForEach([&](TView* v) {
    if (auto* w = dynamic_cast<TWindow*>(v)) titles.push_back(w->Title);
  });
  return titles;
}

inline std::string CurrentTitle() {
  auto* w = dynamic_cast<TWindow*>(DeskTop->Current);
  return w != nullptr ? w->Title : "";
}
