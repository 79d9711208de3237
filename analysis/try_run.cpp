// The try run: the steps of the plan carried out on the input's symbols, with the call
// stack, the parse tree and the trace kept on the heap, so a deep input cannot overflow
// the stack of the workbench.
#include "analysis/try_run.h"

#include <algorithm>
#include <new>

#include "analysis/try_plan.h"

namespace {

constexpr uint32_t Never = UINT32_MAX;   // no read count: a rule not active, a loop's first turn

struct TFrame {
  int Return;                          // the step after the call
  int Rule;                            // its rule number
  int Node;                            // its node in the parse tree, or -1
  uint32_t OuterActiveAt;              // the rule's read count before this call
};

class TMachine {
public:
  TMachine(const TTryGrammar& AGrammar, const TTryOptions& AOptions, TTryResult& AResult)
      : Plan(*AGrammar.PlanOf()), Options(AOptions), R(AResult),
        Count(static_cast<int>(AResult.Input.Symbols.size())),
        ActiveAt(Plan.Rules.size(), Never),
        DeclinedStamp(AGrammar.Tokens().Symbols().size(), Never) {}

  void Run() {
    int Pc = 0;
    while (Pc >= 0) Pc = Step(Pc);
  }

private:
  // The symbol now current: a table symbol, or -2 at the end of the input.
  int Current() const {
    return Cur >= 0 && Cur < Count ? R.Input.Symbols[static_cast<size_t>(Cur)].Symbol : -2;
  }
  bool Matches(int Symbol) const { return Symbol >= 0 && Symbol == Current(); }

  // Remembers symbols a test at this place would have taken, each once.
  void Decline(int Symbol) {
    if (DeclinedAt != R.Reads) {
      Declined.clear();
      DeclinedAt = R.Reads;
    }
    if (Symbol < 0) return;
    uint32_t& At = DeclinedStamp[static_cast<size_t>(Symbol)];
    if (At == R.Reads) return;
    At = R.Reads;
    Declined.push_back(Symbol);
  }

  // Ends the run with Outcome at the current symbol; gives the step number that stops.
  int Stop(TTryOutcome Outcome, const TGrammarNode* Decision, std::string ParserText = {}) {
    R.Outcome = Outcome;
    TTryError& E = R.Error;
    const bool AtEnd = Cur < 0 || Cur >= Count;
    E.Found = AtEnd ? Count : Cur;
    E.Where = AtEnd ? R.Input.End : R.Input.Symbols[static_cast<size_t>(Cur)].Where;
    E.Decision = Decision;
    E.ParserText = std::move(ParserText);
    if (DeclinedAt == R.Reads) E.Expected = Declined;
    return -1;
  }

  int Step(int Pc) {
    const TTryStep& S = Plan.Steps[static_cast<size_t>(Pc)];
    switch (S.Op) {
      case TTryOp::Test:
        if (Matches(S.Symbol)) return Pc + 1;
        Decline(S.Symbol);
        return Stop(TTryOutcome::SyntaxError, S.Node, Plan.Texts[static_cast<size_t>(S.Arg)]);
      case TTryOp::TestOrSkip:
      case TTryOp::If:
        if (Matches(S.Symbol)) return Pc + 1;
        Decline(S.Symbol);
        return S.Target;
      case TTryOp::Case:
        return TakeCase(S);
      case TTryOp::Fail:
        return Stop(TTryOutcome::SyntaxError, S.Node, Plan.Texts[static_cast<size_t>(S.Arg)]);
      case TTryOp::Read:
        return Read(S, Pc) ? Pc + 1 : -1;
      case TTryOp::Call:
        return Call(S, Pc);
      case TTryOp::Return:
        return Return();
      case TTryOp::Choose:
        if (Options.Tree && !Frames.empty() && Frames.back().Node >= 0) {
          R.Tree[static_cast<size_t>(Frames.back().Node)].Alternative = S.Arg;
        }
        return Pc + 1;
      case TTryOp::LoopEnter:
        Loops.push_back(Never);
        return Pc + 1;
      case TTryOp::LoopTest:
        return LoopTest(S, Pc);
      case TTryOp::Jump:
        return S.Target;
      case TTryOp::Finish:
        if (Cur >= Count) {
          R.Outcome = TTryOutcome::Accepted;
          if (DeclinedAt == R.Reads) R.Error.Expected = Declined;
          return -1;
        }
        R.Error.EndExpected = true;
        return Stop(TTryOutcome::SyntaxError, S.Node, "end of input expected");
    }
    return -1;
  }

  int TakeCase(const TTryStep& S) {
    const TTryCase& C = Plan.Cases[static_cast<size_t>(S.Arg)];
    for (size_t I = 0; I < C.Labels.size(); ++I) {
      if (Matches(C.Labels[I])) return C.Targets[I];
    }
    for (int Label : C.Labels) Decline(Label);
    return S.Target;
  }

  int LoopTest(const TTryStep& S, int Pc) {
    const std::vector<int>& Set = Plan.Sets[static_cast<size_t>(S.Arg)];
    if (std::none_of(Set.begin(), Set.end(), [this](int Symbol) { return Matches(Symbol); })) {
      for (int Symbol : Set) Decline(Symbol);
      Loops.pop_back();
      return S.Target;
    }
    if (Loops.back() == R.Reads) return Stop(TTryOutcome::EndlessLoop, S.Node);
    Loops.back() = R.Reads;
    return Pc + 1;
  }

  // LisSymbole at step Pc: the symbol read past goes into the tree, the next becomes current.
  bool Read(const TTryStep& S, int Pc) {
    if (Options.Tree && S.Node != nullptr) {
      TParseNode Leaf;
      Leaf.Grammar = S.Node;
      Leaf.Symbol = Cur < Count ? Cur : -1;
      Leaf.Parent = Frames.empty() ? -1 : Frames.back().Node;
      Leaf.Depth = static_cast<int>(Frames.size());
      R.Tree.push_back(Leaf);
    }
    ++R.Reads;
    Cur = static_cast<int>(std::min<uint32_t>(R.Reads - 1, static_cast<uint32_t>(Count)));
    if (Options.EndState && R.Reads == static_cast<uint32_t>(Count) + 1) {
      R.EndState.push_back(Pc + 1);
      for (const TFrame& F : Frames) R.EndState.push_back(F.Return);
    }
    if (Options.Trace) {
      R.Trace.push_back({TTraceKind::Read, S.Node, std::min(Cur, Count),
                         static_cast<int>(Frames.size())});
    }
    if (R.Input.Failed && Cur == Count) {
      R.Outcome = TTryOutcome::LexicalError;
      R.Error.Found = Count;
      R.Error.Where = R.Input.ErrorWhere;
      return false;
    }
    return true;
  }

  int Call(const TTryStep& S, int Pc) {
    const auto Rule = static_cast<size_t>(S.Arg);
    const TGrammarNode* RuleNode = Plan.Rules[Rule];
    const TGrammarNode* Where = S.Node != nullptr ? S.Node : RuleNode;
    if (ActiveAt[Rule] == R.Reads) return Stop(TTryOutcome::EndlessRecursion, Where);
    if (Frames.size() >= MaxTryCalls) return Stop(TTryOutcome::TooDeep, Where);
    int Node = -1;
    if (Options.Tree) {
      TParseNode N;
      N.Grammar = RuleNode;
      N.Parent = Frames.empty() ? -1 : Frames.back().Node;
      N.Depth = static_cast<int>(Frames.size());
      Node = static_cast<int>(R.Tree.size());
      R.Tree.push_back(N);
    }
    if (Options.Trace) {
      R.Trace.push_back({TTraceKind::Enter, RuleNode, -1, static_cast<int>(Frames.size())});
    }
    Frames.push_back({Pc + 1, S.Arg, Node, ActiveAt[Rule]});
    ActiveAt[Rule] = R.Reads;
    return S.Target;
  }

  int Return() {
    const TFrame F = Frames.back();
    Frames.pop_back();
    ActiveAt[static_cast<size_t>(F.Rule)] = F.OuterActiveAt;
    if (Options.Trace) {
      R.Trace.push_back({TTraceKind::Leave, Plan.Rules[static_cast<size_t>(F.Rule)], -1,
                         static_cast<int>(Frames.size())});
    }
    return F.Return;
  }

  const TTryPlan& Plan;
  const TTryOptions& Options;
  TTryResult& R;
  const int Count;                     // symbols of the input
  int Cur = -1;                        // index of the current symbol; Count at the end
  std::vector<TFrame> Frames;
  std::vector<uint32_t> ActiveAt;      // by rule: read count when its innermost call began
  std::vector<uint32_t> Loops;         // read count at the last turn of each running loop
  std::vector<int> Declined;           // symbols tests at this place would have taken
  uint32_t DeclinedAt = Never;         // the read count they belong to
  std::vector<uint32_t> DeclinedStamp; // by table symbol: the read count it was declined at
};

}  // namespace

TTryGrammar::~TTryGrammar() = default;

std::unique_ptr<TTryGrammar> MakeTryGrammar(const TGrammarModel& Model,
                                            const TTokenClassChoices& Choices) noexcept {
  try {
    std::unique_ptr<TTryGrammar> G(new TTryGrammar);
    G->ModelOf = &Model;
    G->Table = TTokenTable(Model, Choices);
    if (Model.Outcome == TModelOutcome::Generated && Model.FirstRule() != nullptr) {
      G->Plan = std::make_unique<TTryPlan>(Model, G->Table);
    }
    return G;
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

bool TryRunSymbols(const TTryGrammar& Grammar, TTokenized Input, const TTryOptions& Options,
                   TTryResult& Result) noexcept {
  try {
    Result = TTryResult{};
    Result.Input = std::move(Input);
    if (!Grammar.Generated()) {
      Result.Outcome = TTryOutcome::GrammarError;
      Result.Error.ParserText = Grammar.Model().ErrorMsg;
    } else {
      TMachine(Grammar, Options, Result).Run();
    }
    Result.Error.Message = TryErrorMessage(Grammar, Result);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

bool TryRun(const TTryGrammar& Grammar, std::string_view Input, const TTryOptions& Options,
            TTryResult& Result) noexcept {
  try {
    TTokenized Symbols;
    Tokenize(Grammar.Tokens(), Input, Symbols);
    return TryRunSymbols(Grammar, std::move(Symbols), Options, Result);
  } catch (const std::bad_alloc&) {
    return false;
  }
}
