// veldorc's standard streams: both the iostreams and stdio, which share the descriptors.
#include "tools/veldorc/standard_streams.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iostream>

void IgnoreWriteSignals() noexcept {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

bool StandardStreamsWritten() noexcept {
  errno = 0;
  try {
    std::cout.flush();
  } catch (...) {
    return false;
  }
  const bool Flushed = std::fflush(stdout) == 0;
  if (Flushed && std::cout && std::cerr && !std::ferror(stdout) && !std::ferror(stderr)) return true;
  // Said on stderr, which may itself be the stream that failed.
  const int Error = errno;
  std::fputs("veldorc: cannot write standard output", stderr);
  if (Error != 0) {
    std::fputs(": ", stderr);
    std::fputs(std::strerror(Error), stderr);
  }
  std::fputs("\n", stderr);
  return false;
}
