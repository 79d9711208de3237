// From the grammar shape to plain productions, and the nullable and shortest-length
// tables the recogniser and the enumerator lean on.
#include "analysis/plain_grammar.h"

#include "analysis/grammar_shape.h"

int TAlphabet::Number(std::string_view Text) {
  auto [It, New] = Numbers.emplace(std::string(Text), static_cast<int>(Texts.size()));
  if (New) Texts.emplace_back(Text);
  return It->second;
}

namespace {

class TPlainBuilder {
public:
  TPlainBuilder(const TGrammarShape& AShape, TAlphabet& AAlphabet, TPlainGrammar& AOut)
      : Shape(AShape), Alphabet(AAlphabet), Out(AOut) {}

  void Build() {
    Out = TPlainGrammar{};
    ListNonterminal.assign(Shape.Lists.size(), -1);
    Out.Nonterminals = static_cast<int>(Shape.Rules.size());
    for (size_t R = 0; R < Shape.Rules.size(); ++R) {
      ListNonterminal[static_cast<size_t>(Shape.Rules[R].Body)] = static_cast<int>(R);
    }
    for (size_t L = 0; L < Shape.Lists.size(); ++L) {
      if (ListNonterminal[L] < 0) ListNonterminal[L] = Out.Nonterminals++;
    }
    for (size_t L = 0; L < Shape.Lists.size(); ++L) AddList(static_cast<int>(L));
    Out.Start = Shape.Rules.empty() ? -1 : 0;
    Out.ByLeft.assign(static_cast<size_t>(Out.Nonterminals), {});
    for (size_t P = 0; P < Out.Productions.size(); ++P) {
      Out.ByLeft[static_cast<size_t>(Out.Productions[P].Left)].push_back(static_cast<int>(P));
    }
    ComputeLengths();
  }

private:
  void AddList(int L) {
    const TListShape& List = Shape.Lists[static_cast<size_t>(L)];
    const int Left = ListNonterminal[static_cast<size_t>(L)];
    if (List.Kind != TListKind::RuleBody) Out.Productions.push_back({Left, {}});
    for (const TSequenceShape& Way : List.Ways) {
      TProduction P{Left, {}};
      for (const TElement& E : Way.Elements) P.Right.push_back(SymbolOf(E));
      if (List.Kind == TListKind::Repetition) P.Right.push_back(NonterminalSymbol(Left));
      Out.Productions.push_back(std::move(P));
    }
  }

  TPlainSymbol SymbolOf(const TElement& E) {
    switch (E.Kind) {
      case TElementKind::Terminal:
        return Alphabet.Number(Shape.TerminalNames[static_cast<size_t>(E.Index)]);
      case TElementKind::Reference:
        return NonterminalSymbol(E.Index >= 0 ? E.Index : Undefined());
      case TElementKind::Option:
      case TElementKind::Repetition:
        break;
    }
    return NonterminalSymbol(ListNonterminal[static_cast<size_t>(E.Index)]);
  }

  // One nonterminal without productions stands for every undefined name.
  int Undefined() {
    if (UndefinedNonterminal < 0) UndefinedNonterminal = Out.Nonterminals++;
    return UndefinedNonterminal;
  }

  // Shortest sentence of each nonterminal, to a fixed point; nullable is length 0.
  void ComputeLengths() {
    Out.MinLength.assign(static_cast<size_t>(Out.Nonterminals), -1);
    for (bool Changed = true; Changed;) {
      Changed = false;
      for (const TProduction& P : Out.Productions) {
        int Length = 0;
        for (TPlainSymbol S : P.Right) {
          const int Part = IsNonterminal(S) ? Out.MinLength[static_cast<size_t>(NonterminalOf(S))] : 1;
          if (Part < 0) {
            Length = -1;
            break;
          }
          Length += Part;
        }
        int& Known = Out.MinLength[static_cast<size_t>(P.Left)];
        if (Length >= 0 && (Known < 0 || Length < Known)) {
          Known = Length;
          Changed = true;
        }
      }
    }
    Out.Nullable.assign(static_cast<size_t>(Out.Nonterminals), false);
    for (size_t N = 0; N < Out.MinLength.size(); ++N) Out.Nullable[N] = Out.MinLength[N] == 0;
  }

  const TGrammarShape& Shape;
  TAlphabet& Alphabet;
  TPlainGrammar& Out;
  std::vector<int> ListNonterminal;    // by list number
  int UndefinedNonterminal = -1;
};

}  // namespace

void BuildPlainGrammar(const TGrammarModel& Model, TAlphabet& Alphabet, TPlainGrammar& Out) {
  TGrammarShape Shape;
  BuildShape(Model.FirstRule(), Shape);
  TPlainBuilder(Shape, Alphabet, Out).Build();
}
