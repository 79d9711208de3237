// The numbered chains of returns of TTryStacks.
#include "analysis/try_stacks.h"

#include <algorithm>

int TTryStacks::With(int Below, int Top) {
  const uint64_t Key = static_cast<uint64_t>(static_cast<uint32_t>(Below)) << 32 | static_cast<uint32_t>(Top);
  bool New = false;
  const int Number = Index.Insert(Key, static_cast<int>(Chains.size()) + 1, New);
  if (New) Chains.emplace_back(Below, Top);
  return Number;
}

int TTryStacks::Of(const std::vector<int>& Returns, size_t From) {
  int Stack = 0;
  for (size_t I = From; I < Returns.size(); ++I) Stack = With(Stack, Returns[I]);
  return Stack;
}

std::vector<int> TTryStacks::Returns(int Stack) const {
  std::vector<int> List;
  for (; Stack != 0; Stack = Below(Stack)) List.push_back(Top(Stack));
  std::reverse(List.begin(), List.end());
  return List;
}
