// All sentences up to a length, by length from 0 up: the sentences of length n of a
// nonterminal come from its productions, split n among their symbols; within one length
// a nonterminal can lean on another of the same length (a part that derives nothing
// beside it), so each length is worked to a fixed point, the passes after the first
// trying only those splits, as the others met only shorter sentences, known already.
#include "analysis/sentence_enumerator.h"

#include <algorithm>

namespace {

class TEnumerator {
public:
  TEnumerator(const TPlainGrammar& AGrammar, int AMaxLength, size_t ACap)
      : G(AGrammar), MaxLength(AMaxLength), Cap(ACap),
        MaxSteps(ACap * 16 * static_cast<size_t>(AMaxLength + 1)),
        Of(static_cast<size_t>(AGrammar.Nonterminals),
           std::vector<std::set<TSentence>>(static_cast<size_t>(AMaxLength) + 1)),
        List(static_cast<size_t>(AGrammar.Nonterminals),
             std::vector<std::vector<TSentence>>(static_cast<size_t>(AMaxLength) + 1)) {}

  // The longest length whose sentences are all known, and those up to it in Out.
  int Run(std::set<TSentence>& Out) {
    int Complete = -1;
    for (int N = 0; N <= MaxLength && Complete == N - 1; ++N) {
      Closure = false;
      bool Fits = true;
      for (bool Changed = true; Changed && Fits; Closure = true) {
        Changed = false;
        for (const TProduction& P : G.Productions) {
          if (!(Fits = Produce(P, N, Changed))) break;
        }
      }
      if (Fits) Complete = N;
    }
    Out.clear();
    if (G.Start < 0) return Complete;
    for (int N = 0; N <= Complete; ++N) {
      const std::set<TSentence>& Length = Of[static_cast<size_t>(G.Start)][static_cast<size_t>(N)];
      Out.insert(Length.begin(), Length.end());
    }
    return Complete;
  }

private:
  // Adds the sentences of length N that P gives its left side.
  bool Produce(const TProduction& P, int Length, bool& Changed) {
    Round = Length;
    std::set<TSentence>& Into = Of[static_cast<size_t>(P.Left)][static_cast<size_t>(Length)];
    TSentence Prefix;
    bool Fits = true;
    Concatenate(P, 0, Length, Prefix, Into, Changed, Fits);
    return Fits;
  }

  // Every way to finish Prefix with the symbols of P from Symbol on in Left terminals.
  void Concatenate(const TProduction& P, size_t Symbol, int Left, TSentence& Prefix,
                   std::set<TSentence>& Into, bool& Changed, bool& Fits) {
    if (!Fits) return;
    if (Symbol == P.Right.size()) {
      if (Left != 0) return;
      if (Into.insert(Prefix).second) {
        Changed = true;
        List[static_cast<size_t>(P.Left)][static_cast<size_t>(Round)].push_back(Prefix);
      }
      if (Into.size() > Cap) Fits = false;
      return;
    }
    const TPlainSymbol S = P.Right[Symbol];
    if (!IsNonterminal(S)) {
      if (Left == 0 || Closure) return;
      Prefix.push_back(S);
      Concatenate(P, Symbol + 1, Left - 1, Prefix, Into, Changed, Fits);
      Prefix.pop_back();
      return;
    }
    const size_t N = static_cast<size_t>(NonterminalOf(S));
    if (G.MinLength[N] < 0) return;
    for (int Length = G.MinLength[N]; Length <= Left; ++Length) {
      // After the first pass over a length, only a part of that whole length can be new.
      if (Closure && Length != 0 && Length != Round) continue;
      // The nonterminal may be the left side, whose sentences grow meanwhile: those of
      // this round are taken as they stood, the rest come in the next.
      const std::vector<TSentence>& Parts = List[N][static_cast<size_t>(Length)];
      for (size_t K = 0, Known = Parts.size(); K < Known; ++K) {
        if (++Steps > MaxSteps) {
          Fits = false;
          return;
        }
        const size_t Size = Prefix.size();
        Prefix.insert(Prefix.end(), Parts[K].begin(), Parts[K].end());
        Concatenate(P, Symbol + 1, Left - Length, Prefix, Into, Changed, Fits);
        Prefix.resize(Size);
        if (!Fits) return;
      }
    }
  }

  const TPlainGrammar& G;
  const int MaxLength;
  const size_t Cap;
  const size_t MaxSteps;               // concatenation steps before it gives up, as past Cap
  size_t Steps = 0;
  int Round = 0;                       // the length being worked on
  bool Closure = false;                // a later pass over it: only parts of length 0 or Round
  std::vector<std::vector<std::set<TSentence>>> Of;  // per nonterminal, per length: the set
  std::vector<std::vector<std::vector<TSentence>>> List;  // the same in the order found
};

}  // namespace

int AllSentences(const TPlainGrammar& Grammar, int MaxLength, size_t Cap, std::set<TSentence>& Out) {
  return TEnumerator(Grammar, MaxLength, Cap).Run(Out);
}

// ---------------------------------------------------------------------------------------
// Random sentences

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
