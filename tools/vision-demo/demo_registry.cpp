// The demo's registry lists, made on first use so registration order across
// files does not matter.
#include "tools/vision-demo/demo_registry.h"

std::vector<DemoEntry>& DemoEntries() {
  static std::vector<DemoEntry> entries;
  return entries;
}

std::vector<std::function<void()>>& DemoStartups() {
  static std::vector<std::function<void()>> startups;
  return startups;
}

std::map<uint16_t, std::function<void()>>& DemoCommands() {
  static std::map<uint16_t, std::function<void()>> commands;
  return commands;
}
