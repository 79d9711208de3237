// The demo's registry: each demo file adds menu entries, handlers of the standard
// menus' commands and windows opened at start by a static DemoRegistration, so the
// demo builds with or without it.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "vision/views/keys.h"

struct DemoEntry {
  std::string Menu;            // title of the menu it joins, e.g. "~D~ialogs"
  std::string Name;            // entry text with a ~hot~ letter
  std::function<void()> Run;   // what choosing it does
  std::string KeyText;         // shown at the right, may be empty
  uint16_t KeyCode = kbNoKey;  // shortcut, kbNoKey for none
};

// Entries in registration order; the demo numbers their commands itself.
std::vector<DemoEntry>& DemoEntries();
// Run once the application and its desktop exist, e.g. to open a window.
std::vector<std::function<void()>>& DemoStartups();
// What a standard command (cmOpen, cmChangeDir...) does in this demo.
std::map<uint16_t, std::function<void()>>& DemoCommands();

struct DemoRegistration {
  explicit DemoRegistration(DemoEntry entry) { DemoEntries().push_back(std::move(entry)); }
  explicit DemoRegistration(std::function<void()> startup) {
    DemoStartups().push_back(std::move(startup));
  }
  DemoRegistration(uint16_t command, std::function<void()> run) {
    DemoCommands()[command] = std::move(run);
  }
};
