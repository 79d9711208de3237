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
  // The members that Other does not hold.
  TTerminalSet Without(const TTerminalSet& Other) const;
  bool Empty() const;
  int Size() const;
  // The smallest member, or -1 for an empty set.
  int First() const;
  // The members in ascending order; with Max, the first Max of them.
  std::vector<int> Members(size_t Max = SIZE_MAX) const;
  // The words of the bit vector: bit T % 64 of word T / 64 is terminal T.
  size_t Words() const { return Bits.size(); }
  uint64_t Word(size_t I) const { return I < Bits.size() ? Bits[I] : 0; }
  bool operator==(const TTerminalSet& Other) const;

private:
  std::vector<uint64_t> Bits;          // bit T % 64 of word T / 64: terminal T is a member
};
