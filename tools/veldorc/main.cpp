// veldorc: generates the parser skeleton of one grammar file from the command line,
// through the same generation run as the workbench's Generate command.
#include <iostream>
#include <string>
#include <string_view>

#include "dos/fsplit.h"
#include "grammar/generation_run.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "tools/veldorc/check_mode.h"
#include "tools/veldorc/diagrams_mode.h"
#include "tools/veldorc/grammar_file.h"

namespace {

constexpr const char* UsageText =
    "usage: veldorc [--unit] [--] PATH/NAME.GRM\n"
    "       veldorc --check [--unit] [--werror] [--] PATH/NAME.GRM\n"
    "       veldorc --diagrams OUT.html [--] PATH/NAME.GRM\n"
    "Writes the parser skeleton NAME.PAS into the current directory.\n"
    "  --unit    write a unit instead of a program\n"
    "  --check   write nothing; print every finding about the grammar on stderr as\n"
    "            PATH:LINE:COL: error|warning|note: message\n"
    "  --werror  with --check, a warning fails the check too\n"
    "  --diagrams OUT.html  write the syntax diagram of every rule into one HTML page\n"
    "  --help    show this text\n"
    "Exit status: 0 done, 1 an error in the grammar (last line PATH:LINE:COL: message;\n"
    "with --check: an error found, or a warning with --werror), 2 a refused or\n"
    "unreadable grammar file or an output file that cannot be written.\n";

// The run's interface on a terminal: nothing to show until the run ends.
class TBatchUI : public TGenerationUI {
public:
  explicit TBatchUI(TGrammarFile& AGrammar) : Grammar(AGrammar) {}
  TGrammarSource* FindGrammar() override { return &Grammar; }
  bool IsGrammarExtension(std::string_view Ext) const override { return ::IsGrammarExtension(Ext); }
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
  bool Check = false;
  bool Werror = false;
  std::string Diagrams;                // the page of --diagrams; empty without it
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
    } else if (Options && Arg == "--check") {
      Check = true;
    } else if (Options && Arg == "--werror") {
      Werror = true;
    } else if (Options && Arg == "--diagrams") {
      if (++I == argc || !Diagrams.empty() || *argv[I] == '\0') return Misused();
      Diagrams = argv[I];
    } else if ((Options && Arg.starts_with("-")) || !Path.empty()) {
      return Misused();
    } else {
      Path = Arg;
    }
  }
  if (Path.empty() || (Werror && !Check) || (Check && !Diagrams.empty())) return Misused();
  try {
    if (!Diagrams.empty()) return DiagramsMode(Diagrams, Path);
    return Check ? CheckMode(Path, OutputStyle, Werror) : Generate(Path);
  } catch (const std::exception& Failure) {
    return Trouble(Failure.what());
  }
}
