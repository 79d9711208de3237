// The sample texts of table symbols and the inputs made of them.
#include "analysis/sample_input.h"

std::string SampleText(const TTokenTable& Table, int Symbol) {
  const TGrammarSymbol& S = Table.Symbols()[static_cast<size_t>(Symbol)];
  if (S.IsPonctuation) return S.Text;
  switch (S.Class) {
    case TTokenClass::Literal:
      return S.Text;
    case TTokenClass::Number:
      return "1";
    case TTokenClass::String:
      return "'x'";
    case TTokenClass::Identifier:
      break;
  }
  for (const char* Name : {"x", "y", "z", "a", "b", "n", "v"}) {
    if (Table.FindLiteral(Name) < 0) return Name;
  }
  return "x_1";  // no key word is spelt with a digit and "_"
}

TTokenized InputOfSymbols(const TTokenTable& Table, const std::vector<int>& Symbols) {
  TTokenized Input;
  Input.Symbols.reserve(Symbols.size());
  uint32_t Col = 1;
  for (int Symbol : Symbols) {
    TInputSymbol S;
    S.Symbol = Symbol;
    S.Text = SampleText(Table, Symbol);
    S.Where = {1, Col};
    S.Offset = Col - 1;
    S.Length = static_cast<uint32_t>(S.Text.size());
    Col += S.Length + 1;
    Input.Symbols.push_back(std::move(S));
  }
  Input.End = {1, Col};
  Input.EndOffset = Col - 1;
  return Input;
}
