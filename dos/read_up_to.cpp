// ReadUpTo over read(2), a block at a time.
#include "dos/read_up_to.h"

#include <unistd.h>

#include <cerrno>

// Appends block after block while Text, with what it held before, is no longer than Limit; true
// means either end of file or limit passed, and Text's size tells which.
bool ReadUpTo(int Descriptor, std::size_t Limit, std::string& Text) {
  char Block[16384];
  while (Text.size() <= Limit) {
    const ssize_t Got = read(Descriptor, Block, sizeof Block);
    if (Got == 0) return true;
    if (Got < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    Text.append(Block, static_cast<std::size_t>(Got));
  }
  return true;
}
