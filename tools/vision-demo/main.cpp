// vision-demo: a small application on the terminal: a menu bar, a status line
// with hints, two windows and an about box, plus whatever demo files register.
// Every entry of the standard menus works or is greyed.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <memory>

#include "tools/vision-demo/demo_registry.h"
#include "tools/vision-demo/demo_window.h"
#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/message_box.h"
#include "vision/help/help_palette.h"
#include "vision/menus/menu_bar.h"
#include "vision/menus/status_line.h"
#include "vision/menus/std_menu_items.h"
#include "vision/platform/ncurses_backend.h"

namespace {

// Turns the registry into a running application. The constructor creates the views, opens the
// first windows, runs the registered startups and then disables the standard commands that have no
// handler. Each registered entry gets a command made from its index, and HandleEvent turns that
// command back into the index, so the entry list must not change once the menu bar is built. The
// base class handles a command first, and only one it leaves uncleared is matched here; help is
// caught earlier, as the event is fetched.
constexpr uint16_t cmAbout = 100;
constexpr uint16_t cmFirstDemoEntry = 1000;  // registered entries count up from here
constexpr uint16_t hcAbout = 1000;
constexpr const char* aboutText =
    "\x03" "Text-mode framework demo\r\x03" "Menus, windows, dialogs\r\x03" "and an editor";

class TDemoStatusLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  std::string Hint(uint16_t helpCtx) override {
    static const std::map<uint16_t, std::string> hints{
        {hcAbout, "About this demo"},        {hcNew, "Open another window"},
        {hcExit, "Leave the demo"},          {hcDosShell, "Run a shell; type exit to return"},
        {hcTile, "Windows side by side"},    {hcCascade, "Windows stacked with a step"},
        {hcNext, "Bring the rearmost window to the front"},
        {hcClose, "Close the active window"}, {hcZoom, "Zoom the active window"},
    };
    auto it = hints.find(helpCtx);
    return it == hints.end() ? "" : it->second;
  }
};

// The frontmost window shown on the desktop, or nullptr.
TView* FrontWindow() {
  // The background is no TWindow and a hidden window fails the visibility test, so the clipboard
  // window is passed over while it is hidden.
  return DeskTop->FirstThat(
      [](TView* v) { return (v->State & sfVisible) != 0 && dynamic_cast<TWindow*>(v) != nullptr; });
}

// Closes the windows front to back; one that stays (its text kept) ends the round.
void CloseAll() {
  for (TView* w = FrontWindow(); w != nullptr;) {
    static_cast<TWindow*>(w)->Close();
    TView* next = FrontWindow();
    // Without this test, a window that refuses to close would be asked again without end.
    if (next == w) return;
    w = next;
  }
}

// The registered entries, one submenu per distinct menu title, in order of first use.
TMenuItem* RegisteredMenus(TMenuItem* next) {
  // Built from back to front, because each item and submenu takes its successor as an argument.
  // With entries titled A, B, A, the menu A holds commands 1000 and 1002 and the menu B holds
  // 1001. With no entries, next comes back unchanged.
  const auto& entries = DemoEntries();
  std::vector<std::string> titles;
  for (const DemoEntry& e : entries) {
    if (std::find(titles.begin(), titles.end(), e.Menu) == titles.end()) titles.push_back(e.Menu);
  }
  for (auto title = titles.rbegin(); title != titles.rend(); ++title) {
    TMenuItem* items = nullptr;
    // The test comes before the decrement, so the unsigned index stops at 0 instead of wrapping
    // round.
    for (size_t i = entries.size(); i-- > 0;) {
      if (entries[i].Menu != *title) continue;
      items = NewItem(entries[i].Name, entries[i].KeyText, entries[i].KeyCode,
                      static_cast<uint16_t>(cmFirstDemoEntry + i), hcNoContext, items);
    }
    next = NewSubMenu(*title, hcNoContext, NewMenu(items), next);
  }
  return next;
}

class TDemoApp : public TApplication {
 public:
  explicit TDemoApp(std::unique_ptr<Backend> backend) : TApplication(std::move(backend)) {
    // Called from this constructor because a virtual call made in a base constructor would not
    // reach the overrides below.
    InitViews();
    OpenWindow("Welcome", {"This is the framework's demo.", "",
                           "F10 or a click opens the menu bar;", "Alt+F, Alt+E, Alt+W open a menu.",
                           "F6 switches windows, Alt+1..9 picks one,",
                           "F5 zooms, Ctrl+F5 moves and resizes,", "Alt+F3 closes, Alt+X leaves."});
    OpenWindow("Second", {"Drag a window by its title,", "resize it by its corner."});
    // Startups may insert windows, so they wait until the views exist.
    for (const auto& startup : DemoStartups()) startup();
    for (uint16_t command : {cmOpen, cmChangeDir, cmSaveAll}) {
      if (DemoCommands().count(command) == 0) DisableCommands({command});
    }
  }

  // The colour palette carries the help window's colours.
  const TPalette* GetPalette() const override {
    return AppPalette == apColor ? &CAppColorWithHelp() : TApplication::GetPalette();
  }

  TMenuBar* InitMenuBar(const TRect& bounds) override {
    TRect r = bounds;
    r.B.Y = r.A.Y + 1;
    return new TMenuBar(r, NewMenu(
        NewSubMenu("~\xF0~", hcAbout, NewMenu(
            NewItem("~A~bout...", "", kbNoKey, cmAbout, hcAbout, nullptr)),
        NewSubMenu("~F~ile", hcNoContext, NewMenu(StdFileMenuItems(nullptr)),
        NewSubMenu("~E~dit", hcNoContext, NewMenu(StdEditMenuItems(nullptr)),
        RegisteredMenus(
        NewSubMenu("~W~indow", hcNoContext, NewMenu(StdWindowMenuItems(nullptr)), nullptr)))))));
  }

  TStatusLine* InitStatusLine(const TRect& bounds) override {
    TRect r = bounds;
    r.A.Y = r.B.Y - 1;
    // The dragging definition stands before the one for 0 to 0xFFFF, whose range takes in
    // hcDragging too. Keys with empty text show nothing on the line but still send their commands.
    return new TDemoStatusLine(r,
        NewStatusDef(hcDragging, hcDragging,
            NewStatusKey("~\x1B\x1A\x18\x19~ Move", kbNoKey, 0,
            NewStatusKey("~Shift+\x1B\x1A\x18\x19~ Resize", kbNoKey, 0,
            NewStatusKey("~\x11\xD9~ Done", kbNoKey, 0,
            NewStatusKey("~Esc~ Cancel", kbNoKey, 0, nullptr)))),
        NewStatusDef(0, 0xFFFF,
            NewStatusKey("~F1~ Help", kbF1, cmHelp,
            NewStatusKey("~Alt+X~ Exit", kbAltX, cmQuit,
            NewStatusKey("~F10~ Menu", kbF10, cmMenu,
            NewStatusKey("~F6~ Next", kbF6, cmNext,
            NewStatusKey("~Alt+F3~ Close", kbAltF3, cmClose,
            NewStatusKey("", kbF5, cmZoom,
            NewStatusKey("", kbCtrlF5, cmResize,
            NewStatusKey("", kbShiftF6, cmPrev, nullptr)))))))),
        nullptr)));
  }

  // Help is asked for from anywhere, inside a dialog too: F1 and the Help buttons send
  // cmHelp, caught here on its way in; a help window already shown takes no second one.
  void GetEvent(TEvent& event) override {
    TApplication::GetEvent(event);
    if (event.What != evCommand || event.Command != cmHelp || helpShown_) return;
    const auto help = DemoCommands().find(cmHelp);
    if (help == DemoCommands().end()) return;
    // The handler runs a modal loop that fetches its events through this same method, so the flag
    // must be set before the call and cleared after it.
    helpShown_ = true;
    help->second();
    helpShown_ = false;
    ClearEvent(event);
  }

  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.What != evCommand) return;
    // Command 1002 gives entry 2. A command below 1000 wraps to a huge value, which the range test
    // further down turns away.
    const size_t entry = event.Command - cmFirstDemoEntry;
    if (event.Command == cmAbout) {
      MessageBox(aboutText, mfInformation | mfOKButton);
    } else if (event.Command == cmNew) {
      OpenWindow("Window", {"A new window."});
    } else if (event.Command == cmCloseAll) {
      CloseAll();
    } else if (auto command = DemoCommands().find(event.Command); command != DemoCommands().end()) {
      command->second();
    } else if (event.Command >= cmFirstDemoEntry && entry < DemoEntries().size()) {
      DemoEntries()[entry].Run();
    } else {
      return;
    }
    // Reached only when a branch above served the command; an unknown one returns earlier with its
    // event intact.
    ClearEvent(event);
  }

 private:
  void OpenWindow(const std::string& title, std::vector<std::string> lines) {
    // Counts from 1 and never goes down, so a closed window's number is not reused. The first
    // window spans (2, 1) to (46, 13), each later one starts two columns right and one row down,
    // and from the tenth on they carry no number.
    const int n = ++windowCount_;
    TRect r(2 * n, n, 2 * n + 44, n + 12);
    InsertWindow(new TDemoWindow(r, title,
                                 static_cast<int16_t>(n <= 9 ? n : wnNoNumber), std::move(lines)));
  }

  int windowCount_ = 0;
  bool helpShown_ = false;
};

}  // namespace

int main() {
  try {
    auto backend = std::make_unique<NcursesBackend>();
    // Tested before the application takes over the backend.
    if (!backend->Valid()) {
      std::fprintf(stderr, "vision-demo: needs a terminal on standard input and output\n");
      return 1;
    }
    TDemoApp app(std::move(backend));
    app.Run();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "vision-demo: %s\n", error.what());
    return 1;
  }
  return 0;
}
