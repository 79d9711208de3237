// veldorc: generates the parser skeleton of one grammar file from the command line,
// through the same generation run as the workbench's Generate command.
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>
#include <string>
#include <string_view>

#include "dos/fsplit.h"
#include "grammar/generation_run.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"

namespace {

constexpr size_t MaxGrammarSize = 65520;   // what the editor's buffer holds

constexpr int ExitDone = 0;
constexpr int ExitGenError = 1;
constexpr int ExitTrouble = 2;              // usage, the grammar file, the output file

constexpr const char* UsageText =
    "usage: veldorc [--unit] [--] PATH/NAME.GRM\n"
    "Writes the parser skeleton NAME.PAS into the current directory.\n"
    "  --unit   write a unit instead of a program\n"
    "  --help   show this text\n"
    "Exit status: 0 done, 1 an error in the grammar (last line PATH:LINE:COL: message),\n"
    "2 a refused or unreadable grammar file or an output file that cannot be written.\n";

// Text with a CR put before every LF that follows no CR; the lines between are copied whole.
std::string WithCrLf(std::string_view Text) {
  std::string Out;
  Out.reserve(Text.size() + Text.size() / 8);
  size_t From = 0;
  for (size_t Lf = Text.find('\n'); Lf != std::string_view::npos; Lf = Text.find('\n', Lf + 1)) {
    if (Lf > 0 && Text[Lf - 1] == '\r') continue;
    Out.append(Text.substr(From, Lf - From)).push_back('\r');
    From = Lf;
  }
  return Out.append(Text.substr(From));
}

// The grammar file loaded as the editor loads it: a lone LF becomes CR LF.
class TGrammarFile : public TGrammarSource {
public:
  explicit TGrammarFile(std::string APath) : Path(std::move(APath)) {}
  std::string GrammarTitle() const override { return Path; }
  const TTextBuffer& GrammarText() const override { return Text; }

  // False, with Problem set, when the file cannot be read or is too large.
  bool Load() {
    std::string Raw;
    if (!ReadAll(Raw)) {
      Problem = "cannot read " + Path + ": " + std::strerror(errno);
      return false;
    }
    std::string Loaded = WithCrLf(Raw);
    if (Loaded.size() > MaxGrammarSize) {
      Problem = Path + ": file too large (more than 65,520 bytes with CR LF line ends)";
      return false;
    }
    Text = TStringBuffer(std::move(Loaded));
    return true;
  }

  std::string Problem;

private:
  // The whole file, or false with errno set; reading stops once it is surely too large.
  bool ReadAll(std::string& Raw) const {
    const int Descriptor = open(Path.c_str(), O_RDONLY | O_CLOEXEC);
    if (Descriptor < 0) return false;
    Raw.resize(MaxGrammarSize + 1);  // read in place; a byte past the limit is enough to refuse
    size_t Size = 0;
    ssize_t Got = 0;
    while (Size < Raw.size() &&
           (Got = read(Descriptor, Raw.data() + Size, Raw.size() - Size)) != 0) {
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

  std::string Path;
  TStringBuffer Text{""};
};

// The run's interface on a terminal: nothing to show until the run ends.
class TBatchUI : public TGenerationUI {
public:
  explicit TBatchUI(TGrammarFile& AGrammar) : Grammar(AGrammar) {}
  TGrammarSource* FindGrammar() override { return &Grammar; }
  // A case-sensitive file system keeps names as they are; DOS names were capitals.
  bool IsGrammarExtension(std::string_view Ext) const override {
    return Ext.size() == 4 && Ext[0] == '.' && (Ext[1] | 0x20) == 'g' && (Ext[2] | 0x20) == 'r' &&
           (Ext[3] | 0x20) == 'm';
  }
  void OpenProgress(const std::string&, const std::string&) override {}
  void ShowProgress(const std::string&, bool) override {}
  void WaitForKeyOrClick() override {}
  void CloseProgress() override {}
  void ShowError(const std::string&) override {}
  void ShowOutputFailure(const std::string& Path, const std::string& Reason) override {
    OutputProblem = "cannot write " + Path + ": " + Reason;
  }
  void RefreshInspectors() override {}
  void EnableCommands() override {}

  std::string OutputProblem;

private:
  TGrammarFile& Grammar;
};

// An unknown option, a second name or none: the usage on stderr.
int Misused() {
  std::cerr << UsageText;
  return ExitTrouble;
}

int Trouble(const std::string& Message) {
  std::cerr << "veldorc: " << Message << '\n';
  return ExitTrouble;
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

// The workbench's refusal of a name, as its box says it.
int Refused() {
  std::cerr << OnOneLine(NameRefusalText) << '\n';
  return ExitTrouble;
}

int Generate(const std::string& Path) {
  TGrammarFile Grammar(Path);
  TBatchUI UI(Grammar);
  // The name is judged before the file is read, as the run judges a window's title.
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  if (!UI.IsGrammarExtension(Ext)) return Refused();
  if (!Grammar.Load()) return Trouble(Grammar.Problem);
  switch (RunGeneration(UI)) {
    case TGenerationOutcome::Done:
      return ExitDone;
    case TGenerationOutcome::Refused:
      return Refused();
    case TGenerationOutcome::OutputFailed:
      return Trouble(UI.OutputProblem);
    case TGenerationOutcome::TreeError:
    case TGenerationOutcome::WriteError:
      break;
  }
  std::cerr << Path << ':' << GenErrorPos.Line << ':' << GenErrorPos.Col << ": " << GenErrorMsg
            << '\n';
  return ExitGenError;
}

}  // namespace

int main(int argc, char** argv) {
  std::string Path;
  bool Options = true;                 // until "--": a name after it may begin with "-"
  for (int I = 1; I < argc; ++I) {
    const std::string_view Arg = argv[I];
    if (Options && Arg == "--help") {
      std::cout << UsageText;
      return ExitDone;
    }
    if (Options && Arg == "--") {
      Options = false;
    } else if (Options && Arg == "--unit") {
      OutputStyle = 1;
    } else if ((Options && Arg.starts_with("-")) || !Path.empty()) {
      return Misused();
    } else {
      Path = Arg;
    }
  }
  if (Path.empty()) return Misused();
  try {
    return Generate(Path);
  } catch (const std::exception& Failure) {
    return Trouble(Failure.what());
  }
}
