// The First/Follow table: the grammar's sets put in the terms of its rules and decisions.
#include "analysis/first_follow.h"

#include <algorithm>
#include <new>

#include "analysis/grammar_sets.h"

namespace {

// Turns the sets computed for a grammar into a table of rules and decisions that points back to
// tree nodes. ComputeFirstFollow has the sets worked out, MakeFirstFollow copies them per rule and
// per list of alternatives, and the table then takes a share of the model's tree, which its bare
// node pointers rely on. The text methods read the finished table by terminal number.
TDecisionKind DecisionKind(TListKind Kind) {
  switch (Kind) {
    case TListKind::Option:
      return TDecisionKind::Option;
    case TListKind::Repetition:
      return TDecisionKind::Repetition;
    case TListKind::RuleBody:
      break;
  }
  return TDecisionKind::Alternatives;
}

bool Before(const TSourcePos& A, const TSourcePos& B) {
  return A.Line != B.Line ? A.Line < B.Line : A.Col < B.Col;
}

void MakeFirstFollow(const TGrammarSets& Sets, TFirstFollow& Out);

}  // namespace

std::string TFirstFollow::TerminalText(int Terminal) const {
  // The leading :: reaches the free function, which the member of the same name would otherwise
  // hide. Terminal is used as an index unchecked, so it must come from this table.
  return ::TerminalText(Terminals[static_cast<size_t>(Terminal)]);
}

std::string TFirstFollow::SetText(const TTerminalSet& Set) const {
  std::string Text;
  for (int T : Set.Members()) {
    if (!Text.empty()) Text += ", ";
    Text += TerminalText(T);
  }
  return Text.empty() ? "nothing" : Text;
}

const TRuleSets* TFirstFollow::RuleSets(std::string_view Name) const {
  for (const TRuleSets& R : Rules) {
    if (R.Rule->Name == Name) return &R;
  }
  return nullptr;
}

namespace {

void MakeFirstFollow(const TGrammarSets& Sets, TFirstFollow& Out) {
  const TGrammarShape& Shape = Sets.Shape;
  Out = TFirstFollow{};
  Out.Terminals.assign(Shape.TerminalNames.begin(), Shape.TerminalNames.end());
  for (size_t R = 0; R < Shape.Rules.size(); ++R) {
    Out.Rules.push_back(
        {Shape.Rules[R].Node, Sets.RuleDeletable[R], Sets.RuleFirst[R], Sets.RuleFollow[R]});
  }
  for (size_t L = 0; L < Shape.Lists.size(); ++L) {
    const TListShape& List = Shape.Lists[L];
    // A rule body with one alternative leaves nothing to choose. An option or repetition with one
    // stays, as it can still be skipped or left.
    if (List.Kind == TListKind::RuleBody && List.Ways.size() < 2) continue;
    TDecision D;
    D.Kind = DecisionKind(List.Kind);
    D.At = List.At;
    D.Rule = Shape.Rules[static_cast<size_t>(List.Rule)].Node;
    for (size_t W = 0; W < List.Ways.size(); ++W) {
      // An empty alternative has no first node; nullptr holds its place so that Ways and Predict
      // keep the same index.
      D.Ways.push_back(List.Ways[W].Elements.empty() ? nullptr : List.Ways[W].Elements[0].Node);
      D.Predict.push_back(Sets.Predict(static_cast<int>(L), W));
    }
    D.Follow = Sets.Lists[L].Follow;
    D.Conflict = !Sets.SharedPredict(static_cast<int>(L)).Empty();
    Out.Decisions.push_back(std::move(D));
  }
  std::stable_sort(Out.Decisions.begin(), Out.Decisions.end(),
                   [](const TDecision& A, const TDecision& B) { return Before(A.At->Where, B.At->Where); });
}

}  // namespace

bool ComputeFirstFollow(const TGrammarModel& Model, TFirstFollow& Out) noexcept {
  return ComputeFirstFollow(Model, Out, TStopToken()) == TAnalysisEnd::Done;
}

TAnalysisEnd ComputeFirstFollow(const TGrammarModel& Model, TFirstFollow& Out, TStopToken Stop) noexcept {
  try {
    TGrammarSets Sets;
    ComputeSets(Model.FirstRule(), Sets);
    if (Stop.Stopped()) return TAnalysisEnd::Stopped;
    MakeFirstFollow(Sets, Out);
    Out.Tree = Model.Tree;
    return TAnalysisEnd::Done;
  } catch (const std::bad_alloc&) {
    Out = TFirstFollow{};
    return TAnalysisEnd::NoMemory;
  }
}
