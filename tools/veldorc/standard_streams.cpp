// veldorc's standard streams: both the iostreams and stdio, which share the descriptors.
#include "tools/veldorc/standard_streams.h"

#include <csignal>
#include <cstdio>
#include <iostream>

void IgnoreWriteSignals() noexcept {
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);
}

bool StandardStreamsWritten() noexcept {
  try {
    std::cout.flush();
  } catch (...) {
    return false;
  }
  const bool Flushed = std::fflush(stdout) == 0;
  return Flushed && std::cout && std::cerr && !std::ferror(stdout) && !std::ferror(stderr);
}
