// DoneDosMem and InitDosMem on POSIX: nothing to hand over.
#include "dos/dos_memory.h"

void DoneDosMem() noexcept {}

void InitDosMem() noexcept {}
