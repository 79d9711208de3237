// Earley's recogniser with the nullable completion of Aycock and Horspool: predicting a
// nullable nonterminal moves the dot past it at once, so no completion is missed.
#include "analysis/earley_recogniser.h"

#include <cstdint>
#include <unordered_set>

namespace {

struct TItem {
  int Production;                      // index in the grammar's productions
  int Dot;                             // symbols of its right side read
  int Origin;                          // the position where it was predicted
};

uint64_t KeyOf(const TItem& I) {
  return (static_cast<uint64_t>(static_cast<uint32_t>(I.Production)) << 40) ^
         (static_cast<uint64_t>(static_cast<uint32_t>(I.Dot)) << 24) ^
         static_cast<uint64_t>(static_cast<uint32_t>(I.Origin));
}

// The items of one position: a list worked through in order, and a set against repeats.
struct TItemSet {
  std::vector<TItem> Items;
  std::unordered_set<uint64_t> Seen;
  void Add(const TItem& I) {
    if (Seen.insert(KeyOf(I)).second) Items.push_back(I);
  }
};

class TEarley {
public:
  TEarley(const TPlainGrammar& AGrammar, const std::vector<int>& ASentence)
      : G(AGrammar), Sentence(ASentence), Sets(ASentence.size() + 1) {}

  bool Run() {
    if (G.Start < 0) return false;
    for (int P : G.ByLeft[static_cast<size_t>(G.Start)]) Sets[0].Add({P, 0, 0});
    for (size_t Pos = 0; Pos < Sets.size(); ++Pos) {
      // Sets[Pos] grows while it is worked through: index, not iterator.
      for (size_t K = 0; K < Sets[Pos].Items.size(); ++K) Step(Pos, Sets[Pos].Items[K]);
    }
    for (const TItem& I : Sets.back().Items) {
      const TProduction& P = G.Productions[static_cast<size_t>(I.Production)];
      if (P.Left == G.Start && I.Origin == 0 && I.Dot == static_cast<int>(P.Right.size())) return true;
    }
    return false;
  }

private:
  void Step(size_t Pos, TItem I) {
    const TProduction& P = G.Productions[static_cast<size_t>(I.Production)];
    if (I.Dot == static_cast<int>(P.Right.size())) return Complete(Pos, I, P.Left);
    const TPlainSymbol Next = P.Right[static_cast<size_t>(I.Dot)];
    if (!IsNonterminal(Next)) {
      if (Pos < Sentence.size() && Sentence[Pos] == Next) Sets[Pos + 1].Add({I.Production, I.Dot + 1, I.Origin});
      return;
    }
    const int N = NonterminalOf(Next);
    for (int Q : G.ByLeft[static_cast<size_t>(N)]) Sets[Pos].Add({Q, 0, static_cast<int>(Pos)});
    if (G.Nullable[static_cast<size_t>(N)]) Sets[Pos].Add({I.Production, I.Dot + 1, I.Origin});
  }

  void Complete(size_t Pos, const TItem& Done, int Left) {
    // Items of the origin's set waiting for Left; an item added to it later (when the
    // origin is Pos itself) finds Left through the nullable step of its prediction.
    TItemSet& From = Sets[static_cast<size_t>(Done.Origin)];
    for (size_t K = 0; K < From.Items.size(); ++K) {
      const TItem W = From.Items[K];
      const TProduction& P = G.Productions[static_cast<size_t>(W.Production)];
      if (W.Dot < static_cast<int>(P.Right.size()) &&
          P.Right[static_cast<size_t>(W.Dot)] == NonterminalSymbol(Left)) {
        Sets[Pos].Add({W.Production, W.Dot + 1, W.Origin});
      }
    }
  }

  const TPlainGrammar& G;
  const std::vector<int>& Sentence;
  std::vector<TItemSet> Sets;
};

}  // namespace

bool Recognises(const TPlainGrammar& Grammar, const std::vector<int>& Sentence) {
  return TEarley(Grammar, Sentence).Run();
}
