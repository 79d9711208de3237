// PrintStr over the standard output descriptor.
#include "dos/print_str.h"

#include <unistd.h>

#include <cerrno>

// Repeats write because one call may take only part of S; an interrupted call is retried, and
// another failure drops the rest without a report.
void PrintStr(const std::string& S) noexcept {
  std::size_t written = 0;
  while (written < S.size()) {
    const ssize_t n = write(STDOUT_FILENO, S.data() + written, S.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    written += static_cast<std::size_t>(n);
  }
}
