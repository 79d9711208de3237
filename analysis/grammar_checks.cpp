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
  Out.clear();
  if (!Model.Source || !Model.Source->PonctuationList || !Model.Tree) return true;  // no text read
  try {
    TGrammarSets Sets;
    ComputeSets(Model.FirstRule(), Sets);
    TGeneratedCode Code;
    if (Model.Outcome != TModelOutcome::TreeError && !DescribeCode(Model, Code)) return false;
    const TGeneratedChoices Choices(Sets, Code);
    const TCheckInput In{Model, Sets, Code, Choices};
    CheckGenerationError(In, Out);
    // After a parse error the tree holds only what came before it: no more to judge.
    if (Model.Outcome != TModelOutcome::TreeError) {
      CheckRuleNames(In, Out);
      CheckReachability(In, Out);
      CheckLeftRecursion(In, Out);
      CheckDeletable(In, Out);
      CheckConflicts(In, Out);
      CheckDecisionMismatch(In, Out);
      CheckCompile(In, Out);
    }
    // Grammar texts may hold control characters: each line is shown on one line.
    for (TDiagnostic& D : Out) {
      ShowOnOneLine(D.Message);
      for (std::string& Line : D.Details) ShowOnOneLine(Line);
    }
    std::stable_sort(Out.begin(), Out.end(), Before);
    return true;
  } catch (const std::bad_alloc&) {
    Out.clear();
    return false;
  }
}

bool HasError(const std::vector<TDiagnostic>& Findings) {
  return std::any_of(Findings.begin(), Findings.end(),
                     [](const TDiagnostic& D) { return D.Severity == TSeverity::Error; });
}
