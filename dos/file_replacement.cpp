// TFileReplacement: mkostemp beside the target, checked writes, fsync and close, the old
// mode and owner, then one rename; whatever fails removes the temporary file.
#include "dos/file_replacement.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "dos/open_regular.h"
#include "dos/resolve_links.h"

namespace {

mode_t NewFileMode() {
  const mode_t Mask = ::umask(0);
  ::umask(Mask);
  return 0666 & ~Mask;
}

// Without the right to give a file away the new one stays ours, with the old group if allowed.
void KeepOwner(int Fd, uid_t Uid, gid_t Gid) {
  if (Uid == ::geteuid() && Gid == ::getegid()) return;
  if (::fchown(Fd, Uid, Gid) == 0) return;
  const int Ignored = ::fchown(Fd, static_cast<uid_t>(-1), Gid);
  (void)Ignored;
}

}  // namespace

bool IsSameFile(const std::string& Path, const std::string& Source) noexcept {
  struct stat A {}, B {};
  return ::stat(Path.c_str(), &A) == 0 && ::stat(Source.c_str(), &B) == 0 &&
         A.st_dev == B.st_dev && A.st_ino == B.st_ino;
}

TFileReplacement::~TFileReplacement() { Abandon(); }

bool TFileReplacement::Fail(int Error) noexcept {
  Errno = Error;
  Abandon();
  return false;
}

bool TFileReplacement::Begin(const std::string& Path, const std::string& Source) noexcept {
  Abandon();
  Errno = 0;
  RefusedAsSource = false;
  try {
    if (!Source.empty() && IsSameFile(Path, Source)) {
      RefusedAsSource = true;
      return false;
    }
    Target = ResolveLinks(Path);
    struct stat Old {};
    Existed = ::stat(Target.c_str(), &Old) == 0;
    if (!Existed && errno != ENOENT) return Fail(errno);   // a loop of links is not replaced
    if (Existed && S_ISDIR(Old.st_mode)) return Fail(EISDIR);
    if (Existed && !S_ISREG(Old.st_mode)) return Fail(ENXIO);
    if (Existed && ::access(Target.c_str(), W_OK) != 0) return Fail(errno);
    Mode = Existed ? Old.st_mode & 07777 : NewFileMode();
    Uid = Old.st_uid;
    Gid = Old.st_gid;
    const size_t Slash = Target.rfind('/');
    const size_t Start = Slash == std::string::npos ? 0 : Slash + 1;
    std::string Pattern = Target.substr(0, Start) + "." + Target.substr(Start) + ".XXXXXX";
    Fd = ::mkostemp(Pattern.data(), O_CLOEXEC);
    if (Fd < 0) return Fail(errno);
    Temp = std::move(Pattern);
    return true;
  } catch (const std::bad_alloc&) {
    return Fail(ENOMEM);
  }
}

bool TFileReplacement::Write(std::string_view Bytes) noexcept {
  while (!Bytes.empty()) {
    const ssize_t N = ::write(Fd, Bytes.data(), Bytes.size());
    if (N < 0 && errno == EINTR) continue;
    if (N <= 0) return Fail(N < 0 ? errno : ENOSPC);
    Bytes.remove_prefix(static_cast<size_t>(N));
  }
  return true;
}

bool TFileReplacement::Commit(TCommit How) noexcept {
  if (Fd < 0) return false;
  // The owner first: a change of owner clears the set-user-id and set-group-id bits.
  if (Existed) KeepOwner(Fd, static_cast<uid_t>(Uid), static_cast<gid_t>(Gid));
  if (::fchmod(Fd, static_cast<mode_t>(Mode)) != 0) return Fail(errno);
  if (How == TCommit::Durable && ::fsync(Fd) != 0) return Fail(errno);
  const int Closing = Fd;
  Fd = -1;
  if (::close(Closing) != 0) return Fail(errno);
  const bool Placed = How == TCommit::Regenerable && Existed ? ExchangeWithTheOld() : RenameIntoPlace();
  if (!Placed) return Fail(errno);
  Temp.clear();
  return true;
}

bool TFileReplacement::RenameIntoPlace() noexcept {
  return ::rename(Temp.c_str(), Target.c_str()) == 0;
}

// The new file and the old one swap their names in one step, so the name never stands empty,
// and the old one, now under the temporary name, is removed. Where the file system cannot
// swap (or the old file has gone meanwhile) the new file is renamed over the name instead.
bool TFileReplacement::ExchangeWithTheOld() noexcept {
  if (::renameat2(AT_FDCWD, Temp.c_str(), AT_FDCWD, Target.c_str(), RENAME_EXCHANGE) != 0)
    return errno == EINVAL || errno == ENOSYS || errno == ENOENT ? RenameIntoPlace() : false;
  ::unlink(Temp.c_str());
  return true;
}

void TFileReplacement::Abandon() noexcept {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
  if (!Temp.empty()) ::unlink(Temp.c_str());
  Temp.clear();
}

std::string TFileReplacement::Reason(std::string_view SourceText) const {
  return RefusedAsSource ? std::string(SourceText) : std::string(OpenFailureText(Errno));
}
