// TGapBuffer: moving the gap, growing the storage, slices and counts across the gap.
#include "vision/editors/gap_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

// Pos counts text bytes, without the gap. With a gap at 4 to 10, MoveGap(1) shifts the bytes at 1
// to 3 up to 7 to 9, and the gap becomes 1 to 7. The ranges overlap when N exceeds the gap length,
// hence memmove.
void TGapBuffer::MoveGap(size_t Pos) {
  if (Pos < GapStart) {
    size_t N = GapStart - Pos;
    std::memmove(Data.data() + GapEnd - N, Data.data() + Pos, N);
    GapStart -= N;
    GapEnd -= N;
  } else if (Pos > GapStart) {
    size_t N = Pos - GapStart;
    std::memmove(Data.data() + GapStart, Data.data() + GapEnd, N);
    GapStart += N;
    GapEnd += N;
  }
}

// Grows by doubling, so a run of insertions costs amortised constant time each.
bool TGapBuffer::Reserve(size_t Needed) noexcept {
  if (GapLength() >= Needed) return true;
  size_t Len = Length();
  // A full buffer of 2000 bytes needing 10 more gets 4000; a very small one starts at 1024.
  size_t NewSize = std::max<size_t>({Data.size() * 2, Len + Needed, 1024});
  try {
    std::vector<char> Grown(NewSize);
    size_t BackLen = Data.size() - GapEnd;
    if (GapStart > 0) std::memcpy(Grown.data(), Data.data(), GapStart);
    if (BackLen > 0) std::memcpy(Grown.data() + NewSize - BackLen, Data.data() + GapEnd, BackLen);
    // The back piece sits at the end of the new storage, so all the added room falls into the gap
    // and GapStart stays valid.
    GapEnd = NewSize - BackLen;
    Data.swap(Grown);
  } catch (const std::bad_alloc&) {
    return false;
  }
  return true;
}

bool TGapBuffer::Replace(size_t From, size_t To, std::string_view Text) noexcept {
  size_t Len = Length();
  To = std::min(To, Len);
  From = std::min(From, To);
  size_t Removed = To - From;
  if (Len - Removed + Text.size() > MaxLength) return false;
  // The removed bytes join the gap, so only the excess needs room. Both refusals come before the
  // first change.
  if (Text.size() > Removed && !Reserve(Text.size() - Removed)) return false;
  MoveGap(To);
  // The removed range now ends at the gap, and pulling GapStart back swallows it. Replacing 2 to 4
  // of "abcdef" by "XYZ" puts the gap at 4, then 2, then 5, giving "abXYZef".
  GapStart = From;
  if (!Text.empty()) std::memcpy(Data.data() + GapStart, Text.data(), Text.size());
  GapStart += Text.size();
  return true;
}

std::string TGapBuffer::Slice(size_t From, size_t To) const {
  To = std::min(To, Length());
  std::string S;
  if (From >= To) return S;
  S.reserve(To - From);
  if (From < GapStart) S.append(Data.data() + From, std::min(To, GapStart) - From);
  if (To > GapStart) {
    size_t B = std::max(From, GapStart);
    S.append(Data.data() + B + GapLength(), To - B);
  }
  return S;
}

bool TGapBuffer::Assign(std::string_view Text) noexcept {
  if (Text.size() > MaxLength) return false;
  try {
    Data.assign(Text.begin(), Text.end());
  } catch (const std::bad_alloc&) {
    return false;
  }
  // An empty gap at the end: the next insertion has to grow the storage.
  GapStart = GapEnd = Data.size();
  return true;
}

size_t TGapBuffer::Count(char C, size_t From, size_t To) const {
  To = std::min(To, Length());
  size_t N = 0;
  if (From < GapStart) {
    const char* P = Data.data();
    N += std::count(P + From, P + std::min(To, GapStart), C);
  }
  if (To > GapStart) {
    // Shifted by the gap length, P takes text positions directly for the part behind the gap.
    const char* P = Data.data() + GapLength();
    N += std::count(P + std::max(From, GapStart), P + To, C);
  }
  return N;
}
