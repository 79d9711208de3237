// veldorc: generates the parser skeleton of one grammar file from the command line,
// through the same generation run as the workbench's Generate command.
#include <algorithm>
#include <iostream>
#include <string>
#include <string_view>

#include "analysis/runnable_classes.h"
#include "analysis/try_file.h"
#include "dos/fsplit.h"
#include "grammar/generation_run.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "grammar/output_frame.h"
#include "grammar/runnable_program.h"
#include "tools/veldorc/check_mode.h"
#include "tools/veldorc/diagrams_mode.h"
#include "tools/veldorc/fix_mode.h"
#include "tools/veldorc/grammar_file.h"
#include "tools/veldorc/try_mode.h"
#include "tools/veldorc/standard_streams.h"
#include "veldor_version.h"

namespace {

constexpr const char* UsageText =
    "usage: veldorc [--unit] [--] PATH/NAME.GRM\n"
    "       veldorc --runnable [--] PATH/NAME.GRM\n"
    "       veldorc --check [--unit] [--werror] [--] PATH/NAME.GRM\n"
    "       veldorc --diagrams OUT.html [--] PATH/NAME.GRM\n"
    "       veldorc --try INPUT [--tokens] [--trace] [--unit] [--] PATH/NAME.GRM\n"
    "       veldorc --examples N [--unit] [--] PATH/NAME.GRM\n"
    "       veldorc --fix [--all | LINE:COL] [--write] [--unit] [--] PATH/NAME.GRM\n"
    "Writes the parser skeleton NAME.PAS into the current directory.\n"
    "  --unit    write a unit instead of a program\n"
    "  --runnable  write a program that runs: the skeleton with a scanner, an error\n"
    "            report, a parse tree and a main program (NAME [-t] [-s] [FILE]);\n"
    "            token classes from NAME.TRY beside the grammar\n"
    "  --check   write nothing; print every finding about the grammar on stderr as\n"
    "            PATH:LINE:COL: error|warning|note: message\n"
    "  --werror  with --check, a warning fails the check too\n"
    "  --diagrams OUT.html  write the syntax diagram of every rule into one HTML page\n"
    "  --try INPUT  write nothing; run the parser on the file INPUT (- for standard\n"
    "            input) and print its parse tree; token classes from NAME.TRY beside\n"
    "            the grammar\n"
    "  --tokens  with --try, print the symbols first, those never read marked\n"
    "  --trace   with --try, print the trace of the run instead of the tree\n"
    "  --examples N  write nothing; print the N shortest sentences that the parser\n"
    "            accepts, one a line; none accepted is an error in the grammar\n"
    "  --fix     print the quick fix of the first finding that has one as a unified\n"
    "            diff (patch -p0 applies it); --all: every fix, each on the result of\n"
    "            the one before; LINE:COL: the fix of the finding there; exit\n"
    "            status 1 when no fix applies\n"
    "  --write   with --fix, rewrite the grammar instead (NAME.BAK keeps the old text)\n"
    "  --help    show this text\n"
    "  --version show the release\n"
    "Exit status: 0 done (with --try: the input accepted), 1 an error in the grammar\n"
    "(last line PATH:LINE:COL: message; with --check: an error found, or a warning\n"
    "with --werror; with --try: an error in the input, last line INPUT:LINE:COL: error:\n"
    "message), 2 a refused or unreadable file or an output file that cannot be written.\n";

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
    OutputPath = Path;
    OutputProblem = "cannot write: " + Reason;
  }
  void RefreshInspectors() override {}
  void EnableCommands() override {}

  std::string OutputPath;              // the output that failed, and how
  std::string OutputProblem;

private:
  TGrammarFile& Grammar;
};

// An unknown option, a second name or none: the usage on stderr.
int Misused() {
  std::cerr << UsageText;
  return ExitTrouble;
}

// The N of --examples: a count of digits, a larger one taken as the most a search finds
// (MaxExampleCount); -1 for anything else.
constexpr int MaxExampleCount = 1000000;
// "25" gives 25 and "0" gives 0, while "", "-5" and "+5" give -1, which Run treats as misuse.
int ExampleCount(std::string_view Text) {
  if (Text.empty()) return -1;
  int N = 0;
  for (char C : Text) {
    if (C < '0' || C > '9') return -1;
    // The cap is applied at each digit, so N * 10 + 9 is at most 10,000,009 and cannot overflow an
    // int. For "2500000" N reaches 250000 and the last digit takes it to the cap, 1000000. The
    // loop still goes on to the end, so a stray character after a huge number is refused.
    N = std::min(N * 10 + (C - '0'), MaxExampleCount);
  }
  return N;
}

constexpr const char* RunnableUnitText =
    "--runnable writes a program, not a unit: leave out --unit";

// The runnable program's writer, with the token classes of the grammar's NAME.TRY; false,
// with Problem set, when that file cannot be read.
bool RunnableGenerator(const std::string& Path, TCodeGenerator& Generate, std::string& Problem) {
  TTryFile Saved;
  if (!LoadTryFile(TryFileName(Path), Saved, Problem)) return false;
  Generate = [ClassOf = RunnableClassOf(std::move(Saved.Classes))](
                 TGrammarSource& Window, TOutputSink& Output, std::string_view Name) {
    GenerateRunnable(Window, Output, Name, ClassOf);
  };
  return true;
}

int Generate(const std::string& Path, bool Runnable) {
  TGrammarFile Grammar(Path);
  TBatchUI UI(Grammar);
  // The name is judged before the file is read, as the run judges a window's title.
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  if (!UI.IsGrammarExtension(Ext)) return Refused(Path);
  if (!Grammar.Load()) return Grammar.Trouble();
  TCodeGenerator Writer = GenerateCode;
  std::string Problem;
  if (Runnable && !RunnableGenerator(Path, Writer, Problem)) return Trouble(Problem);
  switch (RunGeneration(UI, Writer)) {
    case TGenerationOutcome::Done:
      return ExitDone;
    case TGenerationOutcome::Refused:
      return Refused(Path);
    case TGenerationOutcome::OutputFailed:
      return FileTrouble(UI.OutputPath, UI.OutputProblem);
    case TGenerationOutcome::TreeError:
    case TGenerationOutcome::WriteError:
      break;
  }
  return GrammarError(Path, GenErrorPos, GenErrorMsg);
}

int Run(int argc, char** argv) {
  std::string Path;
  bool Check = false;
  bool Werror = false;
  std::string Diagrams;                // the page of --diagrams; empty without it
  bool Try = false;
  bool Runnable = false;
  TTryModeOptions TryOptions;
  int Examples = -1;                   // with --examples: how many; -1 without it
  bool Fix = false;
  TFixModeOptions FixOptions;
  bool Options = true;                 // until "--": a name after it may begin with "-"
  for (int I = 1; I < argc; ++I) {
    const std::string_view Arg = argv[I];
    if (Options && Arg == "--help") {
      std::cout << UsageText;
      return ExitDone;
    }
    if (Options && Arg == "--version") {
      std::cout << VersionText << '\n';
      return ExitDone;
    }
    if (Options && Arg == "--") {
      Options = false;
    } else if (Options && Arg == "--unit") {
      OutputStyle = 1;
    } else if (Options && Arg == "--runnable") {
      Runnable = true;
    } else if (Options && Arg == "--check") {
      Check = true;
    } else if (Options && Arg == "--werror") {
      Werror = true;
    } else if (Options && Arg == "--diagrams") {
      if (++I == argc || !Diagrams.empty() || *argv[I] == '\0') return Misused();
      Diagrams = argv[I];
    } else if (Options && Arg == "--try") {
      if (++I == argc || Try) return Misused();
      Try = true;
      TryOptions.Input = argv[I];
    } else if (Options && Arg == "--tokens") {
      TryOptions.Tokens = true;
    } else if (Options && Arg == "--trace") {
      TryOptions.Trace = true;
    } else if (Options && Arg == "--examples") {
      if (++I == argc || Examples >= 0 || (Examples = ExampleCount(argv[I])) < 0) return Misused();
    } else if (Options && Arg == "--fix") {
      Fix = true;
    } else if (Options && Arg == "--all") {
      FixOptions.All = true;
    } else if (Options && Arg == "--write") {
      FixOptions.Write = true;
    } else if (Options && Fix && FixOptions.At.Line == 0 && ParsePlace(std::string(Arg)).Line != 0) {
      FixOptions.At = ParsePlace(std::string(Arg));
    } else if ((Options && Arg.starts_with("-")) || !Path.empty()) {
      return Misused();
    } else {
      Path = Arg;
    }
  }
  const bool TryFlags = TryOptions.Tokens || TryOptions.Trace;
  const int Modes = int{Check} + int{!Diagrams.empty()} + int{Try} + int{Examples >= 0} + int{Fix};
  const bool FixFlags = FixOptions.All || FixOptions.Write || FixOptions.At.Line != 0;
  if (Path.empty() || (Werror && !Check) || (TryFlags && !Try) || Modes + int{Runnable} > 1 ||
      (FixFlags && !Fix) || (FixOptions.All && FixOptions.At.Line != 0)) {
    return Misused();
  }
  if (Runnable && OutputStyle == 1) {
    return Trouble(RunnableUnitText);
  }
  TryOptions.Style = OutputStyle;
  try {
    if (!Diagrams.empty()) return DiagramsMode(Diagrams, Path);
    if (Try) return TryMode(Path, TryOptions);
    if (Examples >= 0) return ExamplesMode(Path, Examples, OutputStyle);
    if (Fix) {
      FixOptions.Style = OutputStyle;
      return FixMode(Path, FixOptions);
    }
    return Check ? CheckMode(Path, OutputStyle, Werror) : Generate(Path, Runnable);
  } catch (const std::exception& Failure) {
    return Trouble(Failure.what());
  }
}

}  // namespace

int main(int argc, char** argv) {
  // Must come before any output, or a closed pipe could kill the program before it reports the
  // failure.
  IgnoreWriteSignals();
  const int Status = Run(argc, argv);
  // A failed write overrides whatever Run returned, even the 1 of a grammar error.
  return StandardStreamsWritten() ? Status : ExitTrouble;
}
