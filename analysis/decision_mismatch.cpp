// The decisions of TGeneratedCode against the grammar's sets. Terminals where two ways of
// the grammar meet are the LL(1) conflicts' to report; here only those that the grammar
// gives one way and the code another.
#include "analysis/decision_mismatch.h"

#include "analysis/finding_bound.h"

namespace {

constexpr size_t MaxNamed = 6;         // terminals named in one message

class TMismatchFinder {
public:
  TMismatchFinder(const TCheckInput& AIn, std::vector<TDiagnostic>& AOut)
      : Sets(AIn.Sets), Shape(AIn.Sets.Shape), Choices(AIn.Choices), Out(AOut), Stop(AIn.Stop) {}

  // The bound on these findings; the cuts reported after the decisions share it.
  TFindingBound Bound{TFindingKind::DecisionMismatch,
                      "places where the generated code decides otherwise than the grammar"};

  void Run() {
    for (size_t List = 0; List < Shape.Lists.size() && !Bound.Past() && !Stop.Stopped(); ++List) {
      const TGeneratedDecision* Code = Choices.Of(static_cast<int>(List));
      if (Code == nullptr) continue;
      const TGeneratedDecision& D = *Code;
      const int L = static_cast<int>(List);
      if (D.Loop) CheckLoop(D, L);
      if (D.Form == TGeneratedForm::Sequence) {
        if (!D.Loop && D.Leads[0] == nullptr) ReportUntestedOption(L);
        continue;
      }
      for (size_t W = 0; W < D.Leads.size(); ++W) CheckWay(D, L, W);
    }
  }

private:
  int TerminalOf(const TGrammarNode* Node) const { return Choices.TerminalOf(Node); }

  std::string Names(const TTerminalSet& Set) const { return TerminalsText(Shape, Set, MaxNamed); }

  std::string RuleName(int L) const {
    return Named(Shape.Rules[static_cast<size_t>(Shape.Lists[static_cast<size_t>(L)].Rule)].Node->Name);
  }

  std::string ListText(int L) const { return ::ListText(Shape, L); }

  // The terminals that predict way W of list L and no other way, but Lead, the one the
  // code tests; in an option or a repetition, what follows it is as good a way out as an
  // alternative that reads nothing. Most ways predict only their lead: the sets of the
  // others are looked at, and the result built, only for a way that predicts more.
  TTerminalSet Untested(int L, size_t W, int Lead) {
    const TTerminalSet Predict = Sets.Predict(L, W);
    TTerminalSet Tested;
    if (Lead >= 0) Tested.Add(Lead);
    if (!HoldsOutside(Predict, Tested) || !HoldsOutside(Predict, Tested, SharedOf(L))) return {};
    return Without(Without(Predict, Shared), Tested);
  }

  // What the ways of list L predict with another, and, in an option or a repetition,
  // what follows it; kept for the list's next way.
  const TTerminalSet& SharedOf(int L) {
    if (SharedList != L) {
      Shared = Sets.SharedPredict(L);
      if (Shape.Lists[static_cast<size_t>(L)].Kind != TListKind::RuleBody) {
        Shared.AddAll(Sets.Lists[static_cast<size_t>(L)].Follow);
      }
      SharedList = L;
    }
    return Shared;
  }

  void CheckWay(const TGeneratedDecision& D, int L, size_t W) {
    if (D.Leads[W] == nullptr) return;
    const TTerminalSet Missed = Untested(L, W, TerminalOf(D.Leads[W]));
    if (Missed.Empty()) return;
    const TGrammarNode* First = Shape.Lists[static_cast<size_t>(L)].Ways[W].Elements[0].Node;
    if (!Bound.Admit(Out, First->Where)) return;
    const int T = Missed.First();
    TDiagnostic& Diag = AddFinding(
        Out, TFindingKind::DecisionMismatch, TSeverity::Warning, First->Where,
        "the grammar takes alternative " + std::to_string(W + 1) + " of " + ListText(L) +
            " on " + Names(Missed) + ", but the generated code tests only " +
            TerminalText(D.Leads[W]->Name) + " to choose it");
    Diag.Details.push_back("it tests the first terminal of the alternative's first path, through "
                           "the first alternative of each rule it begins with");
    Diag.Details.push_back("so the generated parser will not accept " + Names(Missed) +
                           " there: on " + TerminalText(Shape, T) + " it " + Choices.DoesOn(L, T));
    Diag.Details.push_back("begin the alternative with a terminal, or give each terminal it can "
                           "begin with an alternative of its own");
  }

  void CheckLoop(const TGeneratedDecision& D, int L) {
    const TTerminalSet& Loop = Choices.LoopTerminals(D);
    const TGrammarNode* At = Shape.Lists[static_cast<size_t>(L)].At;
    const TTerminalSet& First = Sets.Lists[static_cast<size_t>(L)].First;
    if (HoldsOutside(First, Loop) && Bound.Admit(Out, At->Where)) {
      const TTerminalSet NotEntered = Without(First, Loop);
      TDiagnostic& Diag = AddFinding(
          Out, TFindingKind::DecisionMismatch, TSeverity::Warning, At->Where,
          ListText(L) + " can begin with " + Names(NotEntered) + ", but the generated loop "
          "is not entered on " + (NotEntered.Size() == 1 ? "it" : "them"));
      Diag.Details.push_back("its while line tests " + (Loop.Empty() ? std::string("no symbol at all")
                                                                    : Names(Loop)) +
                             ": the first symbols of its alternatives, without looking into "
                             "brackets, and each name once");
      Diag.Details.push_back("begin each alternative of the loop with a terminal");
    }
    if (D.Form == TGeneratedForm::Sequence) return;
    TTerminalSet Taken;
    for (const TGrammarNode* Lead : D.Leads) {
      if (Lead != nullptr && TerminalOf(Lead) >= 0) Taken.Add(TerminalOf(Lead));
    }
    if (!HoldsOutside(Loop, Taken) || !Bound.Admit(Out, At->Where)) return;
    const TTerminalSet Spins = Without(Loop, Taken);
    TDiagnostic& Diag = AddFinding(
        Out, TFindingKind::DecisionMismatch, TSeverity::Warning, At->Where,
        "on " + Names(Spins) + " the generated loop of " + ListText(L) +
            " goes round for ever without reading a symbol");
    Diag.Details.push_back("its while line lets " + Names(Spins) + " in, but no alternative's "
                           "test takes " + (Spins.Size() == 1 ? "it" : "them") +
                           ": each tests only its leading terminal");
    Diag.Details.push_back("begin each alternative of the loop with a terminal");
  }

  void ReportUntestedOption(int L) {
    const TListShape& List = Shape.Lists[static_cast<size_t>(L)];
    const TGrammarNode* First = List.Ways[0].Elements[0].Node;
    const TTerminalSet& Follow = Sets.Lists[static_cast<size_t>(L)].Follow;
    if (!Bound.Admit(Out, List.At->Where)) return;
    TDiagnostic& Diag = AddFinding(
        Out, TFindingKind::DecisionMismatch, TSeverity::Warning, List.At->Where,
        "the option in " + RuleName(L) + " is never skipped: the generated code enters it "
        "without a test, as it begins with " +
            (IsOpeningNode(First) ? std::string("a bracket") : "the call of " + Named(First->Name)));
    if (!Follow.Empty()) {
      Diag.Details.push_back("so the generated parser will not accept " + Names(Follow) +
                             " there, where the grammar leaves the option out");
    }
    Diag.Details.push_back("begin the option with a terminal, such as [ A t ] instead of [ t ]");
  }

  static TTerminalSet Without(const TTerminalSet& Set, const TTerminalSet& Gone) {
    return Set.Without(Gone);
  }

  // Whether Set holds a terminal that neither Gone nor AlsoGone holds, without making
  // the set of those terminals.
  static bool HoldsOutside(const TTerminalSet& Set, const TTerminalSet& Gone,
                           const TTerminalSet& AlsoGone = TTerminalSet()) {
    for (size_t I = 0; I < Set.Words(); ++I) {
      if ((Set.Word(I) & ~Gone.Word(I) & ~AlsoGone.Word(I)) != 0) return true;
    }
    return false;
  }

  const TGrammarSets& Sets;
  const TGrammarShape& Shape;
  const TGeneratedChoices& Choices;
  std::vector<TDiagnostic>& Out;
  const TStopToken Stop;
  int SharedList = -1;                 // the list whose SharedPredict is kept in Shared
  TTerminalSet Shared;
};

// The writer ends a sequence at an element whose text is the group's closing text, even
// a terminal: the rest of that alternative is never written.
void ReportCuts(const TCheckInput& In, TFindingBound& Bound, std::vector<TDiagnostic>& Out) {
  for (const TGrammarNode* Cut : In.Code.Cuts) {
    if (!Bound.Admit(Out, Cut->Where)) return;
    TDiagnostic& D = AddFinding(Out, TFindingKind::DecisionMismatch, TSeverity::Warning, Cut->Where,
                                "the generated code ends this alternative at the terminal " +
                                    TerminalText(Cut->Name) + ": it and what follows it are "
                                    "never written");
    D.Details.push_back("the writer takes a text equal to the end of the group (a blank in a "
                        "rule, ] in an option, } in a repetition) for that end");
    D.Details.push_back("give the terminal another text");
  }
}

}  // namespace

void CheckDecisionMismatch(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  TMismatchFinder Finder(In, Out);
  Finder.Run();
  ReportCuts(In, Finder.Bound, Out);
}
