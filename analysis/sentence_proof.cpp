// The try run of an example sentence: its terminals given as the table's symbols, as
// LisSymbole would hand them over.
#include "analysis/sentence_proof.h"

#include <new>
#include <unordered_map>
#include <utility>

#include "grammar/symbol_tables.h"

std::vector<int> SymbolsOfTerminals(const TGrammarShape& Shape, const TTokenTable& Table) {
  // By text, key words and punctuation apart: the first symbol of each.
  std::unordered_map<std::string_view, int> ByText[2];
  const std::vector<TGrammarSymbol>& Symbols = Table.Symbols();
  for (size_t I = 0; I < Symbols.size(); ++I) {
    ByText[Symbols[I].IsPonctuation ? 1 : 0].emplace(Symbols[I].Text, static_cast<int>(I));
  }
  std::vector<int> SymbolOf(Shape.TerminalNames.size(), -1);
  for (size_t T = 1; T < Shape.TerminalNames.size(); ++T) {
    const std::string_view Name = Shape.TerminalNames[T];
    const auto& Of = ByText[!Name.empty() && IsPonctChar(Name[0]) ? 1 : 0];
    if (const auto It = Of.find(Name); It != Of.end()) SymbolOf[T] = It->second;
  }
  return SymbolOf;
}

bool TSentenceProof::Prepare() {
  Prepared = true;
  if (In.Model.Outcome != TModelOutcome::Generated) return false;
  size_t Tests = 0;
  for (const TGeneratedDecision& D : In.Code.Decisions) Tests += D.Leads.size() + D.LoopSet.size();
  if (Tests > MaxPlanWork) {
    OverBound = true;
    return false;
  }
  Grammar = MakeTryGrammar(In.Model, {});
  if (Grammar == nullptr || !Grammar->Generated()) {
    Grammar.reset();
    return false;
  }
  SymbolOf = SymbolsOfTerminals(In.Sets.Shape, Grammar->Tokens());
  return true;
}

bool TSentenceProof::CanTry() noexcept {
  try {
    if (!Prepared) Prepare();
  } catch (const std::bad_alloc&) {
    Grammar.reset();
  }
  if (OverBound) return false;
  return Grammar == nullptr || Spent < MaxWork;
}

bool TSentenceProof::Rejects(const std::vector<int>& Sentence) noexcept {
  try {
    if (!CanTry() || Grammar == nullptr) return false;
    std::vector<int> Symbols;
    for (int T : Sentence) {
      const int Symbol = T > 0 && static_cast<size_t>(T) < SymbolOf.size() ? SymbolOf[static_cast<size_t>(T)] : -1;
      if (Symbol < 0) return false;
      Symbols.push_back(Symbol);
    }
    if (const auto Known = Verdicts.find(Symbols); Known != Verdicts.end()) return Known->second;
    TTokenized Input = InputOfSymbols(Grammar->Tokens(), Symbols);
    TTryResult Result;
    if (!TryRunSymbols(*Grammar, std::move(Input), TTryOptions{false, false, false}, Result, &Calls)) {
      return false;
    }
    Spent += Result.Steps;
    const bool Rejected = Result.Outcome == TTryOutcome::SyntaxError;
    Verdicts.emplace(std::move(Symbols), Rejected);
    return Rejected;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
