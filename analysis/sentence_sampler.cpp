// Derivations drawn at random, leftmost first, until a target length, then ended by the
// productions of least height.
#include "analysis/sentence_sampler.h"

#include <algorithm>

TSentenceSampler::TSentenceSampler(const TPlainGrammar& AGrammar, uint32_t Seed)
    : G(AGrammar), Random(Seed), Height(static_cast<size_t>(AGrammar.Nonterminals), -1),
      EndingProduction(static_cast<size_t>(AGrammar.Nonterminals), -1),
      Usable(static_cast<size_t>(AGrammar.Nonterminals)) {
  // Heights to a fixed point: a production of height h uses only symbols of lower height,
  // so always taking EndingProduction ends every derivation.
  for (bool Changed = true; Changed;) {
    Changed = false;
    for (size_t P = 0; P < G.Productions.size(); ++P) {
      const TProduction& Prod = G.Productions[P];
      int H = 0;
      for (TPlainSymbol S : Prod.Right) {
        if (!IsNonterminal(S)) continue;
        const int Part = Height[static_cast<size_t>(NonterminalOf(S))];
        if (Part < 0) {
          H = -1;
          break;
        }
        H = std::max(H, Part + 1);
      }
      int& Known = Height[static_cast<size_t>(Prod.Left)];
      if (H >= 0 && (Known < 0 || H < Known)) {
        Known = H;
        EndingProduction[static_cast<size_t>(Prod.Left)] = static_cast<int>(P);
        Changed = true;
      }
    }
  }
  for (size_t P = 0; P < G.Productions.size(); ++P) {
    bool Productive = true;
    for (TPlainSymbol S : G.Productions[P].Right) {
      if (IsNonterminal(S) && Height[static_cast<size_t>(NonterminalOf(S))] < 0) Productive = false;
    }
    if (Productive) Usable[static_cast<size_t>(G.Productions[P].Left)].push_back(static_cast<int>(P));
  }
}

int TSentenceSampler::Ending(int Nonterminal) { return EndingProduction[static_cast<size_t>(Nonterminal)]; }

// A production at random, one that derives something where there is one (an empty one
// would end a repetition before the sentence has grown), and three times in four one
// with a nonterminal, that can grow further, where there is one.
int TSentenceSampler::Growing(int Nonterminal) {
  const std::vector<int>& Choices = Usable[static_cast<size_t>(Nonterminal)];
  std::vector<int> Some, Further;
  for (int P : Choices) {
    const std::vector<TPlainSymbol>& Right = G.Productions[static_cast<size_t>(P)].Right;
    if (Right.empty()) continue;
    Some.push_back(P);
    if (std::any_of(Right.begin(), Right.end(), IsNonterminal)) Further.push_back(P);
  }
  const bool Grow = !Further.empty() && std::uniform_int_distribution<int>(0, 3)(Random) != 0;
  const std::vector<int>& From = Grow ? Further : Some.empty() ? Choices : Some;
  return From[std::uniform_int_distribution<size_t>(0, From.size() - 1)(Random)];
}

bool TSentenceSampler::Sample(int MinLength, int MaxLength, TSentence& Out) {
  Out.clear();
  if (G.Start < 0 || Height[static_cast<size_t>(G.Start)] < 0) return false;
  const int Target = std::uniform_int_distribution<int>(MinLength, std::max(MinLength, MaxLength))(Random);
  // Each pending symbol counts as one terminal still to come: growing stops once the
  // sentence and the stack together reach the target, even where parts can match nothing.
  std::vector<TPlainSymbol> Pending{NonterminalSymbol(G.Start)};  // a stack, next on top
  size_t Expansions = 0;
  while (!Pending.empty()) {
    const TPlainSymbol S = Pending.back();
    Pending.pop_back();
    if (!IsNonterminal(S)) {
      Out.push_back(S);
      continue;
    }
    const int N = NonterminalOf(S);
    // Expansions that read nothing (a chain of calls, parts that match nothing) make no
    // progress towards the target: past a bound on expansions, only ending ones are taken.
    const bool Grow = Out.size() + Pending.size() < static_cast<size_t>(Target) &&
                      ++Expansions < static_cast<size_t>(16 * Target + 256);
    const int P = Grow ? Growing(N) : Ending(N);
    const std::vector<TPlainSymbol>& Right = G.Productions[static_cast<size_t>(P)].Right;
    Pending.insert(Pending.end(), Right.rbegin(), Right.rend());
  }
  return true;
}
