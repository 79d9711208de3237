// Where the code writers put the generated source, line by line: a file on
// disk (TFileSink) or a string in memory (TMemorySink). No write ever throws.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "grammar/line_bytes.h"

// A line sink. Every line ends with CR LF; a failed sink drops the lines that
// follow and keeps the reason of its first failure (an errno text).
class TOutputSink {
 public:
  virtual ~TOutputSink() = default;
  TOutputSink(const TOutputSink&) = delete;
  TOutputSink& operator=(const TOutputSink&) = delete;

  // Indent blanks, the text, CR LF.
  void WriteLine(std::string_view Text, std::size_t Indent = 0) noexcept {
    WriteLine({Text}, Indent);
  }
  // Indent blanks, the pieces one after the other, CR LF. Inline: the writers give the
  // pieces as a list of known length, whose loops then unfold.
  [[gnu::always_inline]] void WriteLine(std::initializer_list<std::string_view> Pieces,
                                        std::size_t Indent = 0) noexcept {
    if (Failed()) return;
    std::size_t Size = LineSize(Pieces, Indent);
    if (Capacity - Used < Size + CopySlack && !Reserve(Size + CopySlack)) return;
    PutLine(Buffer.get() + Used, Pieces, Indent);
    Used += Size;
    Total += Size;
    if (Used >= FlushSize) Drain();
  }

  // The same with the pieces one by one (LineSizeOf): the code writers' lines.
  template <class... TPieces>
  [[gnu::always_inline]] void WritePieces(std::size_t Indent, const TPieces&... Pieces) noexcept {
    if (Failed()) return;
    std::size_t Size = LineSizeOf(Indent, Pieces...);
    if (Capacity - Used < Size + CopySlack && !Reserve(Size + CopySlack)) return;
    PutLineOf(Buffer.get() + Used, Indent, Pieces...);
    Used += Size;
    Total += Size;
    if (Used >= FlushSize) Drain();
  }

  // Bytes as they stand, lines already put together: a part of the output written again.
  void WriteBytes(std::string_view Bytes) noexcept {
    while (!Bytes.empty() && !Failed()) {
      std::size_t Part = FlushSize > Used ? std::min(Bytes.size(), FlushSize - Used) : Bytes.size();
      if (Capacity - Used < Part && !Reserve(Part)) return;
      std::memcpy(Buffer.get() + Used, Bytes.data(), Part);
      Used += Part;
      Total += Part;
      if (Used >= FlushSize) Drain();
      Bytes.remove_prefix(Part);
    }
  }

  bool Failed() const noexcept { return !Reason.empty(); }
  std::size_t Written() const noexcept { return Total; }  // bytes of every line accepted
  const std::string& FailureReason() const noexcept { return Reason; }

 protected:
  explicit TOutputSink(std::size_t AFlushSize) noexcept : FlushSize(AFlushSize) {}

  // Hands the pending bytes on and empties them; a failure is recorded with Fail.
  virtual void Drain() noexcept = 0;
  void Fail(std::string_view Why) noexcept;

  std::string_view Pending() const noexcept { return {Buffer.get(), Used}; }
  void ClearPending() noexcept { Used = 0; }
  // Drops the first Count pending bytes and keeps the rest.
  void ConsumePending(std::size_t Count) noexcept;
  std::size_t Total = 0;  // bytes accepted so far
  bool Reserve(std::size_t Extra) noexcept;  // room for Extra more bytes, or a failure

 private:

  std::unique_ptr<char[]> Buffer;  // bytes written and not yet drained
  std::size_t Used = 0;            // of Buffer
  std::size_t Capacity = 0;        // of Buffer
  std::size_t FlushSize;           // the bytes are drained once this many are pending
  std::string Reason;              // first failure, empty while all is well
};

// Creates the file, or replaces what it holds, and writes through a buffer. An existing
// file is overwritten in place and cut to the new length when it is closed: the pages it
// already has are reused, where emptying it first would free them only to allocate them
// again (and would make the file system flush the file at close). Whole pages are written
// at page offsets, so none of the old pages has to be read back. Whatever happens, the file
// ends up holding exactly the bytes written, as if it had been emptied first.
class TFileSink final : public TOutputSink {
 public:
  explicit TFileSink(const std::string& Path) noexcept;
  ~TFileSink() override;

  // Writes what is buffered, cuts off what is left of the old contents and closes the
  // file; false when that or any earlier step failed (FailureReason says why).
  bool Close() noexcept;

 private:
  void Drain() noexcept override;
  void WriteOut(std::string_view Bytes) noexcept;

  int Descriptor = -1;      // the open file, -1 once closed or never opened
  std::size_t Landed = 0;   // bytes now in the file from its start
  std::size_t OldSize = 0;  // the file's size when it was opened
};

// Keeps the whole output in memory: tests, fuzzing, benchmarks.
class TMemorySink final : public TOutputSink {
 public:
  TMemorySink() noexcept;

  std::string_view Text() const noexcept { return Pending(); }
  void Clear() noexcept {
    ClearPending();
    Total = 0;
  }

 private:
  void Drain() noexcept override {}
};
