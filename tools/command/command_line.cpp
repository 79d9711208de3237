// Reading the bundled command interpreter's words; see command_line.h.
#include "tools/command/command_line.h"

#include <algorithm>
#include <cctype>

namespace {

std::string Upper(std::string Text) {
  std::transform(Text.begin(), Text.end(), Text.begin(),
                 [](unsigned char C) { return static_cast<char>(std::toupper(C)); });
  return Text;
}

// The size test comes first because the subtraction would wrap round for a Text shorter than Tail.
bool EndsWith(const std::string& Text, const std::string& Tail) {
  return Text.size() >= Tail.size() && Text.compare(Text.size() - Tail.size(), Tail.size(), Tail) == 0;
}

}  // namespace

TCommandLine ParseCommandLine(const std::vector<std::string>& Args) {
  TCommandLine Line;
  if (Args.empty()) return Line;
  // First is the index of the program's word. With "/c" alone it is 1, equal to the count of
  // words, so there is nothing to run; no words at all have already returned the default kind,
  // Shell.
  size_t First = Upper(Args[0]) == "/C" ? 1 : 0;
  if (First == Args.size()) {
    Line.Kind = TCommandLine::TKind::Nothing;
    return Line;
  }
  Line.Kind = TCommandLine::TKind::Run;
  Line.Words.assign(Args.begin() + static_cast<std::ptrdiff_t>(First), Args.end());
  return Line;
}

bool IsTurboPascalCompiler(const std::string& Program) {
  size_t Slash = Program.find_last_of("/\\");
  std::string Name = Upper(Slash == std::string::npos ? Program : Program.substr(Slash + 1));
  return Name == "TPC" || Name == "TPC.EXE";
}

std::vector<std::string> FreePascalWords(const std::vector<std::string>& TpcWords) {
  std::vector<std::string> Words = {"fpc", "-Mtp"};
  // Starts at 1 to pass over the TPC word itself: {"TPC", "/M", "a.pas"} gives {"fpc", "-Mtp",
  // "a.pas"}, the file's case kept.
  for (size_t I = 1; I < TpcWords.size(); ++I)
    if (EndsWith(Upper(TpcWords[I]), ".PAS")) Words.push_back(TpcWords[I]);
  return Words;
}
