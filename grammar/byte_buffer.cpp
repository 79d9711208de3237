// The growing byte buffer of the code writers.
#include "grammar/byte_buffer.h"

#include <algorithm>
#include <cstring>
#include <new>

bool TByteBuffer::Grow(std::size_t Extra) {
  if (Broken) return false;
  // At least 64 KB, then doubling: with Capacity 65536, Used 65000 and Extra 1000, Wanted is
  // 131072.
  std::size_t Wanted =
      std::max(Used + Extra + CopySlack, std::max<std::size_t>(2 * Capacity, 64 * 1024));
  char* Grown = new (std::nothrow) char[Wanted];
  if (Grown == nullptr) {
    // The old buffer stays, so bytes already appended remain readable; growth is not tried again.
    Broken = true;
    return false;
  }
  // Copied before reset, which frees the old block.
  if (Used > 0) std::memcpy(Grown, Buffer.get(), Used);
  Buffer.reset(Grown);
  Capacity = Wanted;
  return true;
}

void TByteBuffer::AddLine(std::initializer_list<std::string_view> Pieces, std::size_t Indent) {
  std::size_t Size = LineSize(Pieces, Indent);
  if (!Reserve(Size)) return;
  PutLine(Buffer.get() + Used, Pieces, Indent);
  Used += Size;
}

void TByteBuffer::Repeat(std::size_t Begin, std::size_t End) {
  // Begin and End are offsets because Reserve may move the buffer.
  if (!Reserve(End - Begin)) return;
  std::memcpy(Buffer.get() + Used, Buffer.get() + Begin, End - Begin);
  Used += End - Begin;
}
