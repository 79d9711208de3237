// TFileReplacement: the new content of a file, written beside it under a name of its own and
// put in its place whole. Every program's output file goes through it: veldorc's modes, the
// workbench's generation, NAME.TRY and the desktop file.
#pragma once

#include <string>
#include <string_view>

class TFileReplacement {
public:
  TFileReplacement() = default;
  TFileReplacement(const TFileReplacement&) = delete;
  TFileReplacement& operator=(const TFileReplacement&) = delete;
  ~TFileReplacement();   // what was not committed is abandoned

  // Starts the new content of Path, in a temporary file made exclusively under an
  // unpredictable name in the directory of the file Path finally names (links followed).
  // Refused: a directory, FIFO, device or socket at Path, and the file Source itself under
  // any name (a symbolic or hard link: the same device and inode), when Source is given.
  // False with the reason set; the file is then untouched.
  bool Begin(const std::string& Path, const std::string& Source = {}) noexcept;
  // The temporary file's name, for a writer that opens it itself; empty when there is none.
  const std::string& TempName() const noexcept { return Temp; }
  // Writes Bytes whole; false, with the reason set, when a write fails.
  bool Write(std::string_view Bytes) noexcept;
  // How Commit puts the new file in place.
  enum class TCommit {
    Durable,      // flushed to the disk first, then renamed over the old file in one step
    Regenerable,  // output made again from its source at will: not flushed; the new file
                  // swaps names with the old one, which is then removed: this spares the
                  // flush that a file system makes of a file renamed over another
  };
  // Closes the temporary file, gives it the old file's permission bits (and owner, where
  // allowed; a new file: 0666 less the umask) and puts it in the file's place. False with the
  // reason set when a step fails: then the old file stands as it was and nothing is left.
  bool Commit(TCommit How = TCommit::Durable) noexcept;
  // Removes the temporary file: the old file stands as it was.
  void Abandon() noexcept;

  bool IsSource() const noexcept { return RefusedAsSource; }  // Begin refused Source itself
  int Error() const noexcept { return Errno; }                 // of the failure; 0 for IsSource

  // The failure as a text: the errno's ("Not a regular file" for a FIFO or device) or, for
  // the source itself, SourceText.
  std::string Reason(std::string_view SourceText) const;

private:
  bool Fail(int Error) noexcept;
  bool RenameIntoPlace() noexcept;
  bool ExchangeWithTheOld() noexcept;

  std::string Target;         // the file replaced, links followed
  std::string Temp;           // the temporary file, empty once renamed or removed
  int Fd = -1;
  bool Existed = false;       // Target was there at Begin; Mode, Uid, Gid are its
  unsigned Mode = 0;
  unsigned Uid = 0, Gid = 0;
  int Errno = 0;
  bool RefusedAsSource = false;
};

// Path and Source name the same file: the same device and inode, links followed.
bool IsSameFile(const std::string& Path, const std::string& Source) noexcept;
