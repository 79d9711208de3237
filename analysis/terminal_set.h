// TTerminalSet: a set of the grammar's terminals by their index in TFirstFollow's table,
// as a bit vector, so the set algebra of the checks stays fast on large grammars. Copies
// share their words until one of them changes, and an empty set that takes in another
// takes its words: the many lists whose sets are one rule's FIRST hold it once.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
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
  size_t Words() const { return Bits ? Bits->size() : 0; }
  uint64_t Word(size_t I) const { return Bits && I < Bits->size() ? (*Bits)[I] : 0; }
  bool operator==(const TTerminalSet& Other) const;

private:
  using TWords = std::vector<uint64_t>;
  // The words, of this set alone: copied first when they are shared.
  TWords& Own();

  std::shared_ptr<TWords> Bits;        // nullptr: empty; shared by copies until one changes
};
