// The try run: the steps of the plan carried out on the input's symbols, with the call
// stack, the parse tree and the trace kept on the heap, so a deep input cannot overflow
// the stack of the workbench.
#include "analysis/try_run.h"

#include <algorithm>
#include <new>
#include <string>

#include "analysis/try_plan.h"

namespace {

constexpr uint32_t Never = UINT32_MAX;   // no read count: a rule not active, a loop's first turn
constexpr int EndSymbol = -2;            // the current symbol at the end of the input
constexpr int NoSymbol = -3;             // a probe's symbol that no test takes

struct TFrame {
  int Return;                          // the step after the call
  int Rule;                            // its rule number
  int Node;                            // its node in the parse tree, or -1
  uint32_t OuterActiveAt;              // the rule's read count before this call
  int Stack = 0;                       // with Children: the number of the calls' returns
                                       // down to here (this frame's included)
};

// One change to the parser's state since the last LisSymbole, kept so that the state at
// that read can be had back: the place where the expected symbols are tried one by one.
enum class TUndoKind : uint8_t { FramePushed, FramePopped, ActiveSet, LoopPushed, LoopPopped, LoopSet };

struct TUndo {
  TUndoKind Kind;
  int Rule = 0;                        // ActiveSet: the rule
  uint32_t Old = 0;                    // ActiveSet, LoopPopped, LoopSet: the value before
  TFrame Frame{};                      // FramePopped: the frame
};

struct TNoted {
  int Symbol;
  int Pc;                              // the step of its first test
  size_t Mark;                         // the changes made before that step
};

struct TOpened {
  int Rule;
  int Symbol;                          // current at the call
  uint32_t Reads;                      // reads made before it
};

// What is known of the way of a rule called on a walk past the end where no call made on
// the walk is open: it depends on nothing but the rule, since the end stays current.
enum class TWalkCall : uint8_t {
  Unknown,
  Returns,                             // back without reading
  Stops,                               // ends the run without reading, with the verdict kept
};

}  // namespace

// The tables of a runner's runs, lent to each run in turn and given back as they were
// (rules not active, nothing noted, the lists empty), and what the walks past the end learnt.
struct TTryRunMemory {
  explicit TTryRunMemory(const TTryPlan& Plan, size_t Symbols)
      : ActiveAt(Plan.Rules.size(), Never), NotedStamp(Symbols, false),
        TailNoted(static_cast<size_t>(Plan.TailCount), false), WalkCalls(Plan.Rules.size()),
        WalkVerdicts(Plan.Rules.size()) {}

  std::vector<uint32_t> ActiveAt;      // by rule: Never
  std::vector<bool> NotedStamp;        // by table symbol: false
  std::vector<bool> TailNoted;         // by run of set members: false
  std::vector<TFrame> Frames;
  std::vector<uint32_t> Loops;
  std::vector<TUndo> Changes;
  std::vector<TNoted> Noted;
  std::vector<uint64_t> Visited;
  std::vector<TOpened> Opened;
  // By step and calls (all opened before the read of the end): the verdict of the way from
  // there, the end current. A cache: emptied when it grows past MaxVerdicts.
  TKeyTable<TTryOutcome> Verdicts;
  std::vector<TWalkCall> WalkCalls;    // by rule: its way when called so on a walk
  std::vector<TTryOutcome> WalkVerdicts;  // by rule: the verdict of a way that Stops
};

namespace {

constexpr size_t MaxVerdicts = size_t{1} << 18;

class TMachine {
public:
  TMachine(const TTryGrammar& AGrammar, const TTryOptions& AOptions, TTryResult& AResult,
           TTryCallMemo* ACalls, TTryRunMemory& AMemory, TTryStacks& AStacks)
      : Plan(*AGrammar.PlanOf()), Options(AOptions), R(AResult),
        Count(static_cast<int>(AResult.Input.Symbols.size())),
        Memory(AMemory), Stacks(AStacks), Verdicts(AMemory.Verdicts),
        Calls(Options.Tree || Options.Trace || Options.Expected || Options.EndState ? nullptr
                                                                                    : ACalls) {
    Lend();
    if (Verdicts.Size() > MaxVerdicts) Verdicts.Clear();
  }
  ~TMachine() { GiveBack(); }
  TMachine(const TMachine&) = delete;
  TMachine& operator=(const TMachine&) = delete;

  void Run() {
    int Pc = 0;
    while (Pc >= 0) Pc = Step(Pc);
    if (Options.Expected &&
        (R.Outcome == TTryOutcome::SyntaxError || R.Outcome == TTryOutcome::Accepted)) {
      FindExpected();
    }
  }

private:
  void Lend() {
    ActiveAt.swap(Memory.ActiveAt);
    NotedStamp.swap(Memory.NotedStamp);
    TailNoted.swap(Memory.TailNoted);
    Frames.swap(Memory.Frames);
    Loops.swap(Memory.Loops);
    Changes.swap(Memory.Changes);
    Noted.swap(Memory.Noted);
    Visited.swap(Memory.Visited);
    Opened.swap(Memory.Opened);
  }

  // The tables as the next run takes them: a rule is active only while one of its calls is
  // open, a symbol or run of set members noted only when in Noted or TailsNoted.
  void GiveBack() {
    for (const TFrame& F : Frames) ActiveAt[static_cast<size_t>(F.Rule)] = Never;
    for (const TNoted& N : Noted) NotedStamp[static_cast<size_t>(N.Symbol)] = false;
    for (int Tail : TailsNoted) TailNoted[static_cast<size_t>(Tail)] = false;
    Frames.clear();
    Loops.clear();
    Changes.clear();
    Noted.clear();
    Visited.clear();
    Opened.clear();
    Lend();
  }

  bool Matches(int Symbol) const { return Symbol >= 0 && Symbol == Sym; }
  // Whether a record of Size entries takes one more; Cut is set once it does not.
  bool Room(size_t Size, bool& Cut) const {
    if (Size < Options.MaxRecorded) return true;
    Cut = true;
    return false;
  }

  // ---- the state at the last read, and the symbols that would read on from there ---------

  void Log(TUndo U) { Changes.push_back(U); }

  // Undoes the changes since the last LisSymbole, down to the first Mark of them.
  void Restore(size_t Mark = 0) {
    while (Changes.size() > Mark) {
      const TUndo U = Changes.back();
      Changes.pop_back();
      switch (U.Kind) {
        case TUndoKind::FramePushed: Frames.pop_back(); break;
        case TUndoKind::FramePopped: Frames.push_back(U.Frame); break;
        case TUndoKind::ActiveSet: ActiveAt[static_cast<size_t>(U.Rule)] = U.Old; break;
        case TUndoKind::LoopPushed: Loops.pop_back(); break;
        case TUndoKind::LoopPopped: Loops.push_back(U.Old); break;
        case TUndoKind::LoopSet: Loops.back() = U.Old; break;
      }
    }
  }

  // Whether the generated code, with Symbol current, goes from step Pc on to read it (a
  // LisSymbole follows) or, for the end of the input, to end the main block.
  bool ReadsOn(int Symbol, int Pc) {
    Sym = Symbol;
    Probing = true;
    ProbeReads = false;
    while (Pc >= 0) Pc = Step(Pc);
    return ProbeReads;
  }

  // A symbol a test on the way of a symbol that no test takes looks for: only these can
  // read on, since any other goes the same way and fails. Kept with the test's step and
  // the changes made before it: a symbol goes that same way up to its first test.
  void Note(int Symbol) {
    if (!Noting || Symbol < 0 || NotedStamp[static_cast<size_t>(Symbol)]) return;
    NotedStamp[static_cast<size_t>(Symbol)] = true;
    Noted.push_back({Symbol, StepPc, Changes.size()});
  }

  // A loop set's members, its tail passed over when the walk has noted that run already.
  void NoteSet(size_t Set) {
    const std::vector<int>& Members = Plan.Sets[Set];
    const TTryPlan::TSetTail& Tail = Plan.SetTails[Set];
    for (size_t I = 0; I < Tail.From; ++I) Note(Members[I]);
    if (TailNoted[static_cast<size_t>(Tail.Tail)]) return;
    TailNoted[static_cast<size_t>(Tail.Tail)] = true;
    TailsNoted.push_back(Tail.Tail);
    for (size_t I = Tail.From; I < Members.size(); ++I) Note(Members[I]);
  }

  // The expected symbols of the error, or of the end of an accepted input: from the state
  // of the last read, each symbol the tests look for tried from its first test on, latest
  // first so that the way back to each is undone once; listed in the order first tested.
  // The end, which no test takes, goes the way of the symbol that none takes.
  void FindExpected() {
    const int Found = Sym;
    Restore();
    Noting = true;
    ReachedFinish = false;
    ReadsOn(NoSymbol, ReadPc);
    Noting = false;
    const bool EndReadsOn = ReachedFinish;
    std::vector<bool> Reads(Noted.size(), false);
    const bool Children = Options.Children && !R.Input.Failed;
    std::vector<TTryChild> Child(Children ? Noted.size() : 0);
    for (size_t I = Noted.size(); I-- > 0;) {
      Restore(Noted[I].Mark);
      Reads[I] = ReadsOn(Noted[I].Symbol, Noted[I].Pc);
      if (Reads[I] && Children) Child[I] = WalkChild(ProbeReadPc);
      Restore(Noted[I].Mark);
    }
    for (size_t I = 0; I < Noted.size(); ++I) {
      if (!Reads[I]) continue;
      R.Error.Expected.push_back(Noted[I].Symbol);
      if (Children) R.Children.push_back(std::move(Child[I]));
    }
    if (R.Outcome == TTryOutcome::SyntaxError && Found != EndSymbol) R.Error.EndExpected = EndReadsOn;
  }

  // The run of the input with the probe's symbol added, from the probe's LisSymbole at
  // ReadAt on: the end of the input is read there and the code goes on to its verdict. The
  // way from a step where every open call began before that read depends only on the step
  // and those calls, so its verdict is kept for the next child that comes there, in this
  // run or a later one of the runner.
  TTryChild WalkChild(int ReadAt) {
    TTryChild C;
    C.Step = ReadAt + 1;
    C.Stack = Frames.empty() ? 0 : Frames.back().Stack;
    const uint32_t Before = R.Reads;
    ++R.Reads;
    Sym = EndSymbol;
    Walking = true;
    WalkOutcome = TTryOutcome::GrammarError;
    WalkDepth = Frames.size();
    WatchedRule = -1;
    Visited.clear();
    int Pc = ReadAt + 1;
    while (Pc >= 0) {
      if (Frames.size() <= WalkDepth) {
        WalkDepth = Frames.size();
        if (Kept(Pc)) break;
      }
      Pc = Step(Pc);
    }
    if (WatchedRule >= 0 && R.Reads == WatchedReads) {
      Memory.WalkCalls[static_cast<size_t>(WatchedRule)] = TWalkCall::Stops;
      Memory.WalkVerdicts[static_cast<size_t>(WatchedRule)] = WalkOutcome;
    }
    bool New = false;
    for (uint64_t Key : Visited) Verdicts.Insert(Key, WalkOutcome, New);
    Walking = false;
    R.Reads = Before;
    C.Outcome = WalkOutcome;
    return C;
  }

  // On a walk, a call made where no call of the walk is open: the way of the rule from
  // there depends only on the rule (the end current, no rule active since the read), as
  // long as it reads nothing and holds fewer calls than there are rules (it cannot recurse
  // without reading). Passed over once known; otherwise watched, to be known. Gives the
  // step to go on with, or 0 to make the call.
  int WalkCall(int Rule, int Pc) {
    if (Frames.size() > WalkDepth || Frames.size() + Plan.Rules.size() >= MaxTryCalls) return 0;
    switch (Memory.WalkCalls[static_cast<size_t>(Rule)]) {
      case TWalkCall::Returns:
        return Pc + 1;
      case TWalkCall::Stops:
        WalkOutcome = Memory.WalkVerdicts[static_cast<size_t>(Rule)];
        return -1;
      case TWalkCall::Unknown:
        break;
    }
    WatchedRule = Rule;
    WatchedReads = R.Reads;
    return 0;
  }

  // Whether the walk's verdict from step Pc is known (then it is WalkOutcome); if not, Pc
  // is noted to be given the verdict. Only tests are kept: every way comes to one within a
  // few steps.
  bool Kept(int Pc) {
    const TTryOp Op = Plan.Steps[static_cast<size_t>(Pc)].Op;
    if (Op != TTryOp::Test && Op != TTryOp::TestOrSkip && Op != TTryOp::If && Op != TTryOp::Case &&
        Op != TTryOp::LoopTest) {
      return false;
    }
    const uint64_t Key = WalkKey(Pc);
    if (const TTryOutcome* Known = Verdicts.Find(Key); Known != nullptr) {
      WalkOutcome = *Known;
      return true;
    }
    Visited.push_back(Key);
    return false;
  }

  uint64_t WalkKey(int Pc) const {
    const int Stack = Frames.empty() ? 0 : Frames.back().Stack;
    return static_cast<uint64_t>(static_cast<uint32_t>(Stack)) << 32 | static_cast<uint32_t>(Pc);
  }

  // The number of the calls' returns with one more return: equal stacks, equal numbers.
  int StackWith(int Return) { return Stacks.With(Frames.empty() ? 0 : Frames.back().Stack, Return); }

  // ---- the steps ------------------------------------------------------------------------

  // Ends the run with Outcome at the current symbol; gives the step number that stops.
  int Stop(TTryOutcome Outcome, const TGrammarNode* Decision, std::string ParserText = {}) {
    if (Walking) WalkOutcome = Outcome;
    if (Probing) return -1;
    R.Outcome = Outcome;
    TTryError& E = R.Error;
    const bool AtEnd = Cur < 0 || Cur >= Count;
    E.Found = AtEnd ? Count : Cur;
    E.Where = AtEnd ? R.Input.End : R.Input.Symbols[static_cast<size_t>(Cur)].Where;
    E.Decision = Decision;
    E.ParserText = std::move(ParserText);
    return -1;
  }

  int Step(int Pc) {
    ++R.Steps;
    const TTryStep& S = Plan.Steps[static_cast<size_t>(Pc)];
    StepPc = Pc;
    switch (S.Op) {
      case TTryOp::Test:
        if (Matches(S.Symbol)) return Pc + 1;
        Note(S.Symbol);
        return Stop(TTryOutcome::SyntaxError, S.Node, Plan.Texts[static_cast<size_t>(S.Arg)]);
      case TTryOp::TestOrSkip:
      case TTryOp::If:
        if (Matches(S.Symbol)) return Pc + 1;
        Note(S.Symbol);
        return S.Target;
      case TTryOp::Case:
        return TakeCase(S);
      case TTryOp::Fail:
        return Stop(TTryOutcome::SyntaxError, S.Node, Plan.Texts[static_cast<size_t>(S.Arg)]);
      case TTryOp::Read:
        if (Walking) {  // past the end, which stays current
          ++R.Reads;
          return Pc + 1;
        }
        if (Probing) {
          ProbeReads = true;
          ProbeReadPc = Pc;
          return -1;
        }
        return Read(S, Pc) ? Pc + 1 : -1;
      case TTryOp::Call:
        return Call(S, Pc);
      case TTryOp::Return:
        return Return();
      case TTryOp::Choose:
        if (Options.Tree && !Probing && !Frames.empty() && Frames.back().Node >= 0) {
          R.Tree[static_cast<size_t>(Frames.back().Node)].Alternative = S.Arg;
        }
        return Pc + 1;
      case TTryOp::LoopEnter:
        Loops.push_back(Never);
        Log({TUndoKind::LoopPushed});
        return Pc + 1;
      case TTryOp::LoopTest:
        return LoopTest(S, Pc);
      case TTryOp::Jump:
        return S.Target;
      case TTryOp::Finish:
        if (Walking) {
          WalkOutcome = TTryOutcome::Accepted;
          return -1;
        }
        if (Probing) {
          ProbeReads = Sym == EndSymbol;
          ReachedFinish = true;
          return -1;
        }
        if (Cur >= Count) {
          R.Outcome = TTryOutcome::Accepted;
          return -1;
        }
        return Stop(TTryOutcome::SyntaxError, S.Node, "end of input expected");
    }
    return -1;
  }

  int TakeCase(const TTryStep& S) {
    const TTryCase& C = Plan.Cases[static_cast<size_t>(S.Arg)];
    if (Sym >= 0) {
      if (const int Target = C.Lookup.Find(Sym); Target >= 0) return Target;
    }
    if (Noting) {
      for (int Label : C.Labels) Note(Label);
    }
    return S.Target;
  }

  int LoopTest(const TTryStep& S, int Pc) {
    if (Sym < 0 || Plan.SetLookups[static_cast<size_t>(S.Arg)].Find(Sym) < 0) {
      if (Noting) {
        NoteSet(static_cast<size_t>(S.Arg));
      }
      Log({TUndoKind::LoopPopped, 0, Loops.back()});
      Loops.pop_back();
      return S.Target;
    }
    if (Loops.back() == R.Reads) return Stop(TTryOutcome::EndlessLoop, S.Node);
    Log({TUndoKind::LoopSet, 0, Loops.back()});
    Loops.back() = R.Reads;
    return Pc + 1;
  }

  // LisSymbole at step Pc: the symbol read past goes into the tree, the next becomes current.
  bool Read(const TTryStep& S, int Pc) {
    if (Options.Tree && S.Node != nullptr && Room(R.Tree.size(), R.TreeCut)) {
      TParseNode Leaf;
      Leaf.Grammar = S.Node;
      Leaf.Symbol = Cur < Count ? Cur : -1;
      Leaf.Parent = Frames.empty() ? -1 : Frames.back().Node;
      Leaf.Depth = static_cast<int>(Frames.size());
      R.Tree.push_back(Leaf);
    }
    ++R.Reads;
    Cur = static_cast<int>(std::min<uint32_t>(R.Reads - 1, static_cast<uint32_t>(Count)));
    Sym = Cur < Count ? R.Input.Symbols[static_cast<size_t>(Cur)].Symbol : EndSymbol;
    Changes.clear();
    ReadPc = Pc + 1;
    if (Options.EndState && R.Reads == static_cast<uint32_t>(Count) + 1) {
      R.EndState.push_back(Pc + 1);
      for (const TFrame& F : Frames) R.EndState.push_back(F.Return);
    }
    if (Options.Trace && Room(R.Trace.size(), R.TraceCut)) {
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
    if (Walking) {
      if (const int Next = WalkCall(S.Arg, Pc); Next != 0) return Next;
    }
    if (Calls != nullptr) {
      // Known to come back without reading: its way calls no rule active since the last
      // read (that rule would have called it again there), and holds fewer calls than
      // rules, so it ends as it did.
      if (Calls->Returns(S.Arg, Sym) && Frames.size() + Plan.Rules.size() < MaxTryCalls) return Pc + 1;
      Opened.push_back({S.Arg, Sym, R.Reads});
    }
    int Node = -1;
    if (Options.Tree && !Probing && Room(R.Tree.size(), R.TreeCut)) {
      TParseNode N;
      N.Grammar = RuleNode;
      N.Parent = Frames.empty() ? -1 : Frames.back().Node;
      N.Depth = static_cast<int>(Frames.size());
      Node = static_cast<int>(R.Tree.size());
      R.Tree.push_back(N);
    }
    if (Options.Trace && !Probing && Room(R.Trace.size(), R.TraceCut)) {
      R.Trace.push_back({TTraceKind::Enter, RuleNode, -1, static_cast<int>(Frames.size())});
    }
    Frames.push_back({Pc + 1, S.Arg, Node, ActiveAt[Rule], Options.Children ? StackWith(Pc + 1) : 0});
    Log({TUndoKind::FramePushed});
    Log({TUndoKind::ActiveSet, S.Arg, ActiveAt[Rule]});
    ActiveAt[Rule] = R.Reads;
    return S.Target;
  }

  int Return() {
    const TFrame F = Frames.back();
    Frames.pop_back();
    if (Walking && WatchedRule >= 0 && Frames.size() == WalkDepth) {
      if (R.Reads == WatchedReads) Memory.WalkCalls[static_cast<size_t>(WatchedRule)] = TWalkCall::Returns;
      WatchedRule = -1;
    }
    if (Calls != nullptr) {
      const TOpened Call = Opened.back();
      Opened.pop_back();
      if (Call.Reads == R.Reads) Calls->Keep(Call.Rule, Call.Symbol);
    }
    Log({TUndoKind::FramePopped, 0, 0, F});
    Log({TUndoKind::ActiveSet, F.Rule, ActiveAt[static_cast<size_t>(F.Rule)]});
    ActiveAt[static_cast<size_t>(F.Rule)] = F.OuterActiveAt;
    if (Options.Trace && !Probing && Room(R.Trace.size(), R.TraceCut)) {
      R.Trace.push_back({TTraceKind::Leave, Plan.Rules[static_cast<size_t>(F.Rule)], -1,
                         static_cast<int>(Frames.size())});
    }
    return F.Return;
  }

  const TTryPlan& Plan;
  const TTryOptions& Options;
  TTryResult& R;
  const int Count;                     // symbols of the input
  TTryRunMemory& Memory;               // lends the tables below and keeps what walks learn
  TTryStacks& Stacks;                  // numbers the calls' returns, with Children
  TKeyTable<TTryOutcome>& Verdicts;    // Memory's, by step and calls
  std::vector<uint32_t> ActiveAt;      // by rule: read count when its innermost call began
  int Cur = -1;                        // index of the current symbol; Count at the end
  int Sym = NoSymbol;                  // the current table symbol; EndSymbol at the end
  std::vector<TFrame> Frames;
  std::vector<uint32_t> Loops;         // read count at the last turn of each running loop
  std::vector<TUndo> Changes;          // the state's changes since the last read
  int ReadPc = 0;                      // the step after the last read
  bool Probing = false;                // trying a symbol in place of the one found
  bool ProbeReads = false;             // the probe read it on
  bool Noting = false;                 // the probe notes the symbols tested
  std::vector<TNoted> Noted;           // those symbols, in the order first tested
  int StepPc = 0;                      // the step being taken
  bool ReachedFinish = false;          // the way of no symbol ends the main block
  std::vector<bool> NotedStamp;        // by table symbol: noted already
  std::vector<bool> TailNoted;         // by run of set members: noted already
  std::vector<int> TailsNoted;         // those runs
  int ProbeReadPc = 0;                 // the LisSymbole a probe reached
  bool Walking = false;                // a child's way from the end of its input
  TTryOutcome WalkOutcome = TTryOutcome::GrammarError;
  std::vector<uint64_t> Visited;       // the child's steps passed with only older calls open
  size_t WalkDepth = 0;                // the fewest calls open on the walk so far
  int WatchedRule = -1;                // the walk's call whose way is to be learnt, or -1
  uint32_t WatchedReads = 0;           // the reads made before it
  TTryCallMemo* const Calls;           // calls known to come back without reading, or nullptr
  std::vector<TOpened> Opened;         // with Calls: the calls open, as Frames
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

TTryRunner::TTryRunner(const TTryGrammar& AGrammar) noexcept : Grammar(AGrammar) {}

TTryRunner::~TTryRunner() = default;

bool TTryRunner::Run(TTokenized Input, const TTryOptions& Options, TTryResult& Result,
                     TTryCallMemo* Calls) noexcept {
  try {
    Result = TTryResult{};
    Result.Input = std::move(Input);
    if (!Grammar.Generated()) {
      Result.Outcome = TTryOutcome::GrammarError;
      Result.Error.ParserText = Grammar.Model().ErrorMsg;
    } else {
      if (Options.MaxRecorded != SIZE_MAX) {  // bounded: room made once, never doubled
        if (Options.Tree) Result.Tree.reserve(Options.MaxRecorded);
        if (Options.Trace) Result.Trace.reserve(Options.MaxRecorded);
      }
      if (Memory == nullptr) {
        Memory = std::make_unique<TTryRunMemory>(*Grammar.PlanOf(), Grammar.Tokens().Symbols().size());
      }
      TMachine(Grammar, Options, Result, Calls, *Memory, StackChains).Run();
    }
    if (Options.Message) Result.Error.Message = TryErrorMessage(Grammar, Result);
    return true;
  } catch (const std::bad_alloc&) {
    Memory.reset();                    // its tables may be left as the run had them
    return false;
  }
}

bool TryRunSymbols(const TTryGrammar& Grammar, TTokenized Input, const TTryOptions& Options,
                   TTryResult& Result, TTryCallMemo* Calls) noexcept {
  return TTryRunner(Grammar).Run(std::move(Input), Options, Result, Calls);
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
