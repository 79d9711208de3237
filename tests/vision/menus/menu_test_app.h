// The application the menu tests drive: the bar of a typical workbench, a status
// line of two definitions with hints, and a record of every command it receives.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vision/app/application.h"
#include "vision/menus/menu_bar.h"
#include "vision/menus/status_line.h"
#include "vision/menus/std_menu_items.h"

// Supplies the application that menu and status line tests run: a bar of four titles, a status
// line with two ranges of help contexts, and a log of commands. Menu entries carry a help context;
// the status line uses it to choose its keys and, through Hint, the text beside them. Keys and
// clicks come back as evCommand events to HandleEvent, which logs each one before the base class
// acts on it, so a test reads Commands to see what its input produced.
inline constexpr uint16_t cmAbout = 100;
inline constexpr uint16_t cmGenerate = 101;
inline constexpr uint16_t hcAbout = 1000;
inline constexpr uint16_t hcFileMenu = 1010;
inline constexpr uint16_t hcEditMenu = 1020;
inline constexpr uint16_t hcWindowMenu = 1060;

class HintStatusLine : public TStatusLine {
 public:
  using TStatusLine::TStatusLine;
  // A context that is not in the table gives an empty string, so the line shows its keys alone.
  std::string Hint(uint16_t helpCtx) override {
    static const std::map<uint16_t, std::string> hints{
        {hcAbout, "Copyright & Version Information"},
        {hcFileMenu, "Files Operations"},
        {hcNew, "Open New File"},
        {hcOpen, "Open (Grammar) File"},
        {hcSave, "Save Current File to Disk"},
    };
    auto it = hints.find(helpCtx);
    return it == hints.end() ? "" : it->second;
  }
};

class MenuTestApp : public TApplication {
 public:
  explicit MenuTestApp(std::unique_ptr<Backend> backend) : TApplication(std::move(backend)) {}

  TMenuBar* InitMenuBar(const TRect& bounds) override {
    TRect r = bounds;
    r.B.Y = r.A.Y + 1;
    // The last argument of each NewSubMenu is the next title, so the bar reads left to right and
    // the final nullptr ends it.
    return new TMenuBar(r, NewMenu(
        NewSubMenu("~\xF0~", hcAbout, NewMenu(
            NewItem("~A~bout", "", kbNoKey, cmAbout, hcAbout, nullptr)),
        NewSubMenu("~F~ile", hcFileMenu, NewMenu(StdFileMenuItems(nullptr)),
        NewSubMenu("~E~dit", hcEditMenu, NewMenu(StdEditMenuItems(nullptr)),
        NewSubMenu("~W~indow", hcWindowMenu, NewMenu(StdWindowMenuItems(nullptr)),
        nullptr))))));
  }

  TStatusLine* InitStatusLine(const TRect& bounds) override {
    TRect r = bounds;
    r.A.Y = r.B.Y - 1;
    return new HintStatusLine(r,
        NewStatusDef(0, 999,
            NewStatusKey("~F1~ Help", kbF1, cmHelp,
            NewStatusKey("~F2~ Save", kbF2, cmSave,
            NewStatusKey("~F3~ Open", kbF3, cmOpen,
            NewStatusKey("~F9~ Generate", kbF9, cmGenerate, nullptr)))),
        NewStatusDef(1000, 0xFFFF,
            NewStatusKey("~F1~ Help", kbF1, cmHelp, nullptr),
        nullptr)));
  }

  void HandleEvent(TEvent& event) override {
    // Logged before the base class runs, because handling a command may clear the event.
    if (event.What == evCommand) Commands.push_back(event.Command);
    TApplication::HandleEvent(event);
  }

  std::vector<uint16_t> Commands;  // every command that reached the application
};

// The text of a row without its trailing blanks.
inline std::string Trimmed(const std::string& row) {
  // For a row of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the result is
  // empty.
  return row.substr(0, row.find_last_not_of(' ') + 1);
}
