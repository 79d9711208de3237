// OpenRegularFile: O_NONBLOCK keeps open(2) from waiting for the other end of a FIFO; fstat
// then refuses whatever is no regular file before a byte is read or written.
#include "dos/open_regular.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

int OpenRegularFile(const std::string& Path, int Flags, mode_t Mode) noexcept {
  const int Fd = ::open(Path.c_str(), Flags | O_NONBLOCK | O_CLOEXEC, Mode);
  if (Fd < 0) return -1;
  struct stat St;
  int Error = 0;
  if (::fstat(Fd, &St) != 0) Error = errno;
  else if (S_ISDIR(St.st_mode)) Error = EISDIR;
  else if (!S_ISREG(St.st_mode)) Error = ENXIO;
  else if (::fcntl(Fd, F_SETFL, ::fcntl(Fd, F_GETFL) & ~O_NONBLOCK) != 0) Error = errno;
  if (Error == 0) return Fd;
  ::close(Fd);
  errno = Error;
  return -1;
}

const char* OpenFailureText(int Error) noexcept {
  return Error == ENXIO ? "Not a regular file" : std::strerror(Error);
}
