// Claims read back from the findings, a plain Earley recogniser over the shape, and the
// try run on terminals.
#include "tests/witness/witness_claims.h"

#include <set>
#include <tuple>

#include "analysis/sentence_proof.h"

namespace {

constexpr std::string_view Said = "the sentence ";

// Reads Text as terminals: at each place the longest terminal text that ends at a blank
// or the end.
bool ReadTerminals(const TGrammarShape& Shape, std::string_view Text, std::vector<int>& Out) {
  std::vector<std::string> Texts;
  for (size_t T = 0; T < Shape.TerminalNames.size(); ++T)
    Texts.push_back(TerminalText(Shape, static_cast<int>(T)));
  size_t At = 0;
  while (At < Text.size()) {
    int Best = -1;
    size_t BestLength = 0;
    for (size_t T = 1; T < Texts.size(); ++T) {
      const std::string& W = Texts[T];
      if (W.size() > BestLength && Text.substr(At, W.size()) == W &&
          (At + W.size() == Text.size() || Text[At + W.size()] == ' ')) {
        Best = static_cast<int>(T);
        BestLength = W.size();
      }
    }
    if (Best < 0) return false;
    Out.push_back(Best);
    At += BestLength + 1;
  }
  return true;
}

// The shape as plain productions: one symbol per list (its number), terminals as
// -1 - terminal number; an option and a repetition derive nothing too, and a repetition
// its way and itself again.
struct TProductions {
  std::vector<std::vector<std::vector<int>>> Of;  // by list: its productions
  std::vector<bool> Nullable;
};

TProductions ProductionsOf(const TGrammarShape& Shape) {
  TProductions P;
  P.Of.resize(Shape.Lists.size());
  for (size_t L = 0; L < Shape.Lists.size(); ++L) {
    const TListShape& List = Shape.Lists[L];
    if (List.Kind != TListKind::RuleBody) P.Of[L].push_back({});
    for (const TSequenceShape& Way : List.Ways) {
      std::vector<int> Symbols;
      for (const TElement& E : Way.Elements) {
        switch (E.Kind) {
          case TElementKind::Terminal:
            Symbols.push_back(-1 - E.Index);
            break;
          case TElementKind::Reference:
            // An undefined name: a list of no production, which derives nothing.
            Symbols.push_back(E.Index < 0 ? static_cast<int>(Shape.Lists.size())
                                          : Shape.Rules[static_cast<size_t>(E.Index)].Body);
            break;
          case TElementKind::Option:
          case TElementKind::Repetition:
            Symbols.push_back(E.Index);
            break;
        }
      }
      if (List.Kind == TListKind::Repetition) Symbols.push_back(static_cast<int>(L));
      P.Of[L].push_back(std::move(Symbols));
    }
  }
  P.Of.emplace_back();  // the list of undefined names
  P.Nullable.assign(P.Of.size(), false);
  for (bool Changed = true; Changed;) {
    Changed = false;
    for (size_t L = 0; L < P.Of.size(); ++L) {
      if (P.Nullable[L]) continue;
      for (const std::vector<int>& Symbols : P.Of[L]) {
        bool All = true;
        for (int S : Symbols) All = All && S >= 0 && P.Nullable[static_cast<size_t>(S)];
        if (All) {
          P.Nullable[L] = Changed = true;
          break;
        }
      }
    }
  }
  return P;
}

}  // namespace

std::vector<TClaim> ClaimedSentences(const TGrammarShape& Shape,
                                     const std::vector<TDiagnostic>& Findings) {
  std::vector<TClaim> Claims;
  for (const TDiagnostic& D : Findings) {
    for (const std::string& Line : D.Details) {
      const size_t From = Line.find(Said);
      if (From == std::string::npos || !Line.ends_with(" is rejected")) continue;
      std::string Text = Line.substr(From + Said.size(), Line.size() - From - Said.size() - 12);
      if (const size_t By = Text.find(" (by alternative "); By != std::string::npos)
        Text.resize(By);
      TClaim C;
      C.Text = Text;
      C.Read = ReadTerminals(Shape, Text, C.Terminals);
      Claims.push_back(std::move(C));
    }
  }
  return Claims;
}

size_t NoExampleClaims(const std::vector<TDiagnostic>& Findings) {
  size_t N = 0;
  for (const TDiagnostic& D : Findings) {
    for (const std::string& Line : D.Details)
      N += Line.find("no example found") != std::string::npos;
  }
  return N;
}

bool Derives(const TGrammarShape& Shape, const std::vector<int>& Terminals) {
  if (Shape.Rules.empty()) return false;
  const TProductions P = ProductionsOf(Shape);
  using TItem = std::tuple<int, int, int, int>;  // list, production, dot, origin
  std::vector<std::set<TItem>> Chart(Terminals.size() + 1);
  const int Start = Shape.Rules[0].Body;
  for (size_t W = 0; W < P.Of[static_cast<size_t>(Start)].size(); ++W)
    Chart[0].insert({Start, static_cast<int>(W), 0, 0});
  for (size_t K = 0; K <= Terminals.size(); ++K) {
    std::vector<TItem> Work(Chart[K].begin(), Chart[K].end());
    auto Add = [&](size_t At, TItem Item) {
      if (Chart[At].insert(Item).second && At == K) Work.push_back(Item);
    };
    while (!Work.empty()) {
      const auto [L, W, Dot, Origin] = Work.back();
      Work.pop_back();
      const std::vector<int>& Symbols = P.Of[static_cast<size_t>(L)][static_cast<size_t>(W)];
      if (static_cast<size_t>(Dot) == Symbols.size()) {  // complete: advance who waited
        for (const TItem& Waiting : std::vector<TItem>(Chart[static_cast<size_t>(Origin)].begin(),
                                                       Chart[static_cast<size_t>(Origin)].end())) {
          const auto [WL, WW, WDot, WOrigin] = Waiting;
          const std::vector<int>& WS = P.Of[static_cast<size_t>(WL)][static_cast<size_t>(WW)];
          if (static_cast<size_t>(WDot) < WS.size() && WS[static_cast<size_t>(WDot)] == L)
            Add(K, {WL, WW, WDot + 1, WOrigin});
        }
        continue;
      }
      const int Next = Symbols[static_cast<size_t>(Dot)];
      if (Next < 0) {  // a terminal: scan
        if (K < Terminals.size() && -1 - Next == Terminals[K])
          Chart[K + 1].insert({L, W, Dot + 1, Origin});
        continue;
      }
      for (size_t NW = 0; NW < P.Of[static_cast<size_t>(Next)].size(); ++NW)
        Add(K, {Next, static_cast<int>(NW), 0, static_cast<int>(K)});
      if (P.Nullable[static_cast<size_t>(Next)]) Add(K, {L, W, Dot + 1, Origin});
    }
  }
  for (const auto& [L, W, Dot, Origin] : Chart.back()) {
    if (L == Start && Origin == 0 &&
        static_cast<size_t>(Dot) == P.Of[static_cast<size_t>(L)][static_cast<size_t>(W)].size())
      return true;
  }
  return false;
}

TTryCheck::TTryCheck(const TGrammarModel& Model, const TGrammarShape& Shape) {
  Grammar = MakeTryGrammar(Model, {});
  if (Grammar && !Grammar->Generated()) Grammar.reset();
  if (Grammar) SymbolOf = SymbolsOfTerminals(Shape, Grammar->Tokens());
}

std::vector<int> TTryCheck::Ordinals(const std::vector<int>& Terminals) const {
  std::vector<int> Out;
  for (int T : Terminals) {
    const int S = SymbolOf[static_cast<size_t>(T)];
    if (S < 0) return {};
    Out.push_back(Grammar->Tokens().Symbols()[static_cast<size_t>(S)].Ordinal);
  }
  return Out;
}

TTryOutcome TTryCheck::Run(const std::vector<int>& Terminals) const {
  std::vector<int> Symbols;
  for (int T : Terminals) {
    if (SymbolOf[static_cast<size_t>(T)] < 0) return TTryOutcome::LexicalError;
    Symbols.push_back(SymbolOf[static_cast<size_t>(T)]);
  }
  TTryResult Result;
  if (!TryRunSymbols(*Grammar, InputOfSymbols(Grammar->Tokens(), Symbols),
                     TTryOptions{false, false, false}, Result)) {
    return TTryOutcome::GrammarError;
  }
  return Result.Outcome;
}
