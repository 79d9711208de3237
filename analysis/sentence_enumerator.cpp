// All sentences up to a length, by length from 0 up: the sentences of length n of a
// nonterminal come from its productions, split n among their symbols; within one length
// a nonterminal can lean on another of the same length (a part that derives nothing
// beside it), so each length is worked to a fixed point, the passes after the first
// trying only those splits, as the others met only shorter sentences, known already.
#include "analysis/sentence_enumerator.h"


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
