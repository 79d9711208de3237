// TByteBuffer: bytes put together in place, growing as they come; a failure to grow is
// kept, not thrown. The code writers keep the groups they copy in one, and put the names
// of a repetition's set together in another.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "grammar/line_bytes.h"

class TByteBuffer {
public:
  std::size_t Size() const { return Used; }
  bool Failed() const { return Broken; }
  std::string_view Bytes(std::size_t Begin, std::size_t End) const {
    return {Buffer.get() + Begin, End - Begin};
  }
  void Clear() { Used = 0; }
  // Appends the pieces (each a std::string_view or what one is made from); false, with
  // nothing appended, when no memory is left.
  template <class... TPieces>
  bool Append(const TPieces&... Pieces) {
    if (!Reserve((std::string_view(Pieces).size() + ... + 0))) return false;
    auto Put = [this](std::string_view Piece) {
      CopyBytes(Buffer.get() + Used, Piece.data(), Piece.size());
      Used += Piece.size();
    };
    (Put(Pieces), ...);
    return true;
  }
  // Appends a line of Indent blanks, the pieces and CR LF.
  void AddLine(std::initializer_list<std::string_view> Pieces, std::size_t Indent);
  // Appends a copy of its own bytes from Begin to End.
  void Repeat(std::size_t Begin, std::size_t End);

private:
  // Room for Extra more bytes and CopySlack; false, and Failed, when no memory is left.
  bool Reserve(std::size_t Extra) { return Capacity - Used >= Extra + CopySlack || Grow(Extra); }
  bool Grow(std::size_t Extra);

  std::unique_ptr<char[]> Buffer;
  std::size_t Used = 0;                // of Buffer
  std::size_t Capacity = 0;            // of Buffer
  bool Broken = false;                 // out of memory once: nothing more is appended
};
