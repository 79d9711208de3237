// WriteHelpFile: header, index, topic offsets, then the topic records.
#include "vision/help/help_file_writer.h"

#include <algorithm>
#include <new>
#include <string>

#include "vision/help/help_file_layout.h"

namespace {

// Builds the whole help file in memory, then writes it to the stream in one call, in the layout
// THelpFile reads. The header and sorted index come first, then a block of zero offsets, each
// patched when its topic's record begins. Counts and text lengths are stored in 16 bits and must
// fit them.
class Writer {
 public:
  void Byte(uint8_t value) { bytes_.push_back(static_cast<char>(value)); }
  void Word(uint16_t value) {
    Byte(static_cast<uint8_t>(value));
    Byte(static_cast<uint8_t>(value >> 8));
  }
  void Long(uint32_t value) {
    Word(static_cast<uint16_t>(value));
    Word(static_cast<uint16_t>(value >> 16));
  }
  void Text(const std::string& text) { bytes_ += text; }
  void PatchLong(std::size_t at, uint32_t value) {
    // Low byte first, as Long writes it; the four bytes must already be there.
    for (int i = 0; i < 4; ++i) bytes_[at + i] = static_cast<char>(value >> (8 * i));
  }
  std::size_t Size() const { return bytes_.size(); }
  const std::string& Bytes() const { return bytes_; }

 private:
  std::string bytes_;
};

// The order and size of the fields must match THelpFile::ReadTopic.
void WriteTopic(Writer& out, const THelpTopic& topic) {
  out.Word(static_cast<uint16_t>(topic.Paragraphs().size()));
  for (const THelpParagraph& paragraph : topic.Paragraphs()) {
    out.Byte(paragraph.Wrap ? 1 : 0);
    out.Word(static_cast<uint16_t>(paragraph.Text.size()));
    out.Text(paragraph.Text);
  }
  out.Word(static_cast<uint16_t>(topic.CrossRefs().size()));
  for (const THelpCrossRef& ref : topic.CrossRefs()) {
    out.Word(ref.Ref);
    out.Word(ref.Offset);
    out.Byte(ref.Length);
  }
}

}  // namespace

bool WriteHelpFile(TDosStream& S, const std::vector<THelpTopic>& Topics,
                   std::vector<THelpIndexEntry> Index) noexcept {
  try {
    // ReadIndex refuses contexts that do not ascend strictly, so a context given twice would make
    // the file unreadable. Index is a copy, and the caller's order stays.
    std::sort(Index.begin(), Index.end(),
              [](const THelpIndexEntry& a, const THelpIndexEntry& b) { return a.Context < b.Context; });
    Writer out;
    // The length is passed because kHelpMagic has no terminating zero.
    out.Text(std::string(kHelpMagic, sizeof kHelpMagic));
    out.Word(kHelpVersion);
    out.Word(static_cast<uint16_t>(Topics.size()));
    out.Word(static_cast<uint16_t>(Index.size()));
    for (const THelpIndexEntry& entry : Index) {
      out.Word(entry.Context);
      out.Word(entry.Topic);
    }
    const std::size_t offsets = out.Size();
    for (std::size_t i = 0; i < Topics.size(); ++i) out.Long(0);
    for (std::size_t i = 0; i < Topics.size(); ++i) {
      // With 2 index entries and 3 topics the offsets start at 10 + 8 = 18 and the first topic at
      // 30.
      out.PatchLong(offsets + 4 * i, static_cast<uint32_t>(out.Size()));
      WriteTopic(out, Topics[i]);
    }
    S.Seek(0);
    S.Write(out.Bytes().data(), static_cast<uint32_t>(out.Size()));
    // Drops what a longer earlier content would leave behind the new end.
    S.Truncate();
    return S.Status == stOk;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
