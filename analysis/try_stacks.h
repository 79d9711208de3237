// TTryStacks: the returns of a run's open calls as numbered chains, so that a parser state
// (the step it goes on with and the calls it returns through) is two numbers. The try
// runner numbers the states of its runs' children in them; the example search settles
// and numbers its states there.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "analysis/key_table.h"

class TTryStacks {
public:
  // The number of the chain Below with the return Top on it; 0 is the chain of no call.
  // Equal chains get equal numbers.
  int With(int Below, int Top);
  int Below(int Stack) const { return Chains[static_cast<size_t>(Stack) - 1].first; }
  int Top(int Stack) const { return Chains[static_cast<size_t>(Stack) - 1].second; }
  // The number of the returns listed from the bottom up, and the list of a number.
  int Of(const std::vector<int>& Returns, size_t From = 0);
  std::vector<int> Returns(int Stack) const;

private:
  std::vector<std::pair<int, int>> Chains;  // by number less one: below, top
  TKeyTable<int> Index;                     // by below and top: the number
};
