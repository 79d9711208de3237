// TEditDistance: the number of edits (insert, delete, replace, swap two neighbours) from one
// name to others, by the bit-vector method: a column of the distance table is a few words,
// so comparing a name of m letters with one of n costs n steps, not m * n cells. The rule
// checks use it to guess which rule an undefined name stands for.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

class TEditDistance {
public:
  // Names hold at most 80 characters; a Pattern past MaxPattern is compared with none.
  static constexpr size_t MaxPattern = 128;

  explicit TEditDistance(std::string_view APattern);
  // The edits from the pattern to Text, or Limit + 1 when there are more than Limit.
  size_t To(std::string_view Text, size_t Limit) const;

private:
  __extension__ typedef unsigned __int128 TBits;  // one bit per letter of the pattern

  size_t Length;                       // of the pattern
  TBits Mask = 0;                      // its letters' bits
  std::array<TBits, 256> Where{};      // by character: the letters of the pattern it is
};
