// The checks run one after the other over one shape and its sets; their findings are
// put in the order of their places.
#include "analysis/grammar_checks.h"

#include <algorithm>
#include <new>

#include "analysis/compile_checks.h"
#include "analysis/decision_mismatch.h"
#include "analysis/deletable.h"
#include "analysis/finding.h"
#include "analysis/left_recursion.h"
#include "analysis/ll1_conflicts.h"
#include "analysis/reachability.h"
#include "analysis/rule_names.h"
#include "analysis/slip_hints.h"

namespace {

// Ordered by place; a finding without one goes last.
bool Before(const TDiagnostic& A, const TDiagnostic& B) {
  auto Key = [](const TSourcePos& P) {
    return P.Line == 0 ? std::pair<uint32_t, uint32_t>(UINT32_MAX, UINT32_MAX)
                       : std::pair<uint32_t, uint32_t>(P.Line, P.Col);
  };
  return Key(A.Where) < Key(B.Where);
}

// Text as Printable shows it; most texts hold no control character and stay as they are.
void ShowOnOneLine(std::string& Text) {
  if (std::any_of(Text.begin(), Text.end(), [](char C) { return static_cast<unsigned char>(C) < 32; })) {
    Text = Printable(Text);
  }
}

}  // namespace

bool CheckGrammar(const TGrammarModel& Model, std::vector<TDiagnostic>& Out) noexcept {
  return CheckGrammar(Model, Out, TStopToken()) == TAnalysisEnd::Done;
}

TAnalysisEnd CheckGrammar(const TGrammarModel& Model, std::vector<TDiagnostic>& Out,
                          TStopToken Stop) noexcept {
  Out.clear();
  if (!Model.Source || !Model.Source->PonctuationList || !Model.Tree) return TAnalysisEnd::Done;  // no text read
  // Each check in turn; Stop is looked at before each, and by the long loops within.
  using TCheck = void (*)(const TCheckInput&, std::vector<TDiagnostic>&);
  constexpr TCheck Checks[] = {CheckRuleNames,  CheckReachability, CheckLeftRecursion,
                               CheckDeletable,  CheckConflicts,    CheckDecisionMismatch,
                               CheckCompile};
  try {
    TGrammarSets Sets;
    ComputeSets(Model.FirstRule(), Sets);
    if (Stop.Stopped()) return TAnalysisEnd::Stopped;
    TGeneratedCode Code;
    if (Model.Outcome != TModelOutcome::TreeError && !DescribeCode(Model, Code)) return TAnalysisEnd::NoMemory;
    if (Stop.Stopped()) return TAnalysisEnd::Stopped;
    const TGeneratedChoices Choices(Sets, Code);
    const TCheckInput In{Model, Sets, Code, Choices, Stop};
    CheckGenerationError(In, Out);
    // After a parse error the tree holds only what came before it: no more to judge.
    if (Model.Outcome != TModelOutcome::TreeError) {
      for (TCheck Check : Checks) {
        if (Stop.Stopped()) break;
        Check(In, Out);
      }
    }
    if (Stop.Stopped()) {
      Out.clear();
      return TAnalysisEnd::Stopped;
    }
    // Grammar texts may hold control characters: each line is shown on one line.
    for (TDiagnostic& D : Out) {
      ShowOnOneLine(D.Message);
      for (std::string& Line : D.Details) ShowOnOneLine(Line);
    }
    std::stable_sort(Out.begin(), Out.end(), Before);
    return TAnalysisEnd::Done;
  } catch (const std::bad_alloc&) {
    Out.clear();
    return TAnalysisEnd::NoMemory;
  }
}

bool HasError(const std::vector<TDiagnostic>& Findings) {
  return std::any_of(Findings.begin(), Findings.end(),
                     [](const TDiagnostic& D) { return D.Severity == TSeverity::Error; });
}
