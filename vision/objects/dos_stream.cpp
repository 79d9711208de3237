// TDosStream over POSIX file descriptors.
#include "vision/objects/dos_stream.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {

// The constructor opens the file, and the other methods work on that one descriptor. Failures are
// kept in Status, where the first one stays until Reset, and while it is set reads, writes and
// seeks leave the file alone. Reading and writing loop because one system call may move fewer
// bytes than asked.
int OpenFlags(uint16_t mode) {
  switch (mode) {
    case stCreate: return O_RDWR | O_CREAT | O_TRUNC;
    case stOpenRead: return O_RDONLY;
    case stOpenWrite: return O_WRONLY;
    case stOpen: return O_RDWR;
    default: return -1;
  }
}

int16_t ErrorNumber() { return static_cast<int16_t>(errno); }

}  // namespace

TDosStream::TDosStream(const std::string& FileName, uint16_t Mode) noexcept {
  const int flags = OpenFlags(Mode);
  if (flags < 0) {
    Error(stInitError, EINVAL);
    return;
  }
  // Programs started later do not inherit the descriptor; the umask narrows the 0666 of a new
  // file.
  Handle = open(FileName.c_str(), flags | O_CLOEXEC, 0666);
  if (Handle < 0) {
    Error(stInitError, ErrorNumber());
    return;
  }
  struct stat info {};
  // A directory can be opened for reading, so it has to be turned away here.
  if (fstat(Handle, &info) != 0 || S_ISDIR(info.st_mode)) {
    close(Handle);
    // Keeps the destructor from closing the descriptor a second time.
    Handle = -1;
    Error(stInitError, EISDIR);
  }
}

TDosStream::~TDosStream() {
  if (Handle >= 0) close(Handle);
}

void TDosStream::Error(int16_t Code, int16_t Info) noexcept {
  if (Status != stOk) return;
  Status = Code;
  ErrorInfo = Info;
}

void TDosStream::Reset() noexcept {
  Status = stOk;
  ErrorInfo = 0;
}

void TDosStream::Read(void* Buf, uint32_t Count) noexcept {
  auto* out = static_cast<char*>(Buf);
  uint32_t done = 0;
  while (Status == stOk && done < Count) {
    const ssize_t n = read(Handle, out + done, Count - done);
    // A signal broke in before any byte was moved, so the call is repeated.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // Zero bytes means end of file, told from a system error by an info of 0.
      Error(stReadError, n < 0 ? ErrorNumber() : 0);
      break;
    }
    done += static_cast<uint32_t>(n);
  }
  // With 6 bytes left of 10 asked, the last 4 are zeroed; if an error already stood, the whole
  // buffer is.
  if (done < Count) std::memset(out + done, 0, Count - done);
}

void TDosStream::Write(const void* Buf, uint32_t Count) noexcept {
  const auto* in = static_cast<const char*>(Buf);
  uint32_t done = 0;
  while (Status == stOk && done < Count) {
    const ssize_t n = write(Handle, in + done, Count - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Error(stWriteError, n < 0 ? ErrorNumber() : 0);
      break;
    }
    done += static_cast<uint32_t>(n);
  }
}

void TDosStream::Seek(int32_t Pos) noexcept {
  if (Status != stOk) return;
  if (Pos < 0 || lseek(Handle, Pos, SEEK_SET) < 0) Error(stError, Pos < 0 ? EINVAL : ErrorNumber());
}

int32_t TDosStream::GetPos() noexcept {
  if (Status != stOk) return -1;
  const off_t pos = lseek(Handle, 0, SEEK_CUR);
  if (pos < 0) Error(stError, ErrorNumber());
  return pos < 0 ? -1 : static_cast<int32_t>(pos);
}

int32_t TDosStream::GetSize() noexcept {
  if (Status != stOk) return -1;
  struct stat info {};
  if (fstat(Handle, &info) != 0) {
    Error(stError, ErrorNumber());
    return -1;
  }
  return static_cast<int32_t>(info.st_size);
}

void TDosStream::Truncate() noexcept {
  const int32_t pos = GetPos();
  // A failed GetPos sets Status, so its -1 never reaches ftruncate.
  if (Status == stOk && ftruncate(Handle, pos) != 0) Error(stError, ErrorNumber());
}
