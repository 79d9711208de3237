// Loading a grammar file for veldorc, and the refusals every mode shares.
#include "tools/veldorc/grammar_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <iostream>

#include "analysis/finding.h"
#include "dos/fsplit.h"
#include "dos/open_regular.h"
#include "grammar/generation_run.h"

namespace {

constexpr size_t MaxGrammarSize = 65520;   // what the editor's buffer holds

// The first LF from From on that follows no CR, or npos.
size_t NextLoneLf(std::string_view Text, size_t From) {
  for (size_t Lf = Text.find('\n', From); Lf != std::string_view::npos; Lf = Text.find('\n', Lf + 1)) {
    if (Lf == 0 || Text[Lf - 1] != '\r') return Lf;
  }
  return std::string_view::npos;
}

// Text with a CR put before every LF that follows no CR; the lines between are copied
// whole. A text whose lines all end in CR LF is given back as it is, without a copy.
std::string WithCrLf(std::string Text) {
  size_t Lf = NextLoneLf(Text, 0);
  if (Lf == std::string::npos) return Text;
  std::string Out;
  Out.reserve(Text.size() + Text.size() / 8);
  size_t From = 0;
  for (; Lf != std::string::npos; Lf = NextLoneLf(Text, Lf + 1)) {
    Out.append(Text, From, Lf - From).push_back('\r');
    From = Lf;
  }
  return Out.append(Text, From);
}

// A message box's text on one line: the centring bytes (3) left out, a line break (13) a blank.
std::string OnOneLine(std::string_view BoxText) {
  std::string Line;
  for (char C : BoxText) {
    if (C == '\x0D') {
      Line.push_back(' ');
    } else if (C != '\x03') {
      Line.push_back(C);
    }
  }
  return Line;
}

}  // namespace

bool TGrammarFile::Load() {
  std::string Raw;
  if (!ReadAll(Raw)) {
    Problem = std::string("cannot read: ") + OpenFailureText(errno);
    return false;
  }
  const size_t RawSize = Raw.size();
  std::string Loaded = WithCrLf(std::move(Raw));
  HadLoneLf = Loaded.size() != RawSize;
  if (Loaded.size() > MaxGrammarSize) {
    Problem = "file too large (more than 65,520 bytes with CR LF line ends)";
    return false;
  }
  Text = TStringBuffer(std::move(Loaded));
  return true;
}

// The whole file, or false with errno set; reading stops once it is surely too large.
bool TGrammarFile::ReadAll(std::string& Raw) const {
  const int Descriptor = OpenRegularFile(Path, O_RDONLY);
  if (Descriptor < 0) return false;
  Raw.resize(MaxGrammarSize + 1);  // read in place; a byte past the limit is enough to refuse
  size_t Size = 0;
  ssize_t Got = 0;
  while (Size < Raw.size() && (Got = read(Descriptor, Raw.data() + Size, Raw.size() - Size)) != 0) {
    if (Got < 0 && errno == EINTR) continue;
    if (Got < 0) break;
    Size += static_cast<size_t>(Got);
  }
  Raw.resize(Size);
  const int ReadErrno = errno;
  close(Descriptor);
  errno = ReadErrno;
  return Got >= 0;
}

bool IsGrammarExtension(std::string_view Ext) {
  return Ext.size() == 4 && Ext[0] == '.' && (Ext[1] | 0x20) == 'g' && (Ext[2] | 0x20) == 'r' &&
         (Ext[3] | 0x20) == 'm';
}

int Trouble(const std::string& Message) {
  std::cerr << "veldorc: " << Message << '\n';
  return ExitTrouble;
}

int FileTrouble(const std::string& Path, const std::string& Message) {
  std::cerr << Printable(Path) << ": error: " << Message << '\n';
  return ExitTrouble;
}

int GrammarError(const std::string& Path, TSourcePos Where, const std::string& Msg) {
  std::cerr << Printable(Path) << ':' << Where.Line << ':' << Where.Col << ": " << Printable(Msg)
            << '\n';
  return ExitGenError;
}

int Refused(const std::string& Path) { return FileTrouble(Path, OnOneLine(NameRefusalText)); }

int TGrammarFile::Trouble() const { return FileTrouble(Path, Problem); }

int LoadGrammarFile(TGrammarFile& Grammar) {
  std::string Dir, Name, Ext;
  FSplit(Grammar.GrammarTitle(), Dir, Name, Ext);
  if (!IsGrammarExtension(Ext)) return Refused(Grammar.GrammarTitle());
  if (!Grammar.Load()) return Grammar.Trouble();
  return ExitDone;
}
