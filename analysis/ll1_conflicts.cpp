// Per decision: each alternative against those before it, then, for an option or a
// repetition, each alternative against what follows the group; an example sentence is
// claimed rejected only once the try run has rejected it.
#include "analysis/ll1_conflicts.h"

#include "analysis/finding_bound.h"
#include "analysis/sentence_proof.h"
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
        Out(AOut), Proof(In), Stop(In.Stop) {}

  void Run() {
    for (size_t L = 0; L < Shape.Lists.size() && !Bound.Past() && !Stop.Stopped(); ++L) {
      const TListShape& List = Shape.Lists[L];
      TTerminalSet Earlier;            // what the alternatives before the one at hand predict
      for (size_t W = 0; W < List.Ways.size(); ++W) {
        const TTerminalSet Predict = Sets.Predict(static_cast<int>(L), W);
        const TTerminalSet Clash = Predict.Intersection(Earlier);
        if (!Clash.Empty()) Between(static_cast<int>(L), Clash, W);
        Claim(Predict.Without(Earlier), W);
        Earlier.AddAll(Predict);
      }
      for (size_t I = 0; I < Earlier.Words(); ++I) Claims[I].clear();
      if (List.Kind != TListKind::RuleBody) WithFollow(static_cast<int>(L));
    }
  }

private:
  // Notes that way W is the first of the list at hand to predict the terminals of Fresh.
  void Claim(const TTerminalSet& Fresh, size_t W) {
    if (Claims.size() < Fresh.Words()) Claims.resize(Fresh.Words());
    for (size_t I = 0; I < Fresh.Words(); ++I) {
      if (Fresh.Word(I) != 0) Claims[I].push_back({W, Fresh.Word(I)});
    }
  }

  // The first way of the list at hand that predicts a terminal of Set: in each word, the
  // first claim that holds one of the set's bits there (a word has 64 claims at most).
  size_t FirstClaim(const TTerminalSet& Set, size_t Limit) const {
    size_t First = Limit;
    for (size_t I = 0; I < Set.Words() && I < Claims.size(); ++I) {
      if (Set.Word(I) == 0) continue;
      for (const auto& [Way, Bits] : Claims[I]) {
        if (Way >= First) break;
        if ((Bits & Set.Word(I)) != 0) {
          First = Way;
          break;
        }
      }
    }
    return First;
  }

  // Alternative W, which can begin with the terminals of Clash as an earlier one can.
  void Between(int L, const TTerminalSet& Clash, size_t W) {
    const TListShape& List = Shape.Lists[static_cast<size_t>(L)];
    if (!Bound.Admit(Out, WayNode(List, W)->Where)) return;
    const int T = Clash.First();
    const size_t Other = FirstClaim(Clash, W);  // the first alternative to predict one of them
    const std::string Where = ListText(Shape, L);
    TDiagnostic& D = AddFinding(
        Out, TFindingKind::AlternativesConflict, TSeverity::Warning, WayNode(List, W)->Where,
        "alternatives " + std::to_string(Other + 1) + " and " + std::to_string(W + 1) + " of " +
            Where + " can both begin with " + TerminalsText(Shape, Clash) + " (LL(1) conflict)");
    D.Details.push_back("alternative " + std::to_string(Other + 1) + " is at " +
                        PlaceText(WayNode(List, Other)->Where) + ", alternative " +
                        std::to_string(W + 1) + " here");
    D.Details.push_back(ChoiceText(Examples.PrefixTo(L), T));
    const std::string Does = Choices.DoesOn(L, T);
    if (Does.empty()) {
      D.Details.push_back("no code is written for it, as " + NoCode.Of(L));
    } else {
      // The alternatives that lose: W, unless the code takes W itself; Other too, unless
      // the code takes Other.
      const bool TakesW = Does == "takes alternative " + std::to_string(W + 1);
      const bool TakesOther = Does == "takes alternative " + std::to_string(Other + 1);
      const std::string On = "on " + TerminalText(Shape, T) + " the generated parser " + Does;
      size_t Loser = TakesW ? Other : W;
      std::vector<int> Sentence = LosingSentence(L, Loser, T);
      if (Sentence.empty() && !TakesW && !TakesOther) {
        Loser = Other;
        Sentence = LosingSentence(L, Loser, T);
      }
      D.Details.push_back(Sentence.empty()
                              ? On + NoSentence()
                              : On + ", so the sentence " + Examples.SentenceText(Sentence) +
                                    " (by alternative " + std::to_string(Loser + 1) + ") is rejected");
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
    if (Clash.Empty() || !Bound.Admit(Out, List.At->Where)) return;
    const int T = Clash.First();
    const bool Loop = List.Kind == TListKind::Repetition;
    TDiagnostic& D = AddFinding(
        Out, TFindingKind::FollowConflict, TSeverity::Warning, List.At->Where,
        ListText(Shape, L) + " can begin with " + TerminalsText(Shape, Clash) +
            ", which may also follow it (LL(1) conflict)");
    D.Details.push_back(ChoiceText(Examples.PrefixTo(L), T));
    const std::string Seen = TerminalText(Shape, T);
    const std::string Does = Choices.DoesOn(L, T);
    if (Does.empty()) {
      D.Details.push_back("no code is written for it, as " + NoCode.Of(L));
    } else if (Does == "skips the option" || Does == "leaves the loop") {
      const std::string On = "on " + Seen + " the generated parser " + Does;
      const std::vector<int> Sentence = Proven(L, [&](std::vector<int>& Input) {
        return Examples.AddWayBeginning(L, Way, T, Input) && AddEnd(L, Input);
      });
      D.Details.push_back(Sentence.empty()
                              ? On + NoSentence()
                              : On + ", so the sentence " + Examples.SentenceText(Sentence) + " is rejected");
    } else {
      // The group left out, and what follows it beginning with the terminal.
      const std::vector<int> Sentence =
          Proven(L, [&](std::vector<int>& Input) { return Examples.AddEndBeginning(L, T, Input); });
      D.Details.push_back("on " + Seen + " the generated parser " + Does + ", so it never " +
                          (Loop ? "leaves the loop" : "skips the option") + " when " + Seen +
                          " follows" +
                          (Sentence.empty() ? NoSentence()
                                            : ": the sentence " + Examples.SentenceText(Sentence) +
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

  // The sentence made of the shortest input to list L and what Rest adds to it, when the
  // try run rejects it; empty when Rest finds nothing, when it is no whole sentence within
  // MaxSentence, when the run accepts it, or when the bound on runs was reached.
  template <class F>
  std::vector<int> Proven(int L, F&& Rest) {
    Tried = Proof.CanTry();
    if (!Tried) return {};
    Examples.Whole();
    std::vector<int> Sentence = Examples.PrefixTo(L);
    if (!Rest(Sentence) || !Examples.Whole() || Sentence.size() > MaxSentence ||
        !Proof.Rejects(Sentence)) {
      return {};
    }
    return Sentence;
  }

  // A sentence through alternative Way of list L on terminal T that the parser rejects:
  // the alternative begins with T, or matches nothing and what follows begins with it.
  std::vector<int> LosingSentence(int L, size_t Way, int T) {
    std::vector<int> Sentence = Proven(L, [&](std::vector<int>& Input) {
      return Examples.AddWayBeginning(L, Way, T, Input) && AddEnd(L, Input);
    });
    if (Sentence.empty() && Sets.Lists[static_cast<size_t>(L)].WayDeletable[Way]) {
      Sentence = Proven(L, [&](std::vector<int>& Input) { return Examples.AddEndBeginning(L, T, Input); });
    }
    return Sentence;
  }

  // Adds the shortest end of a sentence after list L.
  bool AddEnd(int L, std::vector<int>& Input) const {
    const std::vector<int> End = Examples.SuffixAfter(L);
    Input.insert(Input.end(), End.begin(), End.end());
    return true;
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
  TFindingBound Bound{TFindingKind::AlternativesConflict, "LL(1) conflicts"};
  TSentenceProof Proof;
  const TStopToken Stop;
  static constexpr const char* NoExample = " (no example found of a sentence that it then rejects)";
  static constexpr const char* NotTried = " (no example tried: the bound on the check's runs of "
                                          "the parser was reached)";
  // The words for a claim with no sentence: none found, or none looked for.
  const char* NoSentence() const { return Tried ? NoExample : NotTried; }
  bool Tried = true;                   // the last example looked for was run, or found none
  // The list at hand, by word of the terminal sets: the ways that first predict terminals
  // of the word, in order, each with those terminals' bits.
  std::vector<std::vector<std::pair<size_t, uint64_t>>> Claims;
};

}  // namespace

void CheckConflicts(const TCheckInput& In, std::vector<TDiagnostic>& Out) {
  TConflictFinder(In, Out).Run();
}
