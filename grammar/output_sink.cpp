// The file and memory sinks of the code writers.
#include "grammar/output_sink.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <unistd.h>

#include "dos/open_regular.h"

namespace {

constexpr std::size_t FileBufferSize = 64 * 1024;
constexpr std::size_t FileBufferSlack = 4 * 1024;  // for the line that passes FileBufferSize
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view OutOfMemory = "Not enough memory for the output";

std::string_view ErrnoText(int code) noexcept { return std::strerror(code); }

// Bytes a line may write past its end inside the buffer (FillBlanks), later overwritten.
constexpr std::size_t CopySlack = 64;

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

}  // namespace

// ---------------------------------------------------------------------------
// TOutputSink

void TOutputSink::WriteLine(std::initializer_list<std::string_view> Pieces,
                            std::size_t Indent) noexcept {
  if (Failed()) return;
  std::size_t Size = Indent + LineEnd.size();
  for (std::string_view Piece : Pieces) Size += Piece.size();
  if (Capacity - Used < Size + CopySlack && !Reserve(Size + CopySlack)) return;
  char* Out = Buffer.get() + Used;
  FillBlanks(Out, Indent);
  Out += Indent;
  for (std::string_view Piece : Pieces) {
    CopyBytes(Out, Piece.data(), Piece.size());
    Out += Piece.size();
  }
  Out[0] = '\r';
  Out[1] = '\n';
  Used += Size;
  Total += Size;
  if (Used >= FlushSize) Drain();
}

bool TOutputSink::Reserve(std::size_t Extra) noexcept {
  std::size_t Wanted = std::max(Used + Extra, std::max<std::size_t>(2 * Capacity, 4096));
  char* Grown = new (std::nothrow) char[Wanted];
  if (Grown == nullptr) {
    Fail(OutOfMemory);
    return false;
  }
  if (Used > 0) std::memcpy(Grown, Buffer.get(), Used);
  Buffer.reset(Grown);
  Capacity = Wanted;
  return true;
}

void TOutputSink::Fail(std::string_view Why) noexcept {
  if (Failed()) return;
  try {
    Reason = Why.empty() ? std::string_view("Unknown error") : Why;
  } catch (const std::bad_alloc&) {
    Reason.clear();
    Reason.push_back('?');  // fits the small-string buffer, cannot throw
  }
}

// ---------------------------------------------------------------------------
// TFileSink

TFileSink::TFileSink(const std::string& Path) noexcept : TOutputSink(FileBufferSize) {
  Descriptor = OpenRegularFile(Path, O_WRONLY | O_CREAT | O_TRUNC);
  if (Descriptor < 0) {
    Fail(OpenFailureText(errno));
    return;
  }
  Reserve(FileBufferSize + FileBufferSlack);  // at once, not doubling up from 4 KiB
}

TFileSink::~TFileSink() { Close(); }

void TFileSink::Drain() noexcept {
  std::string_view Bytes = Pending();
  while (!Bytes.empty()) {
    ssize_t N = ::write(Descriptor, Bytes.data(), Bytes.size());
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) {
      Fail(ErrnoText(N < 0 ? errno : ENOSPC));
      break;
    }
    Bytes.remove_prefix(static_cast<std::size_t>(N));
  }
  ClearPending();
}

bool TFileSink::Close() noexcept {
  if (Descriptor < 0) return !Failed();
  if (!Failed() && !Pending().empty()) Drain();
  if (::close(Descriptor) != 0) Fail(ErrnoText(errno));
  Descriptor = -1;
  return !Failed();
}

// ---------------------------------------------------------------------------
// TMemorySink

TMemorySink::TMemorySink() noexcept : TOutputSink(std::numeric_limits<std::size_t>::max()) {}
