// TTerminalSet: a set of the grammar's terminals by their index in TFirstFollow's table,
// as a bit vector, so the set algebra of the checks stays fast on large grammars.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TTerminalSet {
public:
  bool Has(int Terminal) const;
  void Add(int Terminal);
  // Adds every member of Other; true when that added one.
  bool AddAll(const TTerminalSet& Other);
  bool Intersects(const TTerminalSet& Other) const;
  TTerminalSet Intersection(const TTerminalSet& Other) const;
  bool Empty() const;
  int Size() const;
  // The members in ascending order.
  std::vector<int> Members() const;
  bool operator==(const TTerminalSet& Other) const;

private:
  std::vector<uint64_t> Bits;          // bit T % 64 of word T / 64: terminal T is a member
};
