// AppDriver: runs a whole application on a MemoryBackend of a given size with a
// script of events and checks, and reads the screen back as text and attributes.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "vision/app/program.h"
#include "vision/platform/memory_backend.h"

class AppDriver {
 public:
  explicit AppDriver(int width = 80, int height = 25);

  // The backend for the application's constructor, once; the driver keeps
  // reading it while the application lives.
  std::unique_ptr<Backend> TakeBackend();
  // The script: events and checks, pushed before Run (or from a check).
  MemoryBackend& Script() { return *screen_; }

  // Makes the application with the driver's backend first among its arguments,
  // and its standard views.
  template <class App, class... Args>
  std::unique_ptr<App> Start(Args&&... args) {
    auto app = std::make_unique<App>(TakeBackend(), std::forward<Args>(args)...);
    app->InitViews();
    return app;
  }

  // The event loop until the script, then the backend's fallback, ends it.
  void Run(TProgram& app);

  // ---- the screen as last flushed
  std::string Row(int y) const;        // one row, code page 437 shown as UTF-8
  std::string Text() const;            // every row, each ended by a line feed
  uint8_t Attr(int x, int y) const { return screen_->AttrAt(x, y); }
  // The first place of utf8 on screen, row by row; {-1, -1} when absent.
  TPoint Find(std::string_view utf8) const;

 private:
  MemoryBackend* screen_;
  std::unique_ptr<MemoryBackend> owned_;
};
