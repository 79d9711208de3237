// Loading and the safe save: temp file, checked writes, fsync, then backup link and rename.
#include "vision/editors/text_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <new>

#include "dos/fsplit.h"
#include "dos/open_regular.h"
#include "dos/resolve_links.h"
#include "vision/platform/write_all.h"

namespace {

// Closes a descriptor and removes a temporary file unless released.
class TTempFile {
public:
  ~TTempFile() {
    if (Fd >= 0) ::close(Fd);
    if (!Name.empty()) ::unlink(Name.c_str());
  }
  bool Create(const std::string& Dir, const std::string& Base) {
    std::string Pattern = Dir + "." + Base + ".XXXXXX";
    Fd = ::mkstemp(Pattern.data());
    if (Fd < 0) return false;
    Name = Pattern;
    return true;
  }
  bool CloseChecked() {
    int F = Fd;
    Fd = -1;
    return ::close(F) == 0;
  }
  void Release() { Name.clear(); }

  int Fd = -1;
  std::string Name;
};

void SyncDirectory(const std::string& Dir) {
  int Fd = ::open(Dir.empty() ? "." : Dir.c_str(), O_RDONLY | O_DIRECTORY);
  if (Fd < 0) return;
  ::fsync(Fd);
  ::close(Fd);
}

// Without the right to give a file away the new one stays ours, with the old group if allowed.
void KeepOwner(int Fd, const struct stat& Old) {
  if (Old.st_uid == ::geteuid() && Old.st_gid == ::getegid()) return;
  if (::fchown(Fd, Old.st_uid, Old.st_gid) == 0) return;
  int Ignored = ::fchown(Fd, static_cast<uid_t>(-1), Old.st_gid);
  (void)Ignored;
}

mode_t NewFileMode() {
  mode_t Mask = ::umask(0);
  ::umask(Mask);
  return 0666 & ~Mask;
}

// A second name for the current file, made by a hard link where the file system has them and
// by a copy elsewhere, so that it can later take the .BAK name in one rename.
bool KeepPrevious(const std::string& Target, const std::string& Dir, const std::string& Base,
                  const struct stat& Old, TTempFile& Keep) {
  if (!Keep.Create(Dir, Base)) return false;
  ::close(Keep.Fd);
  Keep.Fd = -1;
  ::unlink(Keep.Name.c_str());
  if (::link(Target.c_str(), Keep.Name.c_str()) == 0) return true;
  int In = ::open(Target.c_str(), O_RDONLY);
  if (In < 0) return false;
  Keep.Fd = ::open(Keep.Name.c_str(), O_WRONLY | O_CREAT | O_EXCL, Old.st_mode & 07777);
  bool Ok = Keep.Fd >= 0;
  char Block[16384];
  for (ssize_t N; Ok && (N = ::read(In, Block, sizeof Block)) != 0;) {
    if (N < 0 && errno == EINTR) continue;
    Ok = N > 0 && WriteAll(Keep.Fd, {Block, static_cast<size_t>(N)});
  }
  ::close(In);
  return Ok && ::fsync(Keep.Fd) == 0 && Keep.CloseChecked();
}

}  // namespace

std::string NormalizeLineEnds(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size() + Text.size() / 32);
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r')) Out += '\r';
    Out += Text[I];
  }
  return Out;
}

TLoadResult LoadTextFile(const std::string& Path, size_t MaxBytes, std::string& Text) noexcept {
  int Fd = OpenRegularFile(Path, O_RDONLY);
  if (Fd < 0) return TLoadResult::ReadError;
  TLoadResult Result = TLoadResult::Ok;
  try {
    std::string Raw;
    char Block[16384];
    for (ssize_t N; Result == TLoadResult::Ok && (N = ::read(Fd, Block, sizeof Block)) != 0;) {
      if (N < 0 && errno == EINTR) continue;
      if (N < 0) Result = TLoadResult::ReadError;
      else if (Raw.append(Block, static_cast<size_t>(N)).size() > MaxBytes) Result = TLoadResult::TooLarge;
    }
    if (Result == TLoadResult::Ok) {
      Text = NormalizeLineEnds(Raw);
      if (Text.size() > MaxBytes) Result = TLoadResult::TooLarge;
    }
  } catch (const std::bad_alloc&) {
    Result = TLoadResult::NoMemory;
  }
  ::close(Fd);
  return Result;
}

std::string BackupFileName(const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  return Dir + Name + ".BAK";
}

// The order: the new text goes to a temporary file beside the target, every write, the fsync
// and the close checked; then the previous version gets a second name, the temporary file
// takes the target's name, and that second name becomes NAME.BAK. Whatever fails undoes the
// steps before it.
TSaveResult SaveTextFile(const std::string& Path, std::string_view Front, std::string_view Back,
                         bool Backup, int* Error) noexcept {
  int Unasked = 0;
  int& Why = Error != nullptr ? *Error : Unasked;
  // The errno is taken before the temporary files' clean-up can change it.
  auto Fails = [&Why](TSaveResult Result, int Errno) {
    Why = Errno;
    return Result;
  };
  try {
    std::string Target = ResolveLinks(Path);
    size_t Slash = Target.rfind('/');
    std::string Dir = Slash == std::string::npos ? std::string() : Target.substr(0, Slash + 1);
    std::string Base = Target.substr(Slash == std::string::npos ? 0 : Slash + 1);
    struct stat Old;
    bool Exists = ::stat(Target.c_str(), &Old) == 0;
    if (Exists && !S_ISREG(Old.st_mode))
      return Fails(TSaveResult::CreateError, S_ISDIR(Old.st_mode) ? EISDIR : ENXIO);
    if (Exists && ::access(Target.c_str(), W_OK) != 0) return Fails(TSaveResult::CreateError, errno);

    TTempFile New;
    if (!New.Create(Dir, Base)) return Fails(TSaveResult::CreateError, errno);
    if (!WriteAll(New.Fd, Front) || !WriteAll(New.Fd, Back)) return Fails(TSaveResult::WriteError, errno);
    // The owner first: a change of owner clears the set-user-id and set-group-id bits.
    if (Exists) KeepOwner(New.Fd, Old);
    ::fchmod(New.Fd, Exists ? Old.st_mode & 07777 : NewFileMode());
    if (::fsync(New.Fd) != 0 || !New.CloseChecked()) return Fails(TSaveResult::WriteError, errno);

    std::string BakName = BackupFileName(Target);
    bool MakeBackup = Backup && Exists && BakName != Target;
    TTempFile Keep;
    if (MakeBackup && !KeepPrevious(Target, Dir, Base, Old, Keep))
      return Fails(TSaveResult::BackupError, errno);
    if (::rename(New.Name.c_str(), Target.c_str()) != 0) return Fails(TSaveResult::CreateError, errno);
    New.Release();
    if (MakeBackup && ::rename(Keep.Name.c_str(), BakName.c_str()) != 0) {
      const int RenameErrno = errno;
      if (::rename(Keep.Name.c_str(), Target.c_str()) == 0) Keep.Release();
      SyncDirectory(Dir);
      return Fails(TSaveResult::BackupError, RenameErrno);
    }
    Keep.Release();
    SyncDirectory(Dir);
    return TSaveResult::Ok;
  } catch (const std::bad_alloc&) {
    return Fails(TSaveResult::WriteError, ENOMEM);
  }
}
