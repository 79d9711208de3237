// TGapBuffer: the editor's text storage, bytes with a movable gap at the place of editing,
// so that typing and deleting at one spot cost no more than the change itself.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TGapBuffer {
public:
  static constexpr size_t MaxLength = 65520;   // the most a buffer holds

  size_t Length() const { return Data.size() - GapLength(); }
  char At(size_t Pos) const { return Pos < GapStart ? Data[Pos] : Data[Pos + GapLength()]; }

  // False (and nothing changed) when the result would pass MaxLength or memory runs out.
  bool Replace(size_t From, size_t To, std::string_view Text) noexcept;
  std::string Slice(size_t From, size_t To) const;
  bool Assign(std::string_view Text) noexcept;   // false when memory runs out
  size_t Count(char C, size_t From, size_t To) const;

  // The text as two contiguous pieces, before and after the gap, for writing out.
  std::string_view Front() const { return {Data.data(), GapStart}; }
  std::string_view Back() const { return {Data.data() + GapEnd, Data.size() - GapEnd}; }

private:
  size_t GapLength() const { return GapEnd - GapStart; }
  void MoveGap(size_t Pos);
  bool Reserve(size_t Needed) noexcept;

  std::vector<char> Data;   // text before the gap, the gap, text after the gap
  size_t GapStart = 0;      // first byte of the gap
  size_t GapEnd = 0;        // first byte after the gap
};
