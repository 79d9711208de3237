// The generated code's choice at a decision.
#include "analysis/generated_choice.h"

// Matches each decision of the generated code to the grammar list that begins at the same node,
// then tells what that code does there on a terminal. A decision whose count of leads differs from
// the list's alternatives is left out, and DoesOn answers for it as for a list without code. The
// object keeps a reference to the shape and pointers into Code, so both must outlive it.
TGeneratedChoices::TGeneratedChoices(const TGrammarSets& ASets, const TGeneratedCode& Code)
    : Shape(ASets.Shape) {
  std::unordered_map<const TGrammarNode*, int> ListAt;
  for (size_t L = 0; L < Shape.Lists.size(); ++L) ListAt.emplace(Shape.Lists[L].At, static_cast<int>(L));
  for (const TGeneratedDecision& D : Code.Decisions) {
    auto It = ListAt.find(D.At);
    if (It != ListAt.end() && Shape.Lists[static_cast<size_t>(It->second)].Ways.size() == D.Leads.size()) {
      ByList.emplace(It->second, &D);
    }
  }
}

const TGeneratedDecision* TGeneratedChoices::Of(int List) const {
  auto It = ByList.find(List);
  return It == ByList.end() ? nullptr : It->second;
}

int TGeneratedChoices::TerminalOf(const TGrammarNode* Node) const {
  auto It = Shape.TerminalNumber.find(Node->Name);
  return It == Shape.TerminalNumber.end() ? -1 : It->second;
}

bool TGeneratedChoices::InLoopSet(const TGeneratedDecision& D, int Terminal) const {
  for (const TGrammarNode* T : D.LoopSet) {
    if (TerminalOf(T) == Terminal) return true;
  }
  return false;
}

std::string TGeneratedChoices::DoesOn(int List, int Terminal) const {
  const TGeneratedDecision* D = Of(List);
  if (D == nullptr) return "";
  if (D->Loop && !InLoopSet(*D, Terminal)) return "leaves the loop";
  if (D->Form == TGeneratedForm::Sequence && D->Leads[0] == nullptr) {
    return D->Loop ? "goes round the loop" : "enters the option untested";
  }
  // The first matching lead wins: if alternatives 1 and 2 both lead with the same terminal, the
  // answer is "takes alternative 1".
  for (size_t W = 0; W < D->Leads.size(); ++W) {
    if (TerminalOf(D->Leads[W]) == Terminal) {
      return D->Form == TGeneratedForm::Sequence ? (D->Loop ? "goes round the loop" : "enters the option")
                                                  : "takes alternative " + std::to_string(W + 1);
    }
  }
  // No lead matched. In a loop the while line has already let the terminal in, so a round passes
  // without consuming it.
  switch (Shape.Lists[static_cast<size_t>(List)].Kind) {
    case TListKind::Option:
      return "skips the option";
    case TListKind::Repetition:
      return "goes round the loop without reading";
    case TListKind::RuleBody:
      break;
  }
  return "reports an error";
}
