// ResolveLinks: lstat and readlink, one link at a time.
#include "dos/resolve_links.h"

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

std::string ResolveLinks(std::string Path) {
  for (int Depth = 0; Depth < 40; ++Depth) {
    struct stat St;
    if (::lstat(Path.c_str(), &St) != 0 || !S_ISLNK(St.st_mode)) return Path;
    char Target[PATH_MAX];
    const ssize_t N = ::readlink(Path.c_str(), Target, sizeof Target - 1);
    if (N <= 0) return Path;
    std::string Link(Target, static_cast<size_t>(N));
    if (Link.front() == '/') {
      Path = std::move(Link);
    } else {
      const size_t Slash = Path.rfind('/');
      Path = (Slash == std::string::npos ? std::string() : Path.substr(0, Slash + 1)) + Link;
    }
  }
  return Path;
}
