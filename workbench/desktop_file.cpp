// Reading and writing VELDOR.DSK. The first line names the format; each window line holds
// the bounds, the cursor and, after one blank, the file name to the end of the line.
#include "workbench/desktop_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <sstream>

#include "dos/file_replacement.h"
#include "dos/open_regular.h"

namespace {

constexpr const char* Header = "VELDOR desktop 1";

bool ParseWindow(const std::string& Line, TDesktopWindow& Window) {
  std::istringstream In(Line);
  std::string Word;
  if (!(In >> Word) || Word != "window") return false;
  if (!(In >> Window.AX >> Window.AY >> Window.BX >> Window.BY >> Window.CursorX >> Window.CursorY))
    return false;
  if (In.get() != ' ') return false;
  std::getline(In, Window.FileName);
  return !Window.FileName.empty() && Window.AX < Window.BX && Window.AY < Window.BY &&
         Window.CursorX >= 0 && Window.CursorY >= 0;
}

// The whole of a regular file; a FIFO or device named VELDOR.DSK is refused, never waited on.
bool ReadWhole(const std::string& Path, std::string& Text) {
  const int Fd = OpenRegularFile(Path, O_RDONLY);
  if (Fd < 0) return false;
  char Block[4096];
  ssize_t N;
  while ((N = ::read(Fd, Block, sizeof Block)) != 0) {
    if (N < 0 && errno == EINTR) continue;
    if (N < 0) break;
    Text.append(Block, static_cast<size_t>(N));
  }
  ::close(Fd);
  return N == 0;
}

}  // namespace

bool WriteDesktopFile(const std::string& Path, const std::vector<TDesktopWindow>& Windows) noexcept {
  int Error = ENOMEM;
  try {
    std::ostringstream Out;
    Out << Header << '\n';
    for (const auto& W : Windows) {
      if (W.FileName.find('\n') != std::string::npos) continue;
      Out << "window " << W.AX << ' ' << W.AY << ' ' << W.BX << ' ' << W.BY << ' ' << W.CursorX
          << ' ' << W.CursorY << ' ' << W.FileName << '\n';
    }
    TFileReplacement File;
    if (File.Begin(Path) && File.Write(Out.str()) && File.Commit()) return true;
    Error = File.Error();
  } catch (...) {
  }
  errno = Error;   // set last: nothing after it may change it
  return false;
}

bool ReadDesktopFile(const std::string& Path, std::vector<TDesktopWindow>& Windows) noexcept {
  try {
    std::string Text;
    if (!ReadWhole(Path, Text)) return false;
    std::istringstream In(Text);
    std::string Line;
    if (!std::getline(In, Line) || Line != Header) return false;
    std::vector<TDesktopWindow> Read;
    while (std::getline(In, Line)) {
      if (Line.empty()) continue;
      TDesktopWindow Window;
      if (!ParseWindow(Line, Window)) return false;
      Read.push_back(std::move(Window));
    }
    Windows = std::move(Read);
    return true;
  } catch (...) {
    return false;
  }
}
