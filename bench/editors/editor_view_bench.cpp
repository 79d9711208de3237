// The editor on a memory screen: paging through 64 KB with a redraw per page, replace-all of a
// common word in 64 KB, and loading plus first drawing of a 64 KB file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <fstream>
#include <string>

#include "vision/editors/edit_window.h"
#include "vision/editors/editor_dialog.h"
#include "vision/platform/screen_buffer.h"
#include "vision/views/group.h"
#include "vision/views/keys.h"

namespace {

// Below the 65,520-byte buffer limit, so the whole text fits, and replace-all only shrinks it.
constexpr size_t TextSize = 64000;

std::string Grammar() {
  std::string text;
  for (int i = 0; text.size() < TextSize; ++i)
    text += "rule" + std::to_string(i) + " = \"begin\" { statement \";\" } \"end\" .\r\n";
  // The last line may be cut short, but the size is the same in every run.
  text.resize(TextSize);
  return text;
}

// An 80x25 screen with one edit window, as the desktop would hold it.
struct TScreen {
  // The shared ScreenBuffer pointer is set before any view exists, and the destructor clears it,
  // so only one TScreen may live at a time.
  explicit TScreen(const std::string& fileName = "") : Buffer(80, 25) {
    TView::ScreenBuffer = &Buffer;
    Root = new TGroup(TRect(0, 0, 80, 25));
    Root->State |= sfVisible | sfExposed;
    Root->SetState(sfSelected | sfFocused, true);
    Root->SetState(sfActive, true);
    Window = new TEditWindow(TRect(0, 0, 80, 25), fileName, wnNoNumber);
    Root->Insert(Window);
    Window->Select();
  }
  ~TScreen() {
    // The window goes with its group; the screen pointer is cleared only afterwards, so views
    // still have a screen while they are destroyed.
    delete Root;
    TView::ScreenBuffer = nullptr;
  }
  void Key(uint16_t keyCode) {
    TEvent event = MakeKeyEvent(keyCode);
    Root->HandleEvent(event);
  }
  TScreenBuffer Buffer;
  TGroup* Root;
  TEditWindow* Window;
};

void BM_PageDownThrough64KB(benchmark::State& state) {
  TScreen screen;
  TFileEditor& editor = *screen.Window->Editor;
  editor.SetText(Grammar());
  int pages = 0;
  for (auto _ : state) {
    // Back to the top, or every run after the first would start on the last line and page through
    // nothing.
    screen.Key(kbCtrlPgUp);
    while (editor.LineEnd(editor.CurPtr) < editor.BufLen()) {
      screen.Key(kbPgDn);
      ++pages;
    }
  }
  state.counters["pages"] = benchmark::Counter(pages, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PageDownThrough64KB)->Unit(benchmark::kMillisecond);

void BM_ReplaceAllIn64KB(benchmark::State& state) {
  TScreen screen;
  TFileEditor& editor = *screen.Window->Editor;
  std::string text = Grammar();
  EditorDialog = DefEditorDialog;
  for (auto _ : state) {
    state.PauseTiming();
    // The previous run left no match behind, so the text is restored, outside the timing.
    editor.SetText(text);
    FindStr = "statement";
    ReplaceStr = "stmt";
    EditorFlags = efDoReplace | efReplaceAll;
    state.ResumeTiming();
    editor.DoSearchReplace();
    benchmark::DoNotOptimize(editor.BufLen());
  }
}
BENCHMARK(BM_ReplaceAllIn64KB)->Unit(benchmark::kMillisecond);

void BM_LoadAndFirstDraw64KB(benchmark::State& state) {
  char name[] = "/tmp/veldor-bench-XXXXXX";
  int fd = ::mkstemp(name);
  ::close(fd);
  // The temporary stream closes at the end of this statement, so the file is complete before the
  // first load.
  std::ofstream(name, std::ios::binary) << Grammar();
  for (auto _ : state) {
    // Destroyed at the end of each pass, so the teardown is timed too.
    TScreen screen(name);
    benchmark::DoNotOptimize(screen.Buffer.At(1, 1));
  }
  ::unlink(name);
}
BENCHMARK(BM_LoadAndFirstDraw64KB)->Unit(benchmark::kMillisecond);

}  // namespace
