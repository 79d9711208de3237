// NAME.TRY: the Try window's input and token classes, in a small line-based text form.
#include "analysis/try_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <new>

#include "dos/file_replacement.h"
#include "dos/fsplit.h"
#include "dos/read_up_to.h"

namespace {

// Converts the Try window's state to text and back, and moves that text to and from disk. Parsing
// collects class lines up to the bare "input" line and takes everything after it as sample input,
// changing only line ends. Loading checks the file's kind and size before it parses; saving builds
// the whole text first, writes it to a temporary and renames that into place. Both disk functions
// are noexcept, so they turn a failed allocation into False and a Problem text.
constexpr std::string_view Header = "VELDOR TRY 1";
constexpr size_t MaxTryFileSize = 1 << 20;   // more than an editor holds

// The lines of Text (CR LF or LF ends), the last one without its end.
std::vector<std::string_view> Lines(std::string_view Text) {
  std::vector<std::string_view> Out;
  while (!Text.empty()) {
    size_t End = Text.find('\n');
    // The views point into Text, and ParseTryFile relies on that to compute offsets. Without a
    // further LF, End is npos and substr takes all the rest. A final line end adds no empty line:
    // "A\nB\n" gives two lines.
    std::string_view Line = Text.substr(0, End);
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    Out.push_back(Line);
    if (End == std::string_view::npos) break;
    Text.remove_prefix(End + 1);
  }
  return Out;
}

// The text with every line end made CR LF.
std::string WithCrLf(std::string_view Text) {
  std::string Out;
  for (size_t I = 0; I < Text.size(); ++I) {
    // Only an LF without a CR before it gets one, so converting twice changes nothing: "a\nb\r\n"
    // becomes "a\r\nb\r\n".
    if (Text[I] == '\n' && (I == 0 || Text[I - 1] != '\r')) Out.push_back('\r');
    Out.push_back(Text[I]);
  }
  return Out;
}

// "class KEYWORD CLASS" read into Classes; anything else is passed over.
void ReadClassLine(std::string_view Line, TTokenClassChoices& Classes) {
  constexpr std::string_view Word = "class ";
  if (!Line.starts_with(Word)) return;
  Line.remove_prefix(Word.size());
  // Splitting at the last blank lets the key word itself hold blanks: "class A B literal" gives
  // key word "A B" and class name "literal".
  const size_t Blank = Line.rfind(' ');
  if (Blank == std::string_view::npos || Blank == 0) return;
  TTokenClass Class;
  if (TokenClassOf(Line.substr(Blank + 1), Class)) Classes[std::string(Line.substr(0, Blank))] = Class;
}

}  // namespace

std::string TryFileName(std::string_view GrammarPath) {
  std::string Dir, Name, Ext;
  FSplit(std::string(GrammarPath), Dir, Name, Ext);
  // The extension's first letter sets the case: x.grm gives x.try, while X.GRM or a name without
  // extension gets .TRY.
  const bool Lower = !Ext.empty() && Ext[1] >= 'a' && Ext[1] <= 'z';
  return Dir + Name + (Lower ? ".try" : ".TRY");
}

std::string FormatTryFile(const TTryFile& File) {
  std::string Text(Header);
  Text += "\r\n";
  for (const auto& [KeyWord, Class] : File.Classes) {
    Text += "class " + KeyWord + " " + std::string(TokenClassName(Class)) + "\r\n";
  }
  Text += "input\r\n";
  return Text + WithCrLf(File.Input);
}

TTryFile ParseTryFile(std::string_view Text) {
  TTryFile File;
  std::vector<std::string_view> All = Lines(Text);
  if (All.empty() || All[0] != Header) {
    File.Input = WithCrLf(Text);
    return File;
  }
  size_t Offset = All[0].size();
  for (size_t I = 1; I < All.size(); ++I) {
    // Each line is a view into Text, so the pointer difference is its position, and Offset ends
    // just before its line end. In "VELDOR TRY 1\ninput\nab" the input line starts at 13, Offset
    // is 18 and Rest is "\nab".
    Offset = static_cast<size_t>(All[I].data() - Text.data()) + All[I].size();
    if (All[I] == "input") {
      std::string_view Rest = Text.substr(Offset);
      // Just one line end is removed, so blank lines at the start of the sample input survive.
      if (Rest.starts_with("\r\n")) {
        Rest.remove_prefix(2);
      } else if (Rest.starts_with("\n")) {
        Rest.remove_prefix(1);
      }
      File.Input = WithCrLf(Rest);
      return File;
    }
    ReadClassLine(All[I], File.Classes);
  }
  return File;  // no input line: the classes alone
}

bool LoadTryFile(const std::string& Path, TTryFile& File, std::string& Problem) noexcept {
  try {
    // Cleared first, so a missing or unreadable file does not leave the caller's earlier contents
    // in File.
    File = TTryFile{};
    // Not blocking: a FIFO in its place is refused below, not waited on.
    const int Descriptor = open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (Descriptor < 0) {
      if (errno == ENOENT) return true;
      Problem = "cannot read " + Path + ": " + std::strerror(errno);
      return false;
    }
    struct stat Info {};
    if (fstat(Descriptor, &Info) != 0 || !S_ISREG(Info.st_mode)) {
      close(Descriptor);
      Problem = "cannot read " + Path + ": not a regular file";
      return false;
    }
    std::string Raw;
    const bool Read = ReadUpTo(Descriptor, MaxTryFileSize, Raw);
    // Saved before close, which may change errno.
    const int ReadErrno = errno;
    close(Descriptor);
    if (!Read) {
      Problem = "cannot read " + Path + ": " + std::strerror(ReadErrno);
      return false;
    }
    if (Raw.size() > MaxTryFileSize) {
      Problem = Path + ": file too large";
      return false;
    }
    File = ParseTryFile(Raw);
    return true;
  } catch (const std::bad_alloc&) {
    Problem = "not enough memory to read " + Path;
    return false;
  }
}

bool SaveTryFile(const std::string& Path, const TTryFile& File, std::string& Problem,
                 const std::string& Grammar) noexcept {
  try {
    TFileReplacement Replacement;
    if (!Replacement.Begin(Path, Grammar) || !Replacement.Write(FormatTryFile(File)) || !Replacement.Commit()) {
      Problem = "cannot write " + Path + ": " + Replacement.Reason("it is the grammar file");
      return false;
    }
    return true;
  } catch (const std::bad_alloc&) {
    Problem = "not enough memory to write " + Path;
    return false;
  }
}
