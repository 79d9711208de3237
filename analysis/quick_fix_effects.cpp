// The findings before and after a fix, kind by kind, and the fixes of one kind made in turn.
#include <map>
#include <new>

#include "analysis/finding_kinds.h"
#include "analysis/grammar_checks.h"
#include "analysis/quick_fix.h"

namespace {

// The kinds in the words of a count.
std::string KindWords(uint16_t Kind) {
  switch (static_cast<TFindingKind>(Kind)) {
    case TFindingKind::UndefinedRule: return "undefined rules";
    case TFindingKind::RuleDefinedTwice: return "rules defined twice";
    case TFindingKind::UnreachableRule: return "unreachable rules";
    case TFindingKind::UnproductiveRule: return "unproductive rules";
    case TFindingKind::CircularRule: return "circular rules";
    case TFindingKind::LeftRecursion: return "left recursion";
    case TFindingKind::DeletableRule: return "parts that match nothing";
    case TFindingKind::EmptyLoop: return "empty loops";
    case TFindingKind::AlternativesConflict: return "alternatives that begin alike";
    case TFindingKind::FollowConflict: return "conflicts with what follows";
    case TFindingKind::DecisionMismatch: return "decisions the code makes otherwise";
    case TFindingKind::GenerationError: return "generation errors";
    case TFindingKind::SlipHint: return "slips";
    default: return "what stops the Pascal compiler";
  }
}

std::map<std::string, int> Counts(const std::vector<TDiagnostic>& Findings) {
  std::map<std::string, int> Of;
  for (const TDiagnostic& D : Findings) {
    if (D.Severity != TSeverity::Note) ++Of[KindWords(D.HelpContext)];
  }
  return Of;
}

}  // namespace

std::vector<std::string> FixEffects(const std::vector<TDiagnostic>& Before,
                                    const std::vector<TDiagnostic>& After) {
  std::map<std::string, int> Was = Counts(Before), Is = Counts(After);
  std::vector<std::string> Lines;
  for (const auto& [Kind, N] : Is) Was.emplace(Kind, 0);
  for (const auto& [Kind, N] : Was) {
    const int Now = Is.count(Kind) ? Is.at(Kind) : 0;
    if (Now != N) Lines.push_back(Kind + ": " + std::to_string(N) + " before, " + std::to_string(Now) + " after");
  }
  return Lines;
}

bool FixAllOfKind(const TGrammarModel& Model, const std::vector<TDiagnostic>& Findings,
                  const TDiagnostic& Finding, std::string& Text, int& Made, int Rounds) noexcept {
  try {
    Made = 0;
    Text = Model.Source->GrammarText().Contents();
    TQuickFix Fix;
    if (!FixOfFinding(Model, Findings, Finding, Fix)) return false;
    if (!Fix.Offered()) return true;
    Text = ApplyEdits(Text, Fix.Edits);
    ++Made;
    for (bool Found = true; Found && Made < Rounds;) {
      TGrammarModel Next;
      std::vector<TDiagnostic> Now;
      if (!BuildModel(Model.Source->GrammarTitle(), Text, Model.Style, false, Next) || !CheckGrammar(Next, Now)) {
        return false;
      }
      Found = false;
      for (const TDiagnostic& D : Now) {
        if (D.HelpContext != Finding.HelpContext || !IsFixable(Next, D)) continue;
        if (!FixOfFinding(Next, Now, D, Fix)) return false;
        if (!Fix.Offered()) continue;
        Text = ApplyEdits(Text, Fix.Edits);
        ++Made;
        Found = true;
        break;
      }
    }
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
