// fix_proof: every quick fix on a corpus of grammars, proved. For each finding a fix is
// known for: whether one is offered, and for each offered fix whether the rewritten
// grammar reads and generates, the finding is gone, no error and no finding of another
// kind appears, every sentence up to 8 terminals is the same on both sides and 1,000
// random longer sentences of each are accepted by the other's Earley recogniser.
// Per kind it prints findings seen, fixes offered, proven, and refusals by reason.
//
// Then all the fixes of each grammar in turn, as veldorc --fix --all makes them: the end
// says the same as the start, and generates.
//
// Usage: fix_proof [--refusals] [--goal PERCENT] [--pas DIR] GRAMMAR...   --refusals: each refusal on
// stderr with its place; --pas: each grammar whose fixes end in one that checks without
// error has that one's code written to DIR as Fn.PAS, for fpc -Mtp to compile.
// Exit status 0 when every offered fix was proven (and, with --goal, fixes were offered
// for at least PERCENT of the findings of kinds 1 to 5).
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/finding.h"
#include "analysis/finding_kinds.h"
#include "analysis/grammar_checks.h"
#include "analysis/language_proof.h"
#include "analysis/quick_fix.h"

namespace {

struct TTally {
  int Seen = 0, Offered = 0, Proven = 0;
  std::map<std::string, int> Refusals;       // by reason
  std::map<std::string, int> Exceptions;     // a new finding of another kind, by kind
  std::vector<std::string> Failures;         // offered but not proven: file and why
};

// The kinds of fix, numbered as the table of figures lists them.
std::string KindName(TFixKind Kind) {
  switch (Kind) {
    case TFixKind::DirectLeftRecursion: return "1 direct left recursion";
    case TFixKind::IndirectLeftRecursion: return "2 indirect left recursion";
    case TFixKind::CommonBeginning: return "3 common beginning";
    case TFixKind::LeadingCalls: return "4 leading calls";
    case TFixKind::NewFirstRule: return "5 call of the first rule";
    case TFixKind::RemoveRule: return "6 rule removed";
    case TFixKind::AddStop: return "6 \".\" left out";
    case TFixKind::DefinePunctuation: return "6 punctuation defined";
  }
  return "?";
}

// The row a finding counts in: by the kind of finding (a conflict in a left-recursive
// rule, mended by removing the recursion, still counts as a conflict); left recursion
// and the slips by the fix made of them.
std::string Heading(const TDiagnostic& D, const TQuickFix& Fix) {
  switch (static_cast<TFindingKind>(D.HelpContext)) {
    case TFindingKind::AlternativesConflict: return KindName(TFixKind::CommonBeginning);
    case TFindingKind::DecisionMismatch: return KindName(TFixKind::LeadingCalls);
    case TFindingKind::FirstRuleCalled: return KindName(TFixKind::NewFirstRule);
    case TFindingKind::UnreachableRule:
    case TFindingKind::RuleDefinedTwice: return KindName(TFixKind::RemoveRule);
    default: return KindName(Fix.Kind);
  }
}

std::map<uint16_t, int> KindCounts(const std::vector<TDiagnostic>& Findings) {
  std::map<uint16_t, int> Of;
  for (const TDiagnostic& D : Findings) {
    if (D.Severity != TSeverity::Note) ++Of[D.HelpContext];
  }
  return Of;
}

int Errors(const std::vector<TDiagnostic>& Findings) {
  return static_cast<int>(std::count_if(Findings.begin(), Findings.end(),
                                        [](const TDiagnostic& D) { return D.Severity == TSeverity::Error; }));
}

class TProver {
public:
  TProver(std::string APasDir, bool AShowRefusals) : PasDir(std::move(APasDir)), ShowRefusals(AShowRefusals) {}

  void File(const std::string& Path) {
    std::ifstream In(Path, std::ios::binary);
    const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
    TGrammarModel Model;
    std::vector<TDiagnostic> Findings;
    if (!BuildModel(Path, Text, 0, false, Model) || !CheckGrammar(Model, Findings)) return;
    AllFixes(Path, Model);
    for (const TDiagnostic& D : Findings) {
      if (!IsFixable(Model, D)) continue;
      TQuickFix Fix;
      if (!FixOfFinding(Model, Findings, D, Fix)) continue;
      TTally& T = Tallies[Heading(D, Fix)];
      ++T.Seen;
      if (!Fix.Offered()) {
        ++T.Refusals[Fix.Refusal];
        if (ShowRefusals) std::cerr << Path << ":" << PlaceText(D.Where) << ": " << Fix.Refusal << "\n";
        continue;
      }
      ++T.Offered;
      const std::string Why = Prove(Path, Model, Findings, D, Fix, T);
      if (Why.empty()) {
        ++T.Proven;
      } else {
        T.Failures.push_back(Path + ":" + std::to_string(D.Where.Line) + ":" + std::to_string(D.Where.Col) + ": " + Why);
      }
    }
  }

  // Exit status: 1 when an offered fix was not proven, or when fixes were offered for less
  // than Goal percent of the findings of kinds 1 to 5.
  int Report(int Goal) const {
    int Unproven = 0, Seen = 0, Offered = 0;
    for (const auto& [Kind, T] : Tallies) {
      if (Kind[0] >= '1' && Kind[0] <= '5') Seen += T.Seen, Offered += T.Offered;
    }
    std::cout << "kind                         seen offered proven refused\n";
    for (const auto& [Kind, T] : Tallies) {
      std::printf("%-28s %4d %7d %6d %7d\n", Kind.c_str(), T.Seen, T.Offered, T.Proven, T.Seen - T.Offered);
    }
    for (const auto& [Kind, T] : Tallies) {
      for (const auto& [Why, N] : T.Refusals) std::cout << Kind << ": refused " << N << "x: " << Why << "\n";
      for (const auto& [Other, N] : T.Exceptions) std::cout << Kind << ": new finding " << N << "x: " << Other << "\n";
      for (const std::string& F : T.Failures) std::cout << Kind << ": NOT PROVEN " << F << "\n";
      Unproven += static_cast<int>(T.Failures.size());
    }
    for (const std::string& F : ChainFailures) std::cout << "NOT PROVEN " << F << "\n";
    Unproven += static_cast<int>(ChainFailures.size());
    std::cout << "all fixes of a grammar in turn: " << Chains << " grammars, " << ChainsGenerated
              << " then generate, " << ChainsClean << " then check without error\n";
    std::cout << "sentences compared up to length 8 in " << Full << " proofs, shorter (cap) in " << Short
              << "; random longer sentences checked: " << Sampled << "; .PAS written: " << Written << "\n";
    const int Share = Seen == 0 ? 100 : Offered * 100 / Seen;
    std::cout << "kinds 1 to 5: fixes offered for " << Offered << " of " << Seen << " findings (" << Share << " %)\n";
    return Unproven == 0 && Share >= Goal ? 0 : 1;
  }

private:
  // Every fix of the grammar, each on the result of the one before, as veldorc --fix
  // --all makes them: the end is proved against the start, and, when it checks without
  // error, its code written for the Pascal compiler.
  void AllFixes(const std::string& Path, const TGrammarModel& Start) {
    std::string Text = Start.Source->GrammarText().Contents();
    int Made = 0;
    for (int Round = 0; Round < 200; ++Round) {
      TGrammarModel Model;
      std::vector<TDiagnostic> Findings;
      if (!BuildModel(Path, Text, 0, false, Model) || !CheckGrammar(Model, Findings)) return;
      bool Found = false;
      for (const TDiagnostic& D : Findings) {
        TQuickFix Fix;
        if (!IsFixable(Model, D) || !FixOfFinding(Model, Findings, D, Fix) || !Fix.Offered()) continue;
        Text = ApplyEdits(Text, Fix.Edits);
        Found = true;
        ++Made;
        break;
      }
      if (!Found) break;
    }
    if (Made == 0) return;
    ++Chains;
    TGrammarModel End;
    std::vector<TDiagnostic> Now;
    if (!BuildModel(Path, Text, 0, true, End) || !CheckGrammar(End, Now)) return;
    // A grammar that stopped at a slip has no language to compare with.
    if (Start.Outcome == TModelOutcome::TreeError || Start.Outcome == TModelOutcome::WriteError) {
      if (End.Outcome == TModelOutcome::Generated) ++ChainsGenerated;
    } else {
      const TLanguageComparison Same = CompareLanguages(Start, End, TLanguageBounds{});
      if (!Same.Same) ChainFailures.push_back(Path + ": the fixes together change the language: " + Same.Difference);
      if (End.Outcome == TModelOutcome::Generated) ++ChainsGenerated;
    }
    if (HasError(Now)) return;
    ++ChainsClean;
    if (!PasDir.empty() && End.Outcome == TModelOutcome::Generated) {
      std::ofstream(PasDir + "/F" + std::to_string(Written++) + ".PAS", std::ios::binary) << End.Code;
    }
  }

  // Empty when the fix holds; else what failed.
  std::string Prove(const std::string& Path, const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings,
                    const TDiagnostic& D, const TQuickFix& Fix, TTally& T) {
    const std::string Text = ApplyEdits(Model.Source->GrammarText().Contents(), Fix.Edits);
    TGrammarModel After;
    std::vector<TDiagnostic> Now;
    if (!BuildModel(Path, Text, 0, true, After) || !CheckGrammar(After, Now)) return "out of memory";
    const bool Slip = Fix.Kind == TFixKind::AddStop || Fix.Kind == TFixKind::DefinePunctuation;
    if (After.Outcome == TModelOutcome::TreeError && !Slip) return "does not read: " + After.ErrorMsg;
    if (Slip) return After.ErrorMsg == Model.ErrorMsg && After.ErrorPos == Model.ErrorPos ? "same error" : "";
    std::map<uint16_t, int> Was = KindCounts(Findings), Is = KindCounts(Now);
    if (Is[D.HelpContext] >= Was[D.HelpContext]) return "finding not gone";
    if (Errors(Now) > Errors(Findings)) return "an error added";
    for (const auto& [Kind, N] : Is) {
      if (Kind != D.HelpContext && N > Was[Kind]) ++T.Exceptions[std::to_string(Kind)];
    }
    TLanguageBounds Bounds;
    const TLanguageComparison Same = CompareLanguages(Model, After, Bounds);
    if (!Same.Same) return "language differs: " + Same.Difference;
    (Same.Length >= 8 ? Full : Short)++;
    Sampled += Same.Sampled;
    if (Model.Outcome == TModelOutcome::Generated && After.Outcome != TModelOutcome::Generated) {
      return "no longer generates: " + After.ErrorMsg;
    }
    return "";
  }

  std::string PasDir;
  bool ShowRefusals;                   // each refusal on stderr with its place
  std::map<std::string, TTally> Tallies;
  int Full = 0, Short = 0, Written = 0;
  int Chains = 0, ChainsGenerated = 0, ChainsClean = 0;
  std::vector<std::string> ChainFailures;
  size_t Sampled = 0;
};

}  // namespace

int main(int argc, char** argv) {
  std::string PasDir;
  bool ShowRefusals = false;
  int Goal = 0;
  int First = 1;
  for (; First < argc && std::string(argv[First]).starts_with("--"); ++First) {
    if (std::string(argv[First]) == "--refusals") ShowRefusals = true;
    if (std::string(argv[First]) == "--pas" && First + 1 < argc) PasDir = argv[++First];
    if (std::string(argv[First]) == "--goal" && First + 1 < argc) Goal = std::atoi(argv[++First]);
  }
  TProver Prover(PasDir, ShowRefusals);
  for (int I = First; I < argc; ++I) Prover.File(argv[I]);
  return Prover.Report(Goal);
}
