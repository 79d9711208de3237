// DosVersion on POSIX: a fixed DOS 5.0.
#include "dos/dos_version.h"

uint16_t DosVersion() noexcept {
  constexpr uint16_t kMajor = 5;
  constexpr uint16_t kMinor = 0;
  return static_cast<uint16_t>(kMinor << 8 | kMajor);
}
