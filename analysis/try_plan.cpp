// The steps of the generated code, written from the grammar tree in the order and with the
// choices of the code writers: EmitGroup, EmitSequence, EmitElement, EmitIfElse, EmitCase
// and EmitOptionOrRepeat, with the leading terminals and sets of TLeadFinder.
#include "analysis/try_plan.h"

#include <algorithm>

#include "analysis/grammar_model.h"
#include "analysis/grammar_shape.h"
#include "grammar/lead_terminals.h"
#include "grammar/symbol_tables.h"

namespace {

// A list of alternatives being planned, as EmitGroup's arguments.
struct TPlanGroup {
  const TGrammarNode* First;
  // WriteSequence stops at the node with this name.
  std::string_view Closer;             // " " rule body, "]" option, "}" repetition
  int Kind;                            // 0 rule body, 1 option, 2 repetition
  bool RuleBody;                       // the body of a rule itself: its choice is recorded
};

class TPlanWriter {
public:
  // The model must have its tree and its source's PonctuationList, as both are dereferenced here.
  TPlanWriter(TTryPlan& APlan, const TGrammarModel& AModel, const TTokenTable& ATable)
      : Plan(APlan), Model(AModel), Table(ATable), Ponctuation(*AModel.Source->PonctuationList),
        Finder(*AModel.Tree) {}

  void Write() {
    const int Main = Emit({TTryOp::Call, -1, 0, RuleNumber(Model.FirstRule()), nullptr});
    Emit({TTryOp::Finish, -1, 0, 0, Model.FirstRule()});
    Plan.Steps[static_cast<size_t>(Main)].Target = Here();
    Emit({TTryOp::Read, -1, 0, 0, nullptr});  // the first rule reads the first symbol
    for (size_t Next = 0; Next < Plan.Rules.size(); ++Next) WriteRule(Next);
    for (TTryStep& Step : Plan.Steps) {
      if (Step.Op == TTryOp::Call && &Step != &Plan.Steps[static_cast<size_t>(Main)]) {
        Step.Target = Plan.RuleEntry[static_cast<size_t>(Step.Arg)];
      }
    }
    for (TTryCase& C : Plan.Cases) C.Lookup.Build(C.Labels, C.Targets);
    BuildSetLookups();
    FindSetTails();
  }

private:
  // Each set's lookup, made once for each list of members: loops over one wide rule have
  // sets alike.
  void BuildSetLookups() {
    std::unordered_map<uint64_t, std::vector<size_t>> Index;  // hash -> sets with it
    Plan.SetLookups.resize(Plan.Sets.size());
    for (size_t S = 0; S < Plan.Sets.size(); ++S) {
      const std::vector<int>& Set = Plan.Sets[S];
      uint64_t H = Set.size();
      for (int Member : Set) H = H * 0x100000001B3u + static_cast<uint64_t>(static_cast<uint32_t>(Member) + 1);
      std::vector<size_t>& Alike = Index[H];
      const auto Same = std::find_if(Alike.begin(), Alike.end(), [&](size_t E) { return Plan.Sets[E] == Set; });
      if (Same != Alike.end()) {
        Plan.SetLookups[S] = Plan.SetLookups[*Same];
      } else {
        Plan.SetLookups[S].BuildSet(Set);
        Alike.push_back(S);
      }
    }
  }

  // Loops over rules that share a wide rule write its terminals in each set, after a few of
  // their own: each set's members from the first of its first few places whose run of
  // members was met before get that run's number (made once for each run met).
  void FindSetTails() {
    constexpr size_t Places = 4;
    std::unordered_map<uint64_t, std::vector<size_t>> Index;  // hash -> runs with it
    std::vector<std::pair<size_t, size_t>> Runs;               // by number: (set, from)
    auto Find = [&](uint64_t Hash, size_t Set, size_t From) -> int {
      const auto It = Index.find(Hash);
      if (It == Index.end()) return -1;
      const std::vector<int>& X = Plan.Sets[Set];
      for (size_t R : It->second) {
        const std::vector<int>& Y = Plan.Sets[Runs[R].first];
        const size_t FromY = Runs[R].second;
        if (X.size() - From == Y.size() - FromY &&
            std::equal(X.begin() + static_cast<std::ptrdiff_t>(From), X.end(),
                       Y.begin() + static_cast<std::ptrdiff_t>(FromY))) {
          return static_cast<int>(R);
        }
      }
      return -1;
    };
    for (size_t S = 0; S < Plan.Sets.size(); ++S) {
      const std::vector<int>& Set = Plan.Sets[S];
      const size_t Last = std::min(Places, Set.size());
      std::vector<uint64_t> Hash(Last + 1, 0);
      uint64_t H = 0;
      for (size_t I = Set.size(); I-- > 0;) {
        H = H * 0x100000001B3u + static_cast<uint64_t>(static_cast<uint32_t>(Set[I]) + 1);
        if (I <= Last) Hash[I] = H;
      }
      TTryPlan::TSetTail Tail{0, -1};
      for (size_t From = 0; From <= Last && Tail.Tail < 0; ++From) {
        if (const int R = Find(Hash[From], S, From); R >= 0) Tail = {From, R};
      }
      for (size_t From = 0; From <= Last; ++From) {
        if (Find(Hash[From], S, From) >= 0) continue;
        if (Tail.Tail < 0) Tail = {From, static_cast<int>(Runs.size())};
        Index[Hash[From]].push_back(Runs.size());
        Runs.emplace_back(S, From);
      }
      Plan.SetTails.push_back(Tail);
    }
    Plan.TailCount = static_cast<int>(Runs.size());
  }

  int Here() const { return static_cast<int>(Plan.Steps.size()); }
  // Gives an index, not a pointer, because later steps can move the vector's storage.
  int Emit(const TTryStep& Step) {
    Plan.Steps.push_back(Step);
    return Here() - 1;
  }
  void Land(int Step) { Plan.Steps[static_cast<size_t>(Step)].Target = Here(); }

  int Text(std::string T) {
    Plan.Texts.push_back(std::move(T));
    return static_cast<int>(Plan.Texts.size()) - 1;
  }

  // The rule's number, planned later when it is new.
  int RuleNumber(const TGrammarNode* Rule) {
    // emplace leaves a known rule's number alone, so a recursive rule is queued and written only
    // once.
    auto [Found, New] = Numbers.emplace(Rule, static_cast<int>(Plan.Rules.size()));
    if (New) {
      Plan.Rules.push_back(Rule);
      Plan.RuleEntry.push_back(0);
      int Count = 0;
      for (const TGrammarNode* A = Rule->Child; A != nullptr; A = A->Alternative) ++Count;
      Plan.RuleAlternatives.push_back(Count);
    }
    return Found->second;
  }

  // The identifier part the code writes after Symb for a terminal.
  std::string_view NameOf(const TGrammarNode* Terminal) {
    return SymbolName(Ponctuation, Terminal->Name, Terminal);
  }
  // The table symbol that test names; -1 when TSymbole declares no such enumerator.
  // Looked up once for each name: a loop's set names each of its terminals again.
  int SymbolOf(std::string_view Name) {
    if (const auto Known = Symbols.find(Name); Known != Symbols.end()) return Known->second;
    const int Symbol = Table.FindEnumerator("Symb" + std::string(Name));
    Symbols.emplace(Name, Symbol);
    return Symbol;
  }
  // SymbolOf the terminal node's name, kept by node: the sets of loops over one wide rule
  // name its terminals again and again.
  int SymbolOfNode(const TGrammarNode* Terminal) {
    const auto [It, New] = NodeSymbols.try_emplace(Terminal, -1);
    if (New) It->second = SymbolOf(NameOf(Terminal));
    return It->second;
  }

  void WriteRule(size_t Number) {
    const TGrammarNode* Rule = Plan.Rules[Number];
    Plan.RuleEntry[Number] = Here();
    WriteGroup({Rule->Child, " ", 0, true});
    Emit({TTryOp::Return, -1, 0, 0, Rule});
  }

  void WriteGroup(const TPlanGroup& G) {
    if (G.First == nullptr) return;
    // One alternative needs no choice, two become if/else, and three or more become a case.
    if (G.First->Alternative == nullptr) {
      if (G.RuleBody) Emit({TTryOp::Choose, -1, 0, 1, G.First});
      WriteSequence(G.First, true, G);
    } else if (G.First->Alternative->Alternative == nullptr) {
      WriteIfElse(G);
    } else {
      WriteCase(G);
    }
  }

  void WriteSequence(const TGrammarNode* First, bool Single, const TPlanGroup& G) {
    // The first element needs its own test only in a rule body or option with a single
    // alternative. A branch or a repetition has already tested its leading terminal; later
    // elements are tested wherever they stand.
    bool Guard = Single && G.Kind <= 1;
    std::vector<int> Skips;  // an option's first test jumps past the whole sequence
    const TGrammarNode* Current = First;
    int Count = 0;
    do {
      ++Count;
      WriteElement(Current, Guard, Count, G, Skips);
      Guard = true;
      // After a nested group Current is already its closer, so this step moves on behind the
      // group.
      Current = Current->Child;
    } while (Current != nullptr && Current->Name != G.Closer);
    for (int Skip : Skips) Land(Skip);
  }

  void WriteElement(const TGrammarNode*& Current, bool Guard, int Count, const TPlanGroup& G,
                    std::vector<int>& Skips) {
    const TGrammarNode* P = Current;
    if (P->IsMeta) {
      WriteOptionOrRepeat(P, Current);
      return;
    }
    if (!P->IsTerminal) {
      const TGrammarNode* Rule = Model.FindRule(P->Name);
      if (Rule != nullptr) Emit({TTryOp::Call, -1, 0, RuleNumber(Rule), P});
      return;
    }
    if (Guard) {
      const int Symbol = SymbolOf(NameOf(P));
      // In an option [a b], a missing a skips the whole sequence without error, but once a has
      // been read a missing b is an error.
      if (G.Kind == 1 && Count == 1) {
        Skips.push_back(Emit({TTryOp::TestOrSkip, Symbol, 0, 0, P}));
      } else {
        Emit({TTryOp::Test, Symbol, 0, Text(std::string(P->Name) + " attendu"), P});
      }
    }
    Emit({TTryOp::Read, -1, 0, 0, P});
  }

  // The name and table symbol of the leading terminal of the alternative at First.
  std::string LeadName(const TGrammarNode* First, int& Symbol) {
    const TGrammarNode* Terminal = Finder.Lead(First).Terminal;
    // Without a leading terminal the symbol is -1, which no input symbol matches, so the branch is
    // not taken.
    if (Terminal == nullptr) {
      Symbol = -1;
      return {};
    }
    std::string Name(NameOf(Terminal));
    Symbol = SymbolOf(Name);
    return Name;
  }

  void WriteIfElse(const TPlanGroup& G) {
    const TGrammarNode* Alternatives[2] = {G.First, G.First->Alternative};
    std::string Names[2];
    std::vector<int> Ends;
    for (int I = 0; I < 2; ++I) {
      int Symbol = -1;
      Names[I] = LeadName(Alternatives[I], Symbol);
      const int Test = Emit({TTryOp::If, Symbol, 0, 0, Alternatives[I]});
      if (G.RuleBody) Emit({TTryOp::Choose, -1, 0, I + 1, Alternatives[I]});
      WriteSequence(Alternatives[I], false, G);
      Ends.push_back(Emit({TTryOp::Jump, -1, 0, 0, nullptr}));
      // A failed test goes on behind this branch's jump. For a rule body A | B of two terminals,
      // counted from 0, If at 0 leads to the second If at 4, that one to Fail at 8, and the jumps
      // at 3 and 7 both to 9.
      Land(Test);
    }
    // Only a rule body must match one of its alternatives; in an option or repetition control just
    // goes on.
    if (G.Kind == 0) {
      Emit({TTryOp::Fail, -1, 0, Text(Names[0] + " ou " + Names[1] + " attendu"), G.First});
    }
    for (int End : Ends) Land(End);
  }

  void WriteCase(const TPlanGroup& G) {
    const int Number = static_cast<int>(Plan.Cases.size());
    Plan.Cases.emplace_back();
    const int Case = Emit({TTryOp::Case, -1, 0, Number, G.First});
    std::string Expected;
    std::vector<int> Ends;
    int Index = 0;
    for (const TGrammarNode* A = G.First; A != nullptr; A = A->Alternative) {
      int Symbol = -1;
      Expected += LeadName(A, Symbol);
      // Looked up again each turn and not used after WriteSequence, because a nested case can grow
      // Plan.Cases and move its entries.
      TTryCase& C = Plan.Cases[static_cast<size_t>(Number)];
      C.Labels.push_back(Symbol);
      C.Targets.push_back(Here());
      if (G.RuleBody) Emit({TTryOp::Choose, -1, 0, ++Index, A});
      WriteSequence(A, false, G);
      Ends.push_back(Emit({TTryOp::Jump, -1, 0, 0, nullptr}));
      if (A->Alternative != nullptr) Expected += " ou ";
    }
    // Reached when no label matches: the Fail step of a rule body, otherwise whatever follows the
    // branches.
    Land(Case);
    if (G.Kind == 0) Emit({TTryOp::Fail, -1, 0, Text(Expected + " attendu"), G.First});
    for (int End : Ends) Land(End);
  }

  void WriteOptionOrRepeat(const TGrammarNode* Open, const TGrammarNode*& Current) {
    const TGrammarNode* G = Open->Child;
    if (Open->Name[0] == '{') {
      std::vector<int> Set;
      for (const TGrammarNode* T : Finder.RepeatSet(G).Terminals) Set.push_back(SymbolOfNode(T));
      Plan.Sets.push_back(std::move(Set));
      Emit({TTryOp::LoopEnter, -1, 0, 0, Open});
      const int Head = Emit({TTryOp::LoopTest, -1, 0, static_cast<int>(Plan.Sets.size()) - 1, Open});
      WriteGroup({G, "}", 2, false});
      Emit({TTryOp::Jump, -1, Head, 0, nullptr});
      Land(Head);
    } else {
      WriteGroup({G, "]", 1, false});
    }
    Current = CloserOf(Open);
  }

  // GroupCloser of Open, stepping over the groups inside it, whose closers were found as
  // they were planned: groups nested a thousand deep cost one walk each, not one each level.
  const TGrammarNode* CloserOf(const TGrammarNode* Open) {
    int Nested = 0;
    const TGrammarNode* Last = Open;
    for (const TGrammarNode* N = Open->Child; N != nullptr; N = N->Child) {
      if (auto Known = Closers.find(N); Known != Closers.end()) {
        N = Last = Known->second;
        continue;
      }
      Last = N;
      if (IsOpeningNode(N)) {
        ++Nested;
      } else if (IsClosingNode(N)) {
        if (Nested == 0) break;
        --Nested;
      }
    }
    Closers.emplace(Open, Last);
    return Last;
  }

  TTryPlan& Plan;
  const TGrammarModel& Model;
  const TTokenTable& Table;
  const TPonctCollection& Ponctuation;
  TLeadFinder Finder;
  std::unordered_map<const TGrammarNode*, int> Numbers;  // rule node -> rule number
  TTextIndex Symbols;                  // SymbolOf, once found
  std::unordered_map<const TGrammarNode*, const TGrammarNode*> Closers;  // CloserOf, once found
  std::unordered_map<const TGrammarNode*, int> NodeSymbols;  // SymbolOfNode, once found
};

}  // namespace

void TTryLookup::Build(const std::vector<int>& Labels, const std::vector<int>& Targets) {
  Entries.clear();
  for (size_t I = 0; I < Labels.size(); ++I) {
    if (Labels[I] >= 0) Entries.emplace_back(Labels[I], Targets[I]);
  }
  std::stable_sort(Entries.begin(), Entries.end(),
                   [](const auto& A, const auto& B) { return A.first < B.first; });
  Entries.erase(std::unique(Entries.begin(), Entries.end(),
                            [](const auto& A, const auto& B) { return A.first == B.first; }),
                Entries.end());
}

void TTryLookup::BuildSet(const std::vector<int>& Members) {
  std::vector<int> Sorted;
  Sorted.reserve(Members.size());
  for (int Member : Members) {
    if (Member >= 0) Sorted.push_back(Member);
  }
  std::sort(Sorted.begin(), Sorted.end());
  Sorted.erase(std::unique(Sorted.begin(), Sorted.end()), Sorted.end());
  Entries.clear();
  Entries.reserve(Sorted.size());
  for (int Member : Sorted) Entries.emplace_back(Member, 0);
}

int TTryLookup::Find(int Symbol) const {
  const auto It = std::lower_bound(Entries.begin(), Entries.end(), Symbol,
                                   [](const auto& E, int S) { return E.first < S; });
  return It != Entries.end() && It->first == Symbol ? It->second : -1;
}

TTryPlan::TTryPlan(const TGrammarModel& Model, const TTokenTable& Table) {
  // The writer fills this plan through a reference and is gone when the constructor returns; the
  // steps keep pointers to grammar nodes, so the tree must outlive the plan.
  TPlanWriter(*this, Model, Table).Write();
}
