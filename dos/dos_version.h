// DosVersion: the DOS version the program believes it runs under.
#pragma once

#include <cstdint>

// Major version in the low byte, minor in the high byte. POSIX passes the
// program's own path as argument 0, as DOS 3 and later do, so the answer is 5.0.
uint16_t DosVersion() noexcept;
