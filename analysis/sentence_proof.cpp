// The try run of an example sentence: its terminals given as the table's symbols, as
// LisSymbole would hand them over.
#include "analysis/sentence_proof.h"

#include <map>
#include <new>

#include "analysis/try_plan.h"

#include "grammar/symbol_tables.h"

std::vector<int> SymbolsOfTerminals(const TGrammarShape& Shape, const TTokenTable& Table) {
  std::map<std::pair<bool, std::string_view>, int> ByText;  // punctuation?, text -> first symbol
  const std::vector<TGrammarSymbol>& Symbols = Table.Symbols();
  for (size_t I = 0; I < Symbols.size(); ++I) {
    ByText.emplace(std::pair<bool, std::string_view>(Symbols[I].IsPonctuation, Symbols[I].Text),
                   static_cast<int>(I));
  }
  std::vector<int> SymbolOf(Shape.TerminalNames.size(), -1);
  for (size_t T = 1; T < Shape.TerminalNames.size(); ++T) {
    const std::string_view Name = Shape.TerminalNames[T];
    auto It = ByText.find({!Name.empty() && IsPonctChar(Name[0]), Name});
    if (It != ByText.end()) SymbolOf[T] = It->second;
  }
  return SymbolOf;
}

TTokenized InputOfSymbols(const TTokenTable& Table, const std::vector<int>& Symbols) {
  TTokenized Input;
  uint32_t Col = 1;
  for (int Symbol : Symbols) {
    TInputSymbol S;
    S.Symbol = Symbol;
    S.Text = Table.Symbols()[static_cast<size_t>(Symbol)].Text;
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
  const TTryPlan& Plan = *Grammar->PlanOf();
  RunWork = Plan.Steps.size();
  for (const std::vector<int>& Set : Plan.Sets) RunWork += Set.size();
  for (const TTryCase& Case : Plan.Cases) RunWork += Case.Labels.size();
  return true;
}

bool TSentenceProof::CanTry() noexcept {
  try {
    if (!Prepared) Prepare();
  } catch (const std::bad_alloc&) {
    Grammar.reset();
  }
  if (OverBound) return false;
  return Grammar == nullptr || Work + RunWork <= MaxProofWork;
}

bool TSentenceProof::Rejects(const std::vector<int>& Sentence) noexcept {
  try {
    if (!CanTry() || Grammar == nullptr) return false;
    Work += RunWork;
    std::vector<int> Symbols;
    for (int T : Sentence) {
      const int Symbol = T > 0 && static_cast<size_t>(T) < SymbolOf.size() ? SymbolOf[static_cast<size_t>(T)] : -1;
      if (Symbol < 0) return false;
      Symbols.push_back(Symbol);
    }
    TTokenized Input = InputOfSymbols(Grammar->Tokens(), Symbols);
    TTryResult Result;
    return TryRunSymbols(*Grammar, std::move(Input), TTryOptions{false, false, false}, Result) &&
           Result.Outcome == TTryOutcome::SyntaxError;
  } catch (const std::bad_alloc&) {
    return false;
  }
}
