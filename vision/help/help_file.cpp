// THelpFile: the reading side of the help file format.
#include "vision/help/help_file.h"

#include <algorithm>
#include <memory>
#include <new>

#include "vision/help/help_file_layout.h"

namespace {

// Opens a help file by checking its header and loading its index and topic offsets, then builds
// topics on request from the same stream. Reader decodes values low byte first; its callers test
// Ok() afterwards instead of after each read. ReadIndex runs once, from the constructor, and later
// lookups rely on what it checked: contexts strictly ascending and topic numbers below the offset
// count. When loading fails both tables are emptied, so GetTopic falls through to the no-help
// topic.
class Reader {
 public:
  explicit Reader(TDosStream& stream) : stream_(stream) {}
  uint8_t Byte() {
    uint8_t value = 0;
    stream_.Read(&value, 1);
    return value;
  }
  uint16_t Word() {
    uint8_t bytes[2] = {};
    stream_.Read(bytes, 2);
    return static_cast<uint16_t>(bytes[0] | bytes[1] << 8);
  }
  uint32_t Long() {
    // The low word is read in its own statement, because the operands of | have no fixed order of
    // evaluation.
    const uint32_t low = Word();
    return low | static_cast<uint32_t>(Word()) << 16;
  }
  std::string Text(uint16_t length) {
    std::string text(length, '\0');
    stream_.Read(text.data(), length);
    return text;
  }
  bool Ok() const { return stream_.Status == stOk; }

 private:
  TDosStream& stream_;
};

}  // namespace

THelpFile::THelpFile(TDosStream* S) noexcept : Stream(S) {
  if (Stream == nullptr || Stream->Status != stOk) return;
  bool read = false;
  try {
    read = ReadIndex();
  } catch (const std::bad_alloc&) {
    read = false;
  }
  if (!read) {
    index_.clear();
    topicOffsets_.clear();
    Stream->Reset();  // a short read here means "not a help file" too
    Stream->Error(stError, 0);
  }
}

THelpFile::~THelpFile() { delete Stream; }

bool THelpFile::ReadIndex() {
  fileSize_ = Stream->GetSize();
  Stream->Seek(0);
  Reader in(*Stream);
  char magic[sizeof kHelpMagic] = {};
  Stream->Read(magic, sizeof magic);
  if (!in.Ok() || !std::equal(magic, magic + sizeof magic, kHelpMagic)) return false;
  if (in.Word() != kHelpVersion) return false;
  const uint16_t topics = in.Word();
  const uint16_t entries = in.Word();
  // An index entry and a topic offset take 4 bytes each: 3 entries and 2 topics need 10 + 4 * 5 =
  // 30 bytes.
  if (!in.Ok() || kHelpHeaderSize + 4 * (int32_t{entries} + topics) > fileSize_) return false;
  uint16_t previous = 0;
  for (uint16_t i = 0; i < entries; ++i) {
    // Braces evaluate left to right, so the context is read before the topic.
    const IndexEntry entry{in.Word(), in.Word()};
    // GetTopic's binary search needs ascending contexts; this also refuses duplicates, while i > 0
    // lets the first context be 0.
    if (entry.Topic >= topics || (i > 0 && entry.Context <= previous)) return false;
    previous = entry.Context;
    index_.push_back(entry);
  }
  for (uint16_t i = 0; i < topics; ++i) {
    const uint32_t offset = in.Long();
    if (offset >= static_cast<uint32_t>(fileSize_)) return false;
    topicOffsets_.push_back(offset);
  }
  return in.Ok();
}

bool THelpFile::ReadTopic(uint16_t topic, THelpTopic& into) {
  Stream->Seek(static_cast<int32_t>(topicOffsets_[topic]));
  Reader in(*Stream);
  const uint16_t paragraphs = in.Word();
  for (uint16_t i = 0; i < paragraphs && in.Ok(); ++i) {
    const bool wrap = in.Byte() != 0;
    const uint16_t length = in.Word();
    // Tested before Text allocates the length the file claims.
    if (Stream->GetPos() + int32_t{length} > fileSize_) return false;
    into.AddParagraph(wrap, in.Text(length));
  }
  const uint16_t refs = in.Word();
  for (uint16_t i = 0; i < refs && in.Ok(); ++i) {
    THelpCrossRef ref;
    ref.Ref = in.Word();
    ref.Offset = in.Word();
    ref.Length = in.Byte();
    // The paragraphs are complete by now, so TextLength is final; a reference may end exactly at
    // the text's end.
    if (std::size_t{ref.Offset} + ref.Length > into.TextLength()) return false;
    into.AddCrossRef(ref);
  }
  return in.Ok();
}

THelpTopic* THelpFile::GetTopic(uint16_t Context) noexcept {
  try {
    const auto found = std::lower_bound(index_.begin(), index_.end(), Context,
                                        [](const IndexEntry& entry, uint16_t context) { return entry.Context < context; });
    // lower_bound gives the first context not below the wanted one, so equality is still tested.
    // With a null Stream the index is empty and the test stops before using it.
    if (found != index_.end() && found->Context == Context && Stream->Status == stOk) {
      auto topic = std::make_unique<THelpTopic>();
      if (ReadTopic(found->Topic, *topic)) return topic.release();
      // Clears a failed read's status, which would otherwise make the test above refuse later
      // topics too.
      Stream->Reset();
    }
    auto* none = new THelpTopic;
    none->AddParagraph(true, sNoHelpAvailable);
    return none;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

void RegisterHelpFile() noexcept {}
