// The file and memory sinks of the code writers.
#include "grammar/output_sink.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <new>


namespace {

constexpr std::size_t FileBufferSize = 64 * 1024;
constexpr std::size_t FileBufferSlack = 8 * 1024;  // the part page kept, and the line that passes FileBufferSize
constexpr std::size_t PageSize = 4096;
constexpr std::string_view OutOfMemory = "Not enough memory for the output";

std::string_view ErrnoText(int code) noexcept { return std::strerror(code); }

}  // namespace

// ---------------------------------------------------------------------------
// TOutputSink

bool TOutputSink::Reserve(std::size_t Extra) noexcept {
  // At least doubling keeps the copying small over many lines. A first request for 100 bytes gets
  // 4096; with 4096 held and 4000 used, 200 more give 8192.
  std::size_t Wanted = std::max(Used + Extra, std::max<std::size_t>(2 * Capacity, 4096));
  char* Grown = new (std::nothrow) char[Wanted];
  if (Grown == nullptr) {
    // The old buffer and its pending bytes stay as they were; only the new bytes are dropped.
    Fail(OutOfMemory);
    return false;
  }
  if (Used > 0) std::memcpy(Grown, Buffer.get(), Used);
  Buffer.reset(Grown);
  Capacity = Wanted;
  return true;
}

void TOutputSink::ConsumePending(std::size_t Count) noexcept {
  // The kept tail can overlap its new place, so memcpy would not do.
  std::memmove(Buffer.get(), Buffer.get() + Count, Used - Count);
  Used -= Count;
}

void TOutputSink::Fail(std::string_view Why) noexcept {
  if (Failed()) return;
  try {
    // Failed() tests for a non-empty Reason, so an empty text must not be stored.
    Reason = Why.empty() ? std::string_view("Unknown error") : Why;
  } catch (const std::bad_alloc&) {
    Reason.clear();
    Reason.push_back('?');  // fits the small-string buffer, cannot throw
  }
}

// ---------------------------------------------------------------------------
// TFileSink

TFileSink::TFileSink(const std::string& Path, const std::string& Source) noexcept
    : TOutputSink(FileBufferSize) {
  Open = File.Begin(Path, Source);
  if (!Open) {
    try {
      Fail(File.Reason(SourceRefusal));
    } catch (const std::bad_alloc&) {
      Fail(OutOfMemory);
    }
    return;
  }
  Reserve(FileBufferSize + FileBufferSlack);  // at once, not doubling up from 4 KiB
}

TFileSink::~TFileSink() = default;

// The whole pages pending; the rest waits for the lines that follow.
void TFileSink::Drain() noexcept {
  // With 65600 bytes pending, 65536 are written and 64 kept, so the next write starts on a page
  // boundary again.
  const std::size_t Whole = Pending().size() / PageSize * PageSize;
  WriteOut(Pending().substr(0, Whole));
  if (Failed()) {
    ClearPending();
  } else {
    ConsumePending(Whole);
  }
}

void TFileSink::WriteOut(std::string_view Bytes) noexcept {
  if (!File.Write(Bytes)) Fail(ErrnoText(File.Error()));
}

bool TFileSink::Close() noexcept {
  if (!Open) return !Failed();
  Open = false;
  if (!Failed()) WriteOut(Pending());
  ClearPending();
  if (!Failed() && !File.Commit(TFileReplacement::TCommit::Regenerable)) Fail(ErrnoText(File.Error()));
  File.Abandon();
  return !Failed();
}

// ---------------------------------------------------------------------------
// TMemorySink and TCountingSink

TMemorySink::TMemorySink() noexcept : TOutputSink(std::numeric_limits<std::size_t>::max()) {}

TCountingSink::TCountingSink() noexcept : TOutputSink(FileBufferSize) {}
