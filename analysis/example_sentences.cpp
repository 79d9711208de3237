// SearchExamples: the parser-led search for accepted inputs, the least length of each rule
// (a rule's least length is final once all rules of smaller length are, as distances in a
// graph), and a best-first walk of the grammar's leftmost derivations ordered by the least
// length each can still reach: it proves that the grammar derives an accepted input where
// the code may end a sequence early, and gives the shortest sentence when none is accepted.
#include "analysis/example_sentences.h"

#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <new>
#include <queue>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

#include "analysis/grammar_shape.h"
#include "analysis/key_table.h"
#include "analysis/sample_input.h"
#include "analysis/try_plan.h"
#include "grammar/symbol_tables.h"

namespace {

constexpr uint32_t Infinite = UINT32_MAX / 4;  // no sentence; a sum of two stays below overflow
constexpr size_t BaseSteps = 200000;     // derivation steps of the shortest sentence's search,
                                         // besides the grammar's size
constexpr size_t MaxProofSteps = 40000;  // derivation steps of all the proofs of one search
constexpr size_t MaxInputs = 200000;     // inputs tried in one search
constexpr size_t MaxTexts = 40000;       // texts of inputs written and judged: twice 20,000 inputs
constexpr size_t MaxRunWork = 150000;    // symbols run and moves made by the runs of its states
// Past those, the runs go on while the inputs made, had each input taken further made all
// its longer ones, stay below this: no search stops before one that ran every input would.
constexpr size_t MaxEveryInput = 20000;
constexpr size_t MaxSymbols = 64;        // the longest input tried
constexpr uint32_t MaxIdleChoices = 6;   // choices in a row, other than the shortest, writing nothing

uint32_t Plus(uint32_t A, uint32_t B) { return std::min(Infinite, A + B); }

// ---- the grammar's least lengths ------------------------------------------------------------

class TLengths {
public:
  TLengths(const TGrammarShape& AShape, const std::vector<int>& ASymbols)
      : Shape(AShape), Symbols(ASymbols), Rule(AShape.Rules.size(), Infinite),
        Best(AShape.Rules.size(), -1) {
    SettleRules();
    for (const TListShape& List : Shape.Lists) {
      Way.emplace_back();
      for (const TSequenceShape& Sequence : List.Ways) Way.back().push_back(Length(Sequence));
    }
  }

  uint32_t Of(const TElement& E) const {
    switch (E.Kind) {
      case TElementKind::Terminal: return Symbols[static_cast<size_t>(E.Index)] >= 0 ? 1 : Infinite;
      case TElementKind::Reference: return E.Index >= 0 ? Rule[static_cast<size_t>(E.Index)] : Infinite;
      case TElementKind::Option:
      case TElementKind::Repetition: return 0;
    }
    return Infinite;
  }

  const TGrammarShape& Shape;
  const std::vector<int>& Symbols;     // by terminal number: its table symbol, or -1
  std::vector<uint32_t> Rule;          // by rule: the least length of a sentence it derives
  std::vector<int> Best;               // by rule: the way of its body that gives it first
  std::vector<std::vector<uint32_t>> Way;  // by list and way: the least length

private:
  uint32_t Length(const TSequenceShape& Sequence) const {
    uint32_t Sum = 0;
    for (const TElement& E : Sequence.Elements) Sum = Plus(Sum, Of(E));
    return Sum;
  }

  // Each rule body's way waits for the rules it names (outside groups, which may be left
  // out); the smallest length known is final, as in a shortest-path search.
  void SettleRules() {
    struct TWay { int Rule, Way; uint32_t Sum; int Pending; };
    std::vector<TWay> Ways;
    std::vector<std::vector<int>> Waiting(Shape.Rules.size());  // by rule: ways naming it
    using TEntry = std::tuple<uint32_t, size_t, int>;         // length, order, way
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<>> Ready;
    for (size_t R = 0; R < Shape.Rules.size(); ++R) {
      const TListShape& Body = Shape.Lists[static_cast<size_t>(Shape.Rules[R].Body)];
      for (size_t W = 0; W < Body.Ways.size(); ++W) {
        TWay Made{static_cast<int>(R), static_cast<int>(W), 0, 0};
        const int Number = static_cast<int>(Ways.size());
        for (const TElement& E : Body.Ways[W].Elements) {
          if (E.Kind == TElementKind::Reference && E.Index >= 0) {
            ++Made.Pending;
            Waiting[static_cast<size_t>(E.Index)].push_back(Number);
          } else {
            Made.Sum = Plus(Made.Sum, Of(E));
          }
        }
        Ways.push_back(Made);
        if (Made.Pending == 0 && Made.Sum < Infinite) Ready.emplace(Made.Sum, Ready.size(), Number);
      }
    }
    size_t Order = Ways.size();
    while (!Ready.empty()) {
      const auto [Sum, Unused, Number] = Ready.top();
      Ready.pop();
      const TWay& Done = Ways[static_cast<size_t>(Number)];
      if (Best[static_cast<size_t>(Done.Rule)] >= 0) continue;
      Rule[static_cast<size_t>(Done.Rule)] = Sum;
      Best[static_cast<size_t>(Done.Rule)] = Done.Way;
      for (int Next : Waiting[static_cast<size_t>(Done.Rule)]) {
        TWay& W = Ways[static_cast<size_t>(Next)];
        W.Sum = Plus(W.Sum, Sum);
        if (--W.Pending == 0 && W.Sum < Infinite) Ready.emplace(W.Sum, Order++, Next);
      }
    }
  }
};

// ---- the derivations, shortest first ----------------------------------------------------------

// Leftmost derivations as shared lists: the symbols written so far (a node of the tree of
// prefixes) and the elements still to derive (next first), both made once for each content,
// so that two derivations that reach the same prefix and the same elements to go are one.
// With a target, only derivations of the target are followed.
class TDerivations {
public:
  TDerivations(const TLengths& ALengths, const std::vector<int>* ATarget)
      : Lengths(ALengths), Target(ATarget) {}

  // Starts from the first rule.
  void Start(const TElement& First) { Push({Lengths.Of(First), 0, -1, Cell(&First, -1, 0)}); }

  // The next sentence in order of length (symbols in order), or false when there is none
  // or the steps are spent.
  bool Next(std::vector<int>& Sentence, size_t& Steps) {
    while (!Open.empty() && Steps > 0) {
      --Steps;
      const TState S = States[Open.top().second];
      Open.pop();
      if (S.Rest < 0) {
        Sentence = SymbolsOf(S.Written);
        return true;
      }
      Expand(S);
    }
    return false;
  }

  // The least length of the sentences still to come.
  uint32_t NextLength() const { return Open.empty() ? Infinite : States[Open.top().second].Least; }

private:
  struct TState {
    uint32_t Least;                    // the least length of a sentence it leads to
    uint32_t Idle;                     // steps since a symbol was written
    int Written;                       // the prefix written, or -1 for none
    int Rest;                          // the next element to derive, or -1
  };
  // An element still to derive, or the end of a group's way that may write nothing.
  struct TCell {
    const TElement* Element;           // nullptr: the end of such a way
    int Next;                          // the cell after it, or -1
    int Mark;                          // the way's end: the prefix written before it began
  };
  struct TPrefix {
    int Symbol;                        // the last symbol
    int Before;                        // the prefix before it, or -1
    uint32_t Length;                   // its symbols
  };

  static uint64_t Key(int A, int B) {
    return static_cast<uint64_t>(static_cast<uint32_t>(A + 1)) << 32 | static_cast<uint32_t>(B + 1);
  }

  std::vector<int> SymbolsOf(int Prefix) const {
    std::vector<int> Symbols;
    for (int P = Prefix; P >= 0; P = Prefixes[static_cast<size_t>(P)].Before) {
      Symbols.push_back(Prefixes[static_cast<size_t>(P)].Symbol);
    }
    std::reverse(Symbols.begin(), Symbols.end());
    return Symbols;
  }

  // The prefix Before followed by Symbol; -1 when that is no prefix of the target.
  int Extend(int Before, int Symbol) {
    const uint32_t Length = Before < 0 ? 1 : Prefixes[static_cast<size_t>(Before)].Length + 1;
    if (Target != nullptr && (Length > Target->size() || (*Target)[Length - 1] != Symbol)) return -1;
    bool New = false;
    const int Prefix = PrefixIndex.Insert(Key(Before, Symbol), static_cast<int>(Prefixes.size()), New);
    if (New) Prefixes.push_back({Symbol, Before, Length});
    return Prefix;
  }

  int Cell(const TElement* E, int Next, int Mark) {
    const auto Made = static_cast<int>(Cells.size());
    auto [It, New] = CellIndex.try_emplace(std::make_tuple(E, Next, Mark), Made);
    if (New) Cells.push_back({E, Next, Mark});
    return It->second;
  }
  // The sequence's elements before Rest.
  int Prepend(const TSequenceShape& Sequence, int Rest) {
    for (size_t I = Sequence.Elements.size(); I-- > 0;) Rest = Cell(&Sequence.Elements[I], Rest, 0);
    return Rest;
  }
  void Push(const TState& S) {
    // Choices other than the shortest, made in a row with nothing written, are bounded: past
    // a few they mostly lead round circles, to the same sentences by a longer way.
    // Looking for one sentence, every chain the rules and groups allow is followed.
    const size_t Idle = Target != nullptr ? Lengths.Shape.Lists.size() + 1 : MaxIdleChoices;
    if (S.Least >= Infinite || S.Idle > Idle) return;
    if (Target != nullptr && S.Least > Target->size()) return;
    bool New = false;
    Reached.Insert(Key(S.Written, S.Rest), 1, New);
    if (!New) return;
    States.push_back(S);
    // Equal lengths last in, first out: a derivation is followed to its end before others.
    Open.emplace(std::make_pair(S.Least, ~static_cast<uint64_t>(States.size() - 1)), States.size() - 1);
  }

  void Expand(const TState& S) {
    const TCell C = Cells[static_cast<size_t>(S.Rest)];
    if (C.Element == nullptr) {  // a group's way that may write nothing is done
      if (C.Mark != S.Written) Push({S.Least, S.Idle, S.Written, C.Next});
      return;
    }
    const TElement& E = *C.Element;
    const int Rest = C.Next;
    if (E.Kind == TElementKind::Terminal) {
      const int Written = Extend(S.Written, Lengths.Symbols[static_cast<size_t>(E.Index)]);
      if (Written >= 0) Push({S.Least, 0, Written, Rest});
      return;
    }
    const uint32_t Without = S.Least - Lengths.Of(E);
    TState Next = S;
    Next.Idle = S.Idle + 1;                // a way other than the shortest
    const bool Group = E.Kind != TElementKind::Reference;
    const int List = Group ? E.Index : Lengths.Shape.Rules[static_cast<size_t>(E.Index)].Body;
    const TListShape& L = Lengths.Shape.Lists[static_cast<size_t>(List)];
    const std::vector<uint32_t>& Ways = Lengths.Way[static_cast<size_t>(List)];
    const int First = Group ? -1 : Lengths.Best[static_cast<size_t>(E.Index)];
    // Pushed in reverse, so taken as: the shortest way first, then the others in order. A
    // group's way that writes nothing gives what leaving the group out gives: dropped.
    for (size_t W = L.Ways.size(); W-- > 0;) {
      if (static_cast<int>(W) == First) continue;
      int After = E.Kind == TElementKind::Repetition ? Cell(&E, Rest, 0) : Rest;
      if (Group && Ways[W] == 0) After = Cell(nullptr, After, S.Written);
      Next.Least = Plus(Without, Ways[W]);
      Next.Rest = Prepend(L.Ways[W], After);
      Push(Next);
    }
    Next.Idle = S.Idle;
    if (Group) {
      Next.Least = Without;
      Next.Rest = Rest;
    } else {
      Next.Least = Plus(Without, Ways[static_cast<size_t>(First)]);
      Next.Rest = Prepend(L.Ways[static_cast<size_t>(First)], Rest);
    }
    Push(Next);
  }

  struct TCellHash {
    size_t operator()(const std::tuple<const TElement*, int, int>& K) const {
      return std::hash<const void*>()(std::get<0>(K)) ^ (static_cast<size_t>(std::get<1>(K)) * 0x9E3779B97F4A7C15u) ^
             (static_cast<size_t>(std::get<2>(K)) << 17);
    }
  };

  const TLengths& Lengths;
  const std::vector<int>* Target;      // the only sentence looked for, or nullptr
  std::vector<TState> States;
  std::vector<TCell> Cells;
  std::unordered_map<std::tuple<const TElement*, int, int>, int, TCellHash> CellIndex;
  std::vector<TPrefix> Prefixes;
  TKeyTable<int> PrefixIndex;                           // by prefix before and symbol
  TKeyTable<uint8_t> Reached;                           // by prefix and cell: states made
  using TKey = std::pair<uint32_t, uint64_t>;           // least length, newest first
  std::priority_queue<std::pair<TKey, size_t>, std::vector<std::pair<TKey, size_t>>,
                      std::greater<>> Open;
};

// ---- the search -----------------------------------------------------------------------------

// By terminal number of the shape: the table symbol its test names, found as the written
// code finds it, or -1.
std::vector<int> TerminalSymbols(const TGrammarModel& Model, const TTokenTable& Table,
                                 const TGrammarShape& Shape) {
  std::vector<int> Symbols;
  for (std::string_view Name : Shape.TerminalNames) {
    std::string Enumerator(Name);
    if (!Name.empty() && IsPonctChar(Name[0])) {
      const TPonctItem* Item = Model.Source->PonctuationList->FindSymbol(Name);
      Enumerator = Item != nullptr ? Item->Name : std::string();
    }
    Symbols.push_back(Name.empty() || Enumerator.empty() ? -1 : Table.FindEnumerator("Symb" + Enumerator));
  }
  return Symbols;
}

std::string TextOf(const TTokenTable& Table, const std::vector<int>& Sentence) {
  std::string Text;
  for (int Symbol : Sentence) {
    if (!Text.empty()) Text.push_back(' ');
    Text += SampleText(Table, Symbol);
  }
  return Text;
}

// Whether the written code's sequences may end before the grammar's: a terminal spelt as
// the text that ends a rule body, an option or a repetition (" ", "]", "}") ends the
// alternative it stands in there. Elsewhere each run the parser accepts follows a
// derivation of the grammar.
bool CodeCutsSequences(const TGrammarShape& Shape) {
  return std::any_of(Shape.TerminalNames.begin(), Shape.TerminalNames.end(),
                     [](std::string_view Name) { return Name == " " || Name == "]" || Name == "}"; });
}

// Whether the grammar itself derives the symbols, within the derivation steps left of a
// search (Steps, taken from).
bool Derives(const TLengths& Lengths, const TElement& First, const std::vector<int>& Symbols, size_t& Steps) {
  TDerivations Derivations(Lengths, &Symbols);
  Derivations.Start(First);
  std::vector<int> Sentence;
  while (Derivations.Next(Sentence, Steps)) {
    if (Sentence == Symbols) return true;
  }
  return false;
}

// The grammar's shortest sentence, judged by the try run, when the search found none.
void JudgeShortest(const TTryGrammar& Grammar, const TLengths& Lengths, const TElement& First,
                   TExampleSearch& Found) {
  TDerivations Derivations(Lengths, nullptr);
  Derivations.Start(First);
  size_t Steps = BaseSteps + 4 * Grammar.Model().Source->GrammarText().BufLen();
  std::vector<int> Shortest;
  if (!Derivations.Next(Shortest, Steps)) return;
  const std::string Text = TextOf(Grammar.Tokens(), Shortest);
  TTryResult Run;
  if (!TryRun(Grammar, Text, {false, false}, Run)) return;
  if (Run.Outcome == TTryOutcome::Accepted) {
    Found.Sentences.push_back(Text);
    return;
  }
  Found.Rejected = Text;
  Found.RejectedWhy = Run.Error.Message;
  Found.RejectedAt = Run.Error.Decision;
}

// ---- the parser's states ---------------------------------------------------------------------

// The parser's state at the end of an input (TTryResult::EndState) carried over the steps
// that lead, whatever the next symbol, to its first test: jumps, the choice of an
// alternative, the entry of a loop and the end of a procedure. Inputs whose states meet
// there go on alike: after each key word of a rule of thousands the code leaves the rule
// for the same test. No later step looks back at what these steps did: the procedures left
// and the loops entered began or turned before the last read.
// The state is the step Pc goes on with and the returns numbered Stack in Stacks.
void Settle(const TTryPlan& Plan, const TTryStacks& Stacks, int& Pc, int& Stack) {
  for (size_t Taken = 0; Taken < Plan.Steps.size(); ++Taken) {
    const TTryStep& S = Plan.Steps[static_cast<size_t>(Pc)];
    if (S.Op == TTryOp::Jump) {
      Pc = S.Target;
    } else if (S.Op == TTryOp::Choose || S.Op == TTryOp::LoopEnter) {
      ++Pc;
    } else if (S.Op == TTryOp::Return && Stack != 0) {
      Pc = Stacks.Top(Stack);
      Stack = Stacks.Below(Stack);
    } else {
      break;
    }
  }
}

// One symbol more from a state: the symbol, the verdict of the input it ends, and the
// state it leaves the parser in (-1: none).
struct TMove {
  int Symbol;
  TTryOutcome Outcome;
  int State;
};

// The parser's states the search met, by number: how many of its inputs arrived at each
// and, once one was taken further, the moves from it, made by one run with its children.
class TParserStates {
public:
  // With Settle, states are taken as Settle gives them; otherwise as the run gives them.
  TParserStates(const TTryGrammar& AGrammar, bool ASettle)
      : Grammar(AGrammar), Settled(ASettle), Runner(AGrammar) {}

  // The number of the state at the end of a run (TTryResult::EndState); -1 for none (the
  // run stopped before its end).
  int Number(const std::vector<int>& State) {
    if (State.empty()) return -1;
    return Number(State[0], Runner.Stacks().Of(State, 1));
  }
  // The number of the state that goes on with step Pc and returns as Stack gives.
  int Number(int Pc, int Stack) {
    if (Settled) Settle(*Grammar.PlanOf(), Runner.Stacks(), Pc, Stack);
    bool New = false;
    const int Number = Index.Insert(Pair(Stack, Pc), static_cast<int>(States.size()), New);
    if (New) States.emplace_back();
    return Number;
  }
  int& Arrivals(int State) { return States[static_cast<size_t>(State)].Arrivals; }
  bool Expanded(int State) const { return States[static_cast<size_t>(State)].Expansion >= 0; }
  size_t MovesMade(int State) const { return Expansions[ExpansionOf(State)].Made; }

  // The moves from State, had from the run on Input, one of the inputs that reach it, the
  // first time it is asked; that run adds the symbols it runs and the moves it makes to
  // Work. Nullptr only when memory failed.
  std::vector<TMove>* Moves(int State, const std::vector<int>& Input, size_t& Work) {
    if (Expanded(State)) return &Expansions[ExpansionOf(State)].Moves;
    Work += Input.size() + 1;
    TTryOptions Options{false, false};
    Options.Children = true;
    Options.Message = false;
    TTryResult Result;
    if (!Runner.Run(InputOfSymbols(Grammar.Tokens(), Input), Options, Result)) return nullptr;
    std::vector<TMove> Made;
    Made.reserve(Result.Error.Expected.size());
    Work += Result.Error.Expected.size();
    for (size_t I = 0; I < Result.Error.Expected.size(); ++I) {
      const TTryChild& Child = Result.Children[I];
      Made.push_back({Result.Error.Expected[I], Child.Outcome, Number(Child.Step, Child.Stack)});
    }
    States[static_cast<size_t>(State)].Expansion = static_cast<int>(Expansions.size());
    Expansions.push_back({Made.size(), std::move(Made)});
    return &Expansions.back().Moves;
  }

private:
  struct TInfo {
    int Arrivals = 0;                  // inputs of the search that reached it
    int Expansion = -1;                // its moves in Expansions, once made
  };
  struct TExpansion {
    size_t Made;                       // moves made, before any was dropped
    std::vector<TMove> Moves;          // in the order of the parser's expected symbols
  };
  size_t ExpansionOf(int State) const {
    return static_cast<size_t>(States[static_cast<size_t>(State)].Expansion);
  }
  static uint64_t Pair(int A, int B) {
    return static_cast<uint64_t>(static_cast<uint32_t>(A)) << 32 | static_cast<uint32_t>(B);
  }

  const TTryGrammar& Grammar;
  const bool Settled;
  TTryRunner Runner;                   // the runs of the states, their returns numbered
  TKeyTable<int> Index;                // by stack and step: the state's number
  std::vector<TInfo> States;
  std::vector<TExpansion> Expansions;  // of the states taken further, in that order
};

// ---- the search -----------------------------------------------------------------------------

// The inputs of the search as a tree: each is a shorter one and one symbol more.
struct TInput {
  int Before;                          // the input without its last symbol, or -1
  int Symbol;
  uint32_t Length;
};

// An input in the search's queue, to be taken further.
struct TPending {
  int Input;
  int State;                           // the parser's state at its end
};

std::vector<int> SymbolsOf(const std::vector<TInput>& Inputs, int Input) {
  std::vector<int> Symbols(Inputs[static_cast<size_t>(Input)].Length);
  for (int I = Input; I >= 0 && Inputs[static_cast<size_t>(I)].Length > 0; I = Inputs[static_cast<size_t>(I)].Before) {
    Symbols[Inputs[static_cast<size_t>(I)].Length - 1] = Inputs[static_cast<size_t>(I)].Symbol;
  }
  return Symbols;
}

// Whether the text of an accepted input reads back as its symbols (then the run on it is
// the same); otherwise the text itself is run.
bool TextAccepted(const TTryGrammar& Grammar, const std::string& Text, const std::vector<int>& Input,
                  bool& Accepted) {
  TTokenized Read;
  Tokenize(Grammar.Tokens(), Text, Read);
  if (!Read.Failed && Read.Symbols.size() == Input.size() &&
      std::equal(Input.begin(), Input.end(), Read.Symbols.begin(),
                 [](int Symbol, const TInputSymbol& S) { return Symbol == S.Symbol; })) {
    Accepted = true;
    return true;
  }
  TTryResult Check;
  if (!TryRunSymbols(Grammar, std::move(Read), {false, false, false}, Check)) return false;
  Accepted = Check.Outcome == TTryOutcome::Accepted;
  return true;
}

// By symbol: whether its sample text reads back as that symbol. The search writes inputs
// of those alone: the text of an input with another symbol (an identifier class written
// as another's "x", a number "1" read as the key word 1) is the text of the input of the
// symbols it reads as, found on its own, so each input is its text's only one. Then an
// input is kept when the parser accepts it (and, where the code may cut a sequence short,
// when the grammar derives it), and inputs that reach one state give their sentences alike.
std::vector<bool> SymbolsReadBack(const TTokenTable& Table) {
  std::vector<bool> Back(Table.Symbols().size());
  TTokenized Read;
  for (size_t Symbol = 0; Symbol < Back.size(); ++Symbol) {
    Tokenize(Table, SampleText(Table, static_cast<int>(Symbol)), Read);
    Back[Symbol] = !Read.Failed && Read.Symbols.size() == 1 && Read.Symbols[0].Symbol == static_cast<int>(Symbol);
  }
  return Back;
}

// The search of SearchExamples: its queue, its inputs, the states they reached.
class TExampleSearcher {
public:
  TExampleSearcher(const TTryGrammar& AGrammar, int ACount, const TLengths& ALengths, const TElement& AFirst,
                   TExampleSearch& AFound)
      : Grammar(AGrammar), Count(ACount), Lengths(ALengths), First(AFirst), Found(AFound),
        Cut(CodeCutsSequences(ALengths.Shape)), ReadBack(SymbolsReadBack(AGrammar.Tokens())),
        States(AGrammar, !Cut) {}

  // False only when memory failed.
  bool Run() {
    if (!Start()) return false;
    while (!Queue.empty() && !Done()) {
      const TPending P = Queue.front();
      Queue.pop_front();
      if (!Expand(P)) return false;
    }
    Found.Tried = Inputs.size();
    // Where the code cuts sequences, an arrival at a state may be no sentence, so the
    // inputs dropped at a state's Count may have led to more of them.
    if (Cut && Capped && static_cast<int>(Found.Sentences.size()) < Count) Found.GaveUp = true;
    return true;
  }

private:
  bool Done() const { return Spent || static_cast<int>(Found.Sentences.size()) >= Count; }

  // The empty input, run from the start.
  bool Start() {
    TTryResult Result;
    if (!TryRunSymbols(Grammar, InputOfSymbols(Grammar.Tokens(), {}), {false, false, false, true}, Result)) {
      return false;
    }
    if (Result.Outcome == TTryOutcome::SyntaxError && Result.Error.Found != 0) return true;
    const int State = States.Number(Result.EndState);
    if (State >= 0) ++States.Arrivals(State);
    Inputs.push_back({-1, -1, 0});
    return Judge(0, State, Result.Outcome);
  }

  // An accepted input is kept when its text reads back alike and the grammar derives it;
  // it and an input the parser would read on from are taken further.
  bool Judge(int Input, int State, TTryOutcome Outcome) {
    if (Outcome == TTryOutcome::Accepted) {
      const std::vector<int> Symbols = SymbolsOf(Inputs, Input);
      const std::string Text = TextOf(Grammar.Tokens(), Symbols);
      ++Texts;
      bool Accepted = false;
      if (!TextAccepted(Grammar, Text, Symbols, Accepted)) return false;
      if (Accepted && Seen.insert(Text).second && (!Cut || Derives(Lengths, First, Symbols, DeriveSteps))) {
        Found.Sentences.push_back(Text);
      }
      if (DeriveSteps == 0) Stop();      // the proofs' steps are spent
    } else if (Outcome != TTryOutcome::SyntaxError) {
      return true;
    }
    if (Inputs[static_cast<size_t>(Input)].Length >= MaxSymbols) {
      Found.GaveUp = true;
      return true;
    }
    if (State >= 0) Queue.push_back({Input, State});
    return true;
  }

  // The inputs one symbol longer, each judged by the verdict its state's move gives, in
  // the order of the moves, until the search is done. Inputs that reach one state go on
  // alike, so only the first Count of them, the shortest, are made: each of the Count
  // shortest sentences goes through one of those. A move to a state that has its Count
  // is dropped from the state's moves for good, and so is a symbol that does not read
  // back.
  bool Expand(const TPending& P) {
    if (!States.Expanded(P.State) && Work >= MaxRunWork && EveryInput >= MaxEveryInput) {
      Stop();                            // no room for another run
      return true;
    }
    std::vector<TMove>* Moves = States.Moves(P.State, SymbolsOf(Inputs, P.Input), Work);
    if (Moves == nullptr) return false;
    EveryInput += States.MovesMade(P.State);
    const uint32_t Length = Inputs[static_cast<size_t>(P.Input)].Length + 1;
    size_t Kept = 0;
    size_t I = 0;
    for (; I < Moves->size(); ++I) {
      const TMove M = (*Moves)[I];
      if (!ReadBack[static_cast<size_t>(M.Symbol)]) continue;
      if (M.State >= 0 && States.Arrivals(M.State) >= Count) {
        Capped = true;
        continue;
      }
      if (Done()) break;
      if (Inputs.size() >= MaxInputs || Texts >= MaxTexts) {
        Stop();
        break;
      }
      (*Moves)[Kept++] = M;
      if (M.State >= 0) ++States.Arrivals(M.State);
      Inputs.push_back({P.Input, M.Symbol, Length});
      if (!Judge(static_cast<int>(Inputs.size()) - 1, M.State, M.Outcome)) return false;
    }
    for (; I < Moves->size(); ++I) (*Moves)[Kept++] = (*Moves)[I];
    Moves->resize(Kept);
    return true;
  }

  // The search reached one of its bounds: it ends here.
  void Stop() {
    Found.GaveUp = true;
    Spent = true;
  }

  const TTryGrammar& Grammar;
  const int Count;
  const TLengths& Lengths;
  const TElement& First;
  TExampleSearch& Found;
  const bool Cut;                      // acceptance alone proves no derivation
  const std::vector<bool> ReadBack;    // SymbolsReadBack: by symbol, its text is read as it
  TParserStates States;
  std::vector<TInput> Inputs;
  std::deque<TPending> Queue;
  std::set<std::string> Seen;
  size_t Work = 0;                     // of the runs of the states: symbols run, moves made
  size_t EveryInput = 1;               // inputs made had every move of every state taken been
  size_t Texts = 0;                    // texts of inputs written
  size_t DeriveSteps = MaxProofSteps;  // left to the proofs that the grammar derives an input
  bool Spent = false;                  // a bound was reached
  bool Capped = false;                 // inputs were dropped at a state that had its Count
};

}  // namespace

// A breadth-first search over inputs led by the run itself: a run that stops at the end of
// its input names the symbols with which it would read on, and each makes one longer input
// to try, once the inputs as long as it have all been run. The inputs' verdicts come from
// the parser's states they reach, each state run once. What the parser accepts is kept
// when the grammar derives it too.
bool SearchExamples(const TTryGrammar& Grammar, int Count, TExampleSearch& Found) noexcept {
  Found = TExampleSearch{};
  try {
    const TGrammarModel& Model = Grammar.Model();
    if (!Grammar.Generated() || Count <= 0) return true;
    TGrammarShape Shape;
    BuildShape(Model.FirstRule(), Shape);
    const std::vector<int> Symbols = TerminalSymbols(Model, Grammar.Tokens(), Shape);
    const TLengths Lengths(Shape, Symbols);
    if (Lengths.Rule[0] >= Infinite) return true;
    Found.HasSentence = true;
    const TElement First{TElementKind::Reference, Shape.Rules[0].Node, 0};
    if (!TExampleSearcher(Grammar, Count, Lengths, First, Found).Run()) return false;
    if (Found.Sentences.empty()) JudgeShortest(Grammar, Lengths, First, Found);
    return true;
  } catch (const std::bad_alloc&) {
    Found.Sentences.clear();
    return false;
  }
}

std::vector<std::string> ExampleSentences(const TTryGrammar& Grammar, int Count) noexcept {
  TExampleSearch Found;
  SearchExamples(Grammar, Count, Found);
  return std::move(Found.Sentences);
}

std::string NoExampleText(const TTryGrammar& Grammar, const TExampleSearch& Found) {
  if (!Found.Sentences.empty() || !Grammar.Generated()) return {};
  const TGrammarNode* First = Grammar.Model().FirstRule();
  const std::string Name = First != nullptr ? std::string(First->Name) : std::string("?");
  if (!Found.HasSentence) {
    return "no sentence: every derivation of " + Name + " goes on for ever or needs a symbol "
           "that cannot be read";
  }
  if (Found.Rejected.empty()) return "no sentence found within the search's bound";
  const std::string Which =
      Found.GaveUp ? "no sentence of the grammar among the " + std::to_string(Found.Tried) +
                         " inputs of up to " + std::to_string(MaxSymbols) + " symbols tried"
                   : std::string("no sentence of the grammar");
  return "the generated parser accepts " + Which + ": it rejects the shortest, \"" +
         Found.Rejected + "\": " + Found.RejectedWhy;
}

std::string BoundedSearchText(const TExampleSearch& Found, int Count) {
  if (!Found.GaveUp || Found.Sentences.empty() || static_cast<int>(Found.Sentences.size()) >= Count) return {};
  return std::to_string(Found.Sentences.size()) + " of the " + std::to_string(Count) +
         " sentences asked for found before the search reached its bound (" + std::to_string(Found.Tried) +
         " inputs of up to " + std::to_string(MaxSymbols) + " symbols tried); there may be more";
}
