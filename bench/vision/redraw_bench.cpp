// Redraw costs on the memory screen: a whole desktop of ten windows at 80 x 25
// and 200 x 60, and the redraw that one typed character causes.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/menus/std_menu_items.h"
#include "vision/menus/menu_bar.h"
#include "vision/platform/memory_backend.h"
#include "vision/views/window.h"

namespace {

// A line of typed text: each key appends a character and redraws the view.
class TypingView : public TView {
 public:
  explicit TypingView(const TRect& bounds) : TView(bounds) { Options |= ofSelectable; }
  void Draw() override {
    TDrawBuffer b;
    b.moveChar(0, ' ', mapColor(1), Size.X);
    b.moveStr(0, Text.substr(Text.size() > static_cast<size_t>(Size.X) ? Text.size() - Size.X : 0),
              mapColor(1));
    WriteLine(0, 0, Size.X, Size.Y, b);
  }
  void HandleEvent(TEvent& event) override {
    TView::HandleEvent(event);
    if (event.What == evKeyDown && event.CharCode >= ' ') {
      Text += static_cast<char>(event.CharCode);
      DrawView();
      ClearEvent(event);
    }
  }
  std::string Text;
};

class BenchApp : public TApplication {
 public:
  BenchApp(int width, int height)
      : TApplication(std::make_unique<MemoryBackend>(width, height)) {
    InitViews();
  }
  TMenuBar* InitMenuBar(const TRect& bounds) override {
    TRect r = bounds;
    r.B.Y = r.A.Y + 1;
    return new TMenuBar(r, NewMenu(
        NewSubMenu("~F~ile", 0, NewMenu(StdFileMenuItems(nullptr)),
        NewSubMenu("~E~dit", 0, NewMenu(StdEditMenuItems(nullptr)),
        NewSubMenu("~W~indow", 0, NewMenu(StdWindowMenuItems(nullptr)), nullptr)))));
  }
  using TProgram::FlushScreen;

  // Ten overlapping windows across the desktop, the front one holding a typing view.
  TypingView* OpenTenWindows() {
    TypingView* typing = nullptr;
    const TPoint desk = DeskTop->Size;
    for (int i = 0; i < 10; ++i) {
      const int x = i * (desk.X - desk.X / 2) / 10;
      const int y = i * (desk.Y - desk.Y / 2) / 10;
      auto* window = new TWindow(TRect(x, y, x + desk.X / 2, y + desk.Y / 2),
                                 "Window " + std::to_string(i + 1), static_cast<int16_t>(i % 9 + 1));
      TRect inside = window->GetExtent();
      inside.Grow(-1, -1);
      typing = new TypingView(inside);
      window->Insert(typing);
      InsertWindow(window);
    }
    return typing;
  }
};

void BM_FullRedraw(benchmark::State& state) {
  BenchApp app(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  app.OpenTenWindows();
  for (auto _ : state) {
    app.Redraw();
    app.FlushScreen();
  }
  state.SetLabel(std::to_string(state.range(0)) + "x" + std::to_string(state.range(1)) +
                 ", ten windows");
}
BENCHMARK(BM_FullRedraw)->Args({80, 25})->Args({200, 60});

// One typed character routed as the program routes it (status line, menu bar's
// shortcuts, the focused window), drawn and flushed.
void BM_KeystrokeRedraw(benchmark::State& state) {
  BenchApp app(80, 25);
  TypingView* typing = app.OpenTenWindows();
  app.Redraw();
  app.FlushScreen();
  const TEvent key = MakeKeyEvent('a');
  for (auto _ : state) {
    TEvent event = key;
    app.PutEvent(event);
    app.GetEvent(event);  // the pending key, through the status line
    app.HandleEvent(event);
    app.Idle();
    app.FlushScreen();
    if (typing->Text.size() > 4096) typing->Text.clear();
  }
}
BENCHMARK(BM_KeystrokeRedraw);

}  // namespace
