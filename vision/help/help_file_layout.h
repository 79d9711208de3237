// The fixed parts of the help file format, shared by its reader and writer.
#pragma once

#include <cstdint>

inline constexpr char kHelpMagic[4] = {'V', 'H', 'L', 'P'};
inline constexpr uint16_t kHelpVersion = 1;
inline constexpr int32_t kHelpHeaderSize = 10;  // magic, version, topic and index counts
