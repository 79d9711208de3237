// WriteHelpFile: the writing side of the help file format, used by helpc.
#pragma once

#include <cstdint>
#include <vector>

#include "vision/help/help_topic.h"
#include "vision/objects/dos_stream.h"

struct THelpIndexEntry {
  uint16_t Context;  // a help context
  uint16_t Topic;    // the topic it shows: an index into the topics
};

// Limits of the format: a paragraph and a topic's whole text hold at most this many bytes.
inline constexpr std::size_t kHelpMaxTopicText = 0xFFFF;

// Writes the topics and the index (in any order; each context once) to S from
// its start. The caller keeps texts within kHelpMaxTopicText and references
// within 255 bytes. False when the stream failed.
bool WriteHelpFile(TDosStream& S, const std::vector<THelpTopic>& Topics,
                   std::vector<THelpIndexEntry> Index) noexcept;
