// The file and memory sinks of the code writers.
#include "grammar/output_sink.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <stdexcept>
#include <unistd.h>

namespace {

constexpr std::size_t FileBufferSize = 64 * 1024;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view OutOfMemory = "Not enough memory for the output";

std::string_view ErrnoText(int code) noexcept { return std::strerror(code); }

}  // namespace

// ---------------------------------------------------------------------------
// TOutputSink

void TOutputSink::WriteLine(std::initializer_list<std::string_view> Pieces,
                            std::size_t Indent) noexcept {
  if (Failed()) return;
  std::size_t Size = Indent + LineEnd.size();
  for (std::string_view Piece : Pieces) Size += Piece.size();
  std::size_t At = Pending.size();
  try {
    Pending.resize(At + Size, ' ');  // the blanks of the indent come with it
  } catch (const std::bad_alloc&) {
    Fail(OutOfMemory);
    return;
  } catch (const std::length_error&) {
    Fail(OutOfMemory);
    return;
  }
  char* Out = Pending.data() + At + Indent;
  for (std::string_view Piece : Pieces) {
    std::memcpy(Out, Piece.data(), Piece.size());
    Out += Piece.size();
  }
  std::memcpy(Out, LineEnd.data(), LineEnd.size());
  Total += Size;
  if (Pending.size() >= FlushSize) Drain();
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
  Descriptor = ::open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (Descriptor < 0) {
    Fail(ErrnoText(errno));
    return;
  }
  try {
    Pending.reserve(FileBufferSize + 4096);
  } catch (const std::bad_alloc&) {
    Fail(OutOfMemory);
  }
}

TFileSink::~TFileSink() { Close(); }

void TFileSink::Drain() noexcept {
  std::size_t done = 0;
  while (done < Pending.size()) {
    ssize_t n = ::write(Descriptor, Pending.data() + done, Pending.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(ErrnoText(n < 0 ? errno : ENOSPC));
      Pending.clear();
      return;
    }
    done += static_cast<std::size_t>(n);
  }
  Pending.clear();
}

bool TFileSink::Close() noexcept {
  if (Descriptor < 0) return !Failed();
  if (!Failed() && !Pending.empty()) Drain();
  if (::close(Descriptor) != 0) Fail(ErrnoText(errno));
  Descriptor = -1;
  return !Failed();
}

// ---------------------------------------------------------------------------
// TMemorySink

TMemorySink::TMemorySink() noexcept : TOutputSink(std::numeric_limits<std::size_t>::max()) {}
