// ExampleSentences: a breadth-first search over inputs, led by the run itself: a run that
// stops at the end of its input names the symbols its tests there would have taken, and
// each of them makes one longer input to try. Inputs that leave the parser in the same
// state go on alike, so only the first Count of them, the shortest, are taken further:
// each of the Count shortest sentences goes through one of those.
#include "analysis/example_sentences.h"

#include <deque>
#include <map>
#include <new>
#include <set>

namespace {

constexpr size_t MaxRuns = 20000;        // inputs tried in one search
constexpr size_t MaxSymbols = 64;        // the longest input tried

// How a symbol is written in an example.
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

TTokenized SymbolsOf(const TTokenTable& Table, const std::vector<int>& Input) {
  TTokenized T;
  uint32_t Col = 1;
  for (int Symbol : Input) {
    TInputSymbol S;
    S.Symbol = Symbol;
    S.Text = SampleText(Table, Symbol);
    S.Where = {1, Col};
    S.Offset = Col - 1;
    S.Length = static_cast<uint32_t>(S.Text.size());
    Col += S.Length + 1;
    T.Symbols.push_back(std::move(S));
  }
  T.End = {1, Col};
  T.EndOffset = Col - 1;
  return T;
}

std::string TextOf(const TTokenized& T) {
  std::string Text;
  for (const TInputSymbol& S : T.Symbols) {
    if (!Text.empty()) Text.push_back(' ');
    Text += S.Text;
  }
  return Text;
}

}  // namespace

std::vector<std::string> ExampleSentences(const TTryGrammar& Grammar, int Count) noexcept {
  std::vector<std::string> Found;
  try {
    if (!Grammar.Generated()) return Found;
    const TTokenTable& Table = Grammar.Tokens();
    const TTryOptions Quick{false, false};
    const TTryOptions Searching{false, false, true};
    std::deque<std::vector<int>> Pending(1);
    std::set<std::string> Seen;
    std::map<std::vector<int>, int> Arrivals;  // by the parser's state at the end: inputs met
    TTryResult Result;
    for (size_t Runs = 0; !Pending.empty() && static_cast<int>(Found.size()) < Count &&
                          Runs < MaxRuns;
         ++Runs) {
      std::vector<int> Input = std::move(Pending.front());
      Pending.pop_front();
      TTokenized Symbols = SymbolsOf(Table, Input);
      const std::string Text = TextOf(Symbols);
      if (!TryRunSymbols(Grammar, std::move(Symbols), Searching, Result)) break;
      if (!Result.EndState.empty() && ++Arrivals[Result.EndState] > Count) continue;
      const bool AtEnd = Result.Error.Found == static_cast<int>(Input.size());
      if (Result.Outcome == TTryOutcome::Accepted) {
        TTryResult Check;  // the text must read back as these symbols
        if (TryRun(Grammar, Text, Quick, Check) && Check.Outcome == TTryOutcome::Accepted &&
            Seen.insert(Text).second) {
          Found.push_back(Text);
        }
      } else if (Result.Outcome != TTryOutcome::SyntaxError || !AtEnd) {
        continue;
      }
      if (Input.size() >= MaxSymbols) continue;
      for (int Symbol : Result.Error.Expected) {
        if (Pending.size() >= MaxRuns - Runs) break;  // more than the search will try
        Pending.push_back(Input);
        Pending.back().push_back(Symbol);
      }
    }
  } catch (const std::bad_alloc&) {
  }
  return Found;
}
