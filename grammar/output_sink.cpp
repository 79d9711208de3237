// The file and memory sinks of the code writers.
#include "grammar/output_sink.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <limits>
#include <new>
#include <unistd.h>

namespace {

constexpr std::size_t FileBufferSize = 64 * 1024;
constexpr std::string_view LineEnd = "\r\n";
constexpr std::string_view OutOfMemory = "Not enough memory for the output";

std::string_view ErrnoText(int code) noexcept { return std::strerror(code); }

}  // namespace

// ---------------------------------------------------------------------------
// TOutputSink

void TOutputSink::WriteLine(std::string_view text, std::size_t indent) noexcept {
  if (Failed()) return;
  try {
    Pending.append(indent, ' ');
    Pending.append(text);
    Pending.append(LineEnd);
  } catch (const std::bad_alloc&) {
    Fail(OutOfMemory);
    return;
  }
  if (Pending.size() >= FlushSize) Drain();
}

void TOutputSink::Fail(std::string_view reason) noexcept {
  if (Failed()) return;
  try {
    Reason = reason.empty() ? std::string_view("Unknown error") : reason;
  } catch (const std::bad_alloc&) {
    Reason.clear();
    Reason.push_back('?');  // fits the small-string buffer, cannot throw
  }
}

// ---------------------------------------------------------------------------
// TFileSink

TFileSink::TFileSink(const std::string& path) noexcept : TOutputSink(FileBufferSize) {
  Descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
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
