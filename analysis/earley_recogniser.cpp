// Earley's recogniser with the nullable completion of Aycock and Horspool: predicting a
// nullable nonterminal moves the dot past it at once, so no completion is missed.
#include "analysis/earley_recogniser.h"

#include <cstdint>
#include <unordered_map>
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

// The items of one position: a list worked through in order, a set against repeats, and
// by nonterminal the items whose dot stands before it, which its completions move on.
struct TItemSet {
  std::vector<TItem> Items;
  std::unordered_set<uint64_t> Seen;
  std::unordered_map<int, std::vector<size_t>> Waiting;
  void Add(const TItem& I, const TPlainGrammar& G) {
    if (!Seen.insert(KeyOf(I)).second) return;
    const std::vector<TPlainSymbol>& Right = G.Productions[static_cast<size_t>(I.Production)].Right;
    if (I.Dot < static_cast<int>(Right.size()) && IsNonterminal(Right[static_cast<size_t>(I.Dot)])) {
      Waiting[NonterminalOf(Right[static_cast<size_t>(I.Dot)])].push_back(Items.size());
    }
    Items.push_back(I);
  }
};

class TEarley {
public:
  TEarley(const TPlainGrammar& AGrammar, const std::vector<int>& ASentence)
      : G(AGrammar), Sentence(ASentence), Sets(ASentence.size() + 1) {}

  bool Run() {
    if (G.Start < 0) return false;
    for (int P : G.ByLeft[static_cast<size_t>(G.Start)]) Sets[0].Add({P, 0, 0}, G);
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
      if (Pos < Sentence.size() && Sentence[Pos] == Next) Sets[Pos + 1].Add({I.Production, I.Dot + 1, I.Origin}, G);
      return;
    }
    const int N = NonterminalOf(Next);
    for (int Q : G.ByLeft[static_cast<size_t>(N)]) Sets[Pos].Add({Q, 0, static_cast<int>(Pos)}, G);
    if (G.Nullable[static_cast<size_t>(N)]) Sets[Pos].Add({I.Production, I.Dot + 1, I.Origin}, G);
  }

  void Complete(size_t Pos, const TItem& Done, int Left) {
    // Items of the origin's set waiting for Left; an item added to it later (when the
    // origin is Pos itself) finds Left through the nullable step of its prediction.
    TItemSet& From = Sets[static_cast<size_t>(Done.Origin)];
    auto It = From.Waiting.find(Left);
    if (It == From.Waiting.end()) return;
    // By index and a copy of each item: when From is Sets[Pos], adding may move both.
    for (size_t K = 0; K < It->second.size(); ++K) {
      const TItem W = From.Items[It->second[K]];
      Sets[Pos].Add({W.Production, W.Dot + 1, W.Origin}, G);
      It = From.Waiting.find(Left);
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
