// Per decision: each alternative against those before it, then, for an option or a
// repetition, each alternative against what follows the group.
#include "analysis/ll1_conflicts.h"

#include <algorithm>
#include <unordered_map>

#include "analysis/witness.h"

namespace {

const TGrammarNode* WayNode(const TListShape& List, size_t Way) {
  return List.Ways[Way].Elements[0].Node;
}

// Both alternatives begin with the same terminal: the common start can be factored out.
bool SameStart(const TListShape& List, size_t A, size_t B) {
  const TElement& X = List.Ways[A].Elements[0];
  const TElement& Y = List.Ways[B].Elements[0];
  return X.Kind == Y.Kind && X.Index == Y.Index &&
         (X.Kind == TElementKind::Terminal || X.Kind == TElementKind::Reference);
}

class TConflictFinder {
public:
  TConflictFinder(const TCheckInput& In, std::vector<TDiagnostic>& AOut)
      : Sets(In.Sets), Shape(In.Sets.Shape), Choices(In.Choices), Examples(In.Sets), NoCode(In),
        Out(AOut) {}

  void Run() {
    for (size_t L = 0; L < Shape.Lists.size(); ++L) {
      const TListShape& List = Shape.Lists[L];
      TTerminalSet Earlier;            // what the alternatives before the one at hand predict
      FirstWay.clear();
      for (size_t W = 0; W < List.Ways.size(); ++W) {
        const TTerminalSet Predict = Sets.Predict(static_cast<int>(L), W);
        const TTerminalSet Clash = Predict.Intersection(Earlier);
        if (!Clash.Empty()) Between(static_cast<int>(L), Clash, W);
        for (int T : Predict.Members()) FirstWay.emplace(T, W);
        Earlier.AddAll(Predict);
      }
      if (List.Kind != TListKind::RuleBody) WithFollow(static_cast<int>(L));
    }
  }

private:
  // Alternative W, which can begin with the terminals of Clash as an earlier one can.
  void Between(int L, const TTerminalSet& Clash, size_t W) {
    const TListShape& List = Shape.Lists[static_cast<size_t>(L)];
    const int T = Clash.Members()[0];
    size_t Other = W;                  // the first alternative that predicts a clashing terminal
    for (int C : Clash.Members()) Other = std::min(Other, FirstWay.at(C));
    const std::string Where = ListText(Shape, L);
    TDiagnostic& D = AddFinding(
        Out, TFindingKind::AlternativesConflict, TSeverity::Warning, WayNode(List, W)->Where,
        "alternatives " + std::to_string(Other + 1) + " and " + std::to_string(W + 1) + " of " +
            Where + " can both begin with " + TerminalsText(Shape, Clash) + " (LL(1) conflict)");
    D.Details.push_back("alternative " + std::to_string(Other + 1) + " is at " +
                        PlaceText(WayNode(List, Other)->Where) + ", alternative " +
                        std::to_string(W + 1) + " here");
    std::vector<int> Example = Examples.PrefixTo(L);
    D.Details.push_back(ChoiceText(Example, T));
    const std::string Does = Choices.DoesOn(L, T);
    if (Does.empty()) {
      D.Details.push_back("no code is written for it, as " + NoCode.Of(L));
    } else {
      // The alternative that loses: W, unless the code takes W itself.
      const size_t Loser = Does == "takes alternative " + std::to_string(W + 1) ? Other : W;
      const std::vector<int> Rest = Examples.Beginning(L, Loser, T);
      Example.insert(Example.end(), Rest.begin(), Rest.end());
      D.Details.push_back("on " + TerminalText(Shape, T) + " the generated parser " + Does +
                          ", so an input beginning " + Examples.Text(Example) + " (by alternative " +
                          std::to_string(Loser + 1) + ") is rejected");
    }
    if (SameStart(List, Other, W)) {
      D.Details.push_back("factor the common beginning out: x = A B | A C . becomes x = A y . "
                          "with y = B | C .");
    } else {
      D.Details.push_back("rewrite the alternatives so that each begins with terminals of its own");
    }
    AddFinding(Out, TFindingKind::AlternativesConflict, TSeverity::Note,
               WayNode(List, Other)->Where,
               "alternative " + std::to_string(Other + 1) + " of " + Where + " begins with " +
                   TerminalText(Shape, T) + " too; alternative " + std::to_string(W + 1) +
                   " is at " + PlaceText(WayNode(List, W)->Where));
  }

  // The alternatives of an option or repetition against what may follow the group.
  void WithFollow(int L) {
    const TListShape& List = Shape.Lists[static_cast<size_t>(L)];
    const TTerminalSet& Follow = Sets.Lists[static_cast<size_t>(L)].Follow;
    TTerminalSet Clash;
    size_t Way = List.Ways.size();
    for (size_t W = 0; W < List.Ways.size(); ++W) {
      // A way that matches nothing is as good as skipping: only its FIRST can clash.
      const TTerminalSet Here =
          Sets.Lists[static_cast<size_t>(L)].WayFirst[W].Intersection(Follow);
      if (!Here.Empty() && Way == List.Ways.size()) Way = W;
      Clash.AddAll(Here);
    }
    if (Clash.Empty()) return;
    const int T = Clash.Members()[0];
    const bool Loop = List.Kind == TListKind::Repetition;
    TDiagnostic& D = AddFinding(
        Out, TFindingKind::FollowConflict, TSeverity::Warning, List.At->Where,
        ListText(Shape, L) + " can begin with " + TerminalsText(Shape, Clash) +
            ", which may also follow it (LL(1) conflict)");
    std::vector<int> Example = Examples.PrefixTo(L);
    D.Details.push_back(ChoiceText(Example, T));
    const std::string Seen = TerminalText(Shape, T);
    const std::string Does = Choices.DoesOn(L, T);
    if (Does.empty()) {
      D.Details.push_back("no code is written for it, as " + NoCode.Of(L));
    } else if (Does == "skips the option" || Does == "leaves the loop") {
      const std::vector<int> Rest = Examples.Beginning(L, Way, T);
      Example.insert(Example.end(), Rest.begin(), Rest.end());
      D.Details.push_back("on " + Seen + " the generated parser " + Does + ", so an input "
                          "beginning " + Examples.Text(Example) + " is rejected");
    } else {
      // An example only where the terminal follows the group in its own alternative: from
      // further out, the input that reaches that follower is not searched for.
      const std::vector<int> After = Examples.After(L, T);
      Example.insert(Example.end(), After.begin(), After.end());
      D.Details.push_back("on " + Seen + " the generated parser " + Does + ", so it never " +
                          (Loop ? "leaves the loop" : "skips the option") + " when " + Seen +
                          " follows" +
                          (After.empty() ? "" : ": an input beginning " + Examples.Text(Example) +
                                                    " is rejected"));
    }
    D.Details.push_back(Loop ? "end the loop's alternatives with a terminal of their own, or "
                               "begin what follows the loop with another terminal"
                             : "write the two cases as alternatives that begin differently, or "
                               "move the option after what it can be confused with");
    // The other side, where it lies in the same alternative (D is not used after this).
    if (const TGrammarNode* After = Examples.Follower(L, T)) {
      AddFinding(Out, TFindingKind::FollowConflict, TSeverity::Note, After->Where,
                 "what follows " + ListText(Shape, L) + " here can begin with " + Seen + " too");
    }
  }

  // Where the parser meets the decision, and the terminal it then sees.
  std::string ChoiceText(const std::vector<int>& Before, int T) const {
    const std::string Seeing = ", seeing " + TerminalText(Shape, T);
    if (Before.empty()) return "the parser meets the choice at the start of the input" + Seeing;
    return "the parser meets the choice after " + Examples.Text(Before) + Seeing;
  }

  const TGrammarSets& Sets;
  const TGrammarShape& Shape;
  const TGeneratedChoices& Choices;
  const TWitness Examples;
  TNoCodeReason NoCode;
  std::vector<TDiagnostic>& Out;
  std::unordered_map<int, size_t> FirstWay;  // the list at hand: terminal -> first way it predicts
};

}  // namespace

void CheckConflicts(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  TConflictFinder(In, Out).Run();
}
