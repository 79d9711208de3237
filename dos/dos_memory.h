// DoneDosMem and InitDosMem: give DOS the memory above the heap for a child, and take it back.
// A POSIX child gets its own address space, so both do nothing; they keep the
// suspension order of Make and the DOS shell readable as the platform's.
#pragma once

void DoneDosMem() noexcept;
void InitDosMem() noexcept;
