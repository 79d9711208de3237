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

#include "dos/file_replacement.h"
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

// Writes the file through a buffer into a new file beside it, which takes its place whole
// when closed (TFileReplacement): a failed write leaves the earlier file as it was and no
// other file behind. Refused: anything but a regular file, and the file Source itself under
// any name (a link to it), whose reason is SourceRefusal.
class TFileSink final : public TOutputSink {
 public:
  explicit TFileSink(const std::string& Path, const std::string& Source = {}) noexcept;
  ~TFileSink() override;   // a sink not closed leaves the earlier file as it was

  // Writes what is buffered and puts the new file in place; false when that or any earlier
  // step failed (FailureReason says why), and then the earlier file stands.
  bool Close() noexcept;

 private:
  void Drain() noexcept override;
  void WriteOut(std::string_view Bytes) noexcept;

  TFileReplacement File;   // the new content, until Close puts it in place
  bool Open = false;       // Begin succeeded and Close has not run
};

// The reason given for an output that is the grammar file itself.
inline constexpr std::string_view SourceRefusal = "it is the grammar file";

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

// Counts the output and keeps none of it: a generation run for its outcome alone. Lines
// are dropped a buffer at a time, so memory stays that buffer's size however long the code.
class TCountingSink final : public TOutputSink {
 public:
  TCountingSink() noexcept;

 private:
  void Drain() noexcept override { ClearPending(); }
};
