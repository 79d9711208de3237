// The history lists: one vector of strings per id, oldest first inside, each
// capped so that a long session cannot grow them without bound.
#include "vision/dialogs/history_list.h"

#include <array>
#include <vector>

namespace {

constexpr std::size_t kMaxEntriesPerList = 64;

std::array<std::vector<std::string>, 256>& Lists() {
  static std::array<std::vector<std::string>, 256> lists;
  return lists;
}

}  // namespace

void HistoryAdd(uint8_t id, const std::string& str) noexcept {
  if (str.empty()) return;
  auto& list = Lists()[id];
  std::erase(list, str);
  try {
    list.push_back(str);
  } catch (...) {  // out of memory: the entry is simply not remembered
    return;
  }
  if (list.size() > kMaxEntriesPerList) list.erase(list.begin());
}

int HistoryCount(uint8_t id) { return static_cast<int>(Lists()[id].size()); }

std::string HistoryStr(uint8_t id, int index) {
  const auto& list = Lists()[id];
  if (index < 0 || index >= static_cast<int>(list.size())) return {};
  return list[list.size() - 1 - static_cast<std::size_t>(index)];
}

void ClearHistory() {
  for (auto& list : Lists()) list.clear();
}
