// The bytes of one generated line, put together in place: the fixed-width moves that copy
// the few bytes of an indentation or of a piece without a call.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>

// Bytes a line may write past its end inside the buffer (FillBlanks), later overwritten.
inline constexpr std::size_t CopySlack = 64;

// Size bytes, at least sizeof(T) and at most twice that, as two overlapping moves of T.
template <class T>
inline void CopyTwoWords(char* To, const char* From, std::size_t Size) noexcept {
  T Head, Tail;
  std::memcpy(&Head, From, sizeof(T));
  std::memcpy(&Tail, From + Size - sizeof(T), sizeof(T));
  std::memcpy(To, &Head, sizeof(T));
  std::memcpy(To + Size - sizeof(T), &Tail, sizeof(T));
}

// Size bytes from From to To. The pieces of a line are mostly a few bytes long: two
// overlapping moves of a fixed width copy them without a call and without reading past
// the piece.
inline void CopyBytes(char* To, const char* From, std::size_t Size) noexcept {
  if (Size > 16) {
    std::memcpy(To, From, Size);
  } else if (Size >= 8) {
    CopyTwoWords<uint64_t>(To, From, Size);
  } else if (Size >= 4) {
    CopyTwoWords<uint32_t>(To, From, Size);
  } else if (Size > 0) {
    To[0] = From[0];
    To[Size / 2] = From[Size / 2];
    To[Size - 1] = From[Size - 1];
  }
}

// Count blanks at To. A usual indentation is one fixed move of CopySlack blanks, the ones
// past it written inside the CopySlack bytes the buffer keeps free beyond the line.
inline void FillBlanks(char* To, std::size_t Count) noexcept {
  static constexpr char Blanks[CopySlack + 1] =
      "                                                                ";
  if (Count > CopySlack) {
    std::memset(To, ' ', Count);
    return;
  }
  std::memcpy(To, Blanks, CopySlack);
}

// Bytes of a line of Indent blanks, the pieces and CR LF.
[[gnu::always_inline]] inline std::size_t LineSize(std::initializer_list<std::string_view> Pieces,
                                                   std::size_t Indent) noexcept {
  std::size_t Size = Indent + 2;
  for (std::string_view Piece : Pieces) Size += Piece.size();
  return Size;
}

// Puts the line at Out, which has room for its LineSize and CopySlack bytes more.
[[gnu::always_inline]] inline void PutLine(char* Out, std::initializer_list<std::string_view> Pieces,
                                           std::size_t Indent) noexcept {
  FillBlanks(Out, Indent);
  Out += Indent;
  for (std::string_view Piece : Pieces) {
    CopyBytes(Out, Piece.data(), Piece.size());
    Out += Piece.size();
  }
  Out[0] = '\r';
  Out[1] = '\n';
}

// The same for pieces given one by one, each anything a std::string_view is made from:
// each call site's loop unfolds, and the lengths of its constant pieces are known there.
template <class... TPieces>
[[gnu::always_inline]] inline std::size_t LineSizeOf(std::size_t Indent,
                                                     const TPieces&... Pieces) noexcept {
  return (Indent + 2) + (std::string_view(Pieces).size() + ... + 0);
}

template <class... TPieces>
[[gnu::always_inline]] inline void PutLineOf(char* Out, std::size_t Indent,
                                             const TPieces&... Pieces) noexcept {
  FillBlanks(Out, Indent);
  Out += Indent;
  auto Put = [&Out](std::string_view Piece) {
    CopyBytes(Out, Piece.data(), Piece.size());
    Out += Piece.size();
  };
  (Put(Pieces), ...);
  Out[0] = '\r';
  Out[1] = '\n';
}
