// THelpFile: reads the help file (format in help_file_format.md) over a
// TDosStream: its index from help context to topic, and the topics themselves.
#pragma once

#include <cstdint>
#include <vector>

#include "vision/help/help_topic.h"
#include "vision/objects/dos_stream.h"

// The text of the topic shown for a context that the file does not cover.
inline constexpr const char* sNoHelpAvailable = "No help available in this context.";

class THelpFile {
 public:
  // Takes the stream over and reads the file's index. A stream that is not
  // stOk is kept as it is; a file that is not a help file sets its status to
  // stError. Either way the object is usable and every topic reads as no help.
  explicit THelpFile(TDosStream* S) noexcept;
  virtual ~THelpFile();  // disposes of the stream
  THelpFile(const THelpFile&) = delete;
  THelpFile& operator=(const THelpFile&) = delete;

  // A new topic for Context, owned by the caller: the file's topic, or a topic
  // holding sNoHelpAvailable when there is none (nullptr only without memory).
  THelpTopic* GetTopic(uint16_t Context) noexcept;

  TDosStream* Stream;

 private:
  struct IndexEntry {
    uint16_t Context;
    uint16_t Topic;
  };
  bool ReadIndex();
  bool ReadTopic(uint16_t topic, THelpTopic& into);

  std::vector<IndexEntry> index_;
  std::vector<uint32_t> topicOffsets_;
  int32_t fileSize_ = 0;
};

// Stream types of the help file need no registration here; kept so that the
// application's start-up reads as on the platform.
void RegisterHelpFile() noexcept;
