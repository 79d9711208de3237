// veldorc --fix: checks the grammar, makes the fix of the chosen finding (or of each in
// turn, checking again after each), and prints the change as patch -p0 reads it.
#include "tools/veldorc/fix_mode.h"

#include <algorithm>
#include <iostream>
#include <new>

#include "analysis/finding.h"
#include "analysis/grammar_checks.h"
#include "analysis/quick_fix.h"
#include "dos/open_regular.h"
#include "dos/resolve_links.h"
#include "tools/veldorc/grammar_file.h"
#include "vision/editors/text_file.h"

namespace {

constexpr int MaxRounds = 200;         // fixes of --all; each one removes a finding

// The findings a fix is wanted for: the one at the place, else every fixable one.
bool Wanted(const TDiagnostic& D, const TFixModeOptions& Options) {
  return Options.At.Line == 0 || D.Where == Options.At;
}

// The first offered fix among the wanted findings, with every refusal met on the way
// reported once; false when none is offered.
bool NextFix(const std::string& Path, const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings,
             const TFixModeOptions& Options, std::vector<std::string>& Refusals, TQuickFix& Fix) {
  for (const TDiagnostic& D : Findings) {
    if (!Wanted(D, Options) || !IsFixable(Model, D)) continue;
    if (!FixOfFinding(Model, Findings, D, Fix)) throw std::bad_alloc();
    if (Fix.Offered()) return true;
    const std::string Line = Path + ":" + PlaceText(D.Where) + ": note: no fix: " + Fix.Refusal;
    if (std::find(Refusals.begin(), Refusals.end(), Line) == Refusals.end()) Refusals.push_back(Line);
  }
  return false;
}

// The text back in the file's own line ends: LF alone where the file had no CR.
std::string AsFileHas(const std::string& Text, bool LoneLf) {
  if (!LoneLf) return Text;
  std::string Out;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (!(Text[I] == '\r' && I + 1 < Text.size() && Text[I + 1] == '\n')) Out.push_back(Text[I]);
  }
  return Out;
}

}  // namespace

TSourcePos ParsePlace(const std::string& Text) {
  const size_t Colon = Text.find(':');
  if (Colon == 0 || Colon == std::string::npos || Colon + 1 == Text.size()) return {};
  uint64_t Line = 0, Col = 0;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (I == Colon) continue;
    if (Text[I] < '0' || Text[I] > '9') return {};
    uint64_t& Part = I < Colon ? Line : Col;
    Part = Part * 10 + static_cast<uint64_t>(Text[I] - '0');
    if (Part > UINT32_MAX) return {};
  }
  if (Line == 0 || Col == 0) return {};
  return {static_cast<uint32_t>(Line), static_cast<uint32_t>(Col)};
}

int FixMode(const std::string& Path, const TFixModeOptions& Options) {
  TGrammarFile Grammar(Path);
  if (const int Status = LoadGrammarFile(Grammar); Status != ExitDone) return Status;
  const std::string Original = Grammar.GrammarText().Contents();
  std::string Text = Original;
  std::vector<std::string> Refusals, Made;
  for (int Round = 0; Round < MaxRounds; ++Round) {
    TGrammarModel Model;
    std::vector<TDiagnostic> Findings;
    if (!BuildModel(Path, Text, Options.Style, false, Model) || !CheckGrammar(Model, Findings)) {
      return Trouble(Path + ": not enough memory to check the grammar");
    }
    TQuickFix Fix;
    if (!NextFix(Path, Model, Findings, Options, Refusals, Fix)) break;
    Made.push_back(Path + ":" + PlaceText(Fix.Where) + ": fix: " + Fix.Title);
    Text = ApplyEdits(Text, Fix.Edits);
    if (!Options.All) break;
  }
  for (const std::string& Line : Made) std::cerr << Line << '\n';
  if (Made.empty()) {
    for (const std::string& Line : Refusals) std::cerr << Line << '\n';
    std::cerr << Path << ": no fix applies" << (Options.At.Line != 0 ? " at " + PlaceText(Options.At) : "") << '\n';
    return ExitGenError;
  }
  const std::string Before = AsFileHas(Original, Grammar.HadLoneLf), After = AsFileHas(Text, Grammar.HadLoneLf);
  if (!Options.Write) {
    std::cout << UnifiedDiff(Path, Before, After);
    return ExitDone;
  }
  // NAME.BAK goes beside the file a link names; a failure says which of the two failed.
  int Error = 0;
  const TSaveResult Saved = SaveTextFile(Path, After, {}, true, &Error);
  const std::string Backup = BackupFileName(ResolveLinks(Path));
  if (Saved != TSaveResult::Ok)
    return Trouble("cannot write " + (Saved == TSaveResult::BackupError ? Backup : Path) + ": " + OpenFailureText(Error));
  std::cerr << "wrote " << Path << "; the previous text is " << Backup << '\n';
  return ExitDone;
}
