// The writers' walks replayed without writing: EmitSubRules' depth-first walk for the
// nesting of the procedures, EmitGroup's forms and EmitSequence's tests for the bodies,
// with the leading terminals and loop sets from the writers' own TLeadFinder.
#include "analysis/generated_code.h"

#include <new>
#include <unordered_map>
#include <unordered_set>

#include "analysis/grammar_shape.h"
#include "grammar/generation_state.h"
#include "grammar/lead_terminals.h"
#include "grammar/symbol_tables.h"

namespace {

// Collects a loop set's walk as a part: its terminals, and each kept walk replayed in it
// as the part made of that walk, once for all the sets that replay it.
class TPartCollector final : public TRepeatVisitor {
public:
  TPartCollector(const TLeadFinder& ALeads, TLoopParts& AParts, std::vector<uint32_t>& APartOfWalk)
      : Leads(ALeads), Parts(AParts), PartOfWalk(APartOfWalk) {}
  bool Terminal(const TGrammarNode* Terminal) override {
    Items.push_back({Terminal, 0});
    return true;
  }
  void MissingRule(const TGrammarNode*) override {}
  bool TakesWalk(uint32_t Walk) override {
    // A kept walk holds only walks kept before it: making the parts in that order makes
    // those within each first.
    while (PartOfWalk.size() <= Walk) {
      std::vector<TLoopItem> Steps;
      for (const TLeadFinder::TWalkEvent& E : Leads.KeptSteps(static_cast<uint32_t>(PartOfWalk.size()))) {
        if (E.Node == nullptr) {
          Steps.push_back({nullptr, PartOfWalk[E.Walk]});
        } else if (!E.Missing) {
          Steps.push_back({E.Node, 0});
        }
      }
      PartOfWalk.push_back(Parts.Add(std::move(Steps)));
    }
    Items.push_back({nullptr, PartOfWalk[Walk]});
    return true;
  }

  std::vector<TLoopItem> Items;        // the set's own part

private:
  const TLeadFinder& Leads;
  TLoopParts& Parts;
  std::vector<uint32_t>& PartOfWalk;   // by kept walk: the part made of it
};

class TCodeReader {
public:
  TCodeReader(const TGrammarModel& AModel, TGeneratedCode& ACode)
      : Model(AModel), Code(ACode), Leads(*AModel.Tree),
        Ponctuation(*AModel.Source->PonctuationList) {
    Code.LoopParts = Parts;
  }

  void Read() {
    TGrammarNode* First = Model.Tree->First;
    if (First == nullptr) return;
    Code.Procedures.push_back({First, -1, 0, 0, nullptr});
    Nested.push_back(0);
    Written.insert(First);
    AddText(First, First->Name, false);  // the first rule's name may be a quoted text
    ReadProcedure(0);
  }

private:
  // The procedures of the rules the body references, then the body: EmitRule's order.
  void ReadProcedure(int Procedure) {
    const TGrammarNode* Rule = Code.Procedures[static_cast<size_t>(Procedure)].Rule;
    ReadSubRules(Procedure, Rule->Child);
    Current = Procedure;
    ReadGroup(Rule, Rule->Child, " ", 0);
  }

  // EmitSubRules: a node, then its Child chain, then its Alternative chain.
  void ReadSubRules(int Procedure, const TGrammarNode* Node) {
    std::vector<const TGrammarNode*> Pending{Node};
    while (!Pending.empty()) {
      const TGrammarNode* N = Pending.back();
      Pending.pop_back();
      if (N == nullptr) continue;
      if (!N->IsTerminal) DeclareSubRule(Procedure, N);
      Pending.push_back(N->Alternative);
      Pending.push_back(N->Child);
    }
  }

  void DeclareSubRule(int Parent, const TGrammarNode* Reference) {
    const TGrammarNode* Rule = Model.Tree->FindRule(Reference->Name);
    if (Rule == nullptr || !Written.insert(Rule).second) return;
    const int Order = Nested[static_cast<size_t>(Parent)]++;
    const int Depth = Code.Procedures[static_cast<size_t>(Parent)].Depth + 1;
    Code.Procedures.push_back({Rule, Parent, Order, Depth, Reference});
    Nested.push_back(0);
    ReadProcedure(static_cast<int>(Code.Procedures.size() - 1));
  }

  // EmitGroup over the list at First, which the rule node or opening bracket At begins.
  void ReadGroup(const TGrammarNode* At, const TGrammarNode* First, std::string_view Closer,
                 int Kind) {
    if (First == nullptr) return;
    size_t Ways = 0;
    for (const TGrammarNode* W = First; W != nullptr; W = W->Alternative) ++Ways;
    TGeneratedDecision D;
    D.At = At;
    D.Loop = Kind == 2;
    if (D.Loop) D.LoopSet = LoopSetOf(First, At);
    if (Ways == 1) {
      D.Leads.push_back(Kind == 1 ? GuardedFirst(First) : nullptr);
      if (Kind != 0) Code.Decisions.push_back(D);
      ReadSequence(First, Closer, Kind, true);
      return;
    }
    D.Form = Ways == 2 ? TGeneratedForm::IfElse : TGeneratedForm::Case;
    for (const TGrammarNode* W = First; W != nullptr; W = W->Alternative) {
      const TGrammarNode* Lead = Leads.Lead(W).Terminal;
      if (Lead == nullptr) return;     // the writer stops here with an error
      D.Leads.push_back(Lead);
      TGeneratedTest& Test = AddTest(Lead, W);
      if (D.Form == TGeneratedForm::Case) D.Labels.push_back(Test);
      // The name goes into the branch's closing comment, and into the error branch of a
      // rule body ("S1 ou S2 attendu").
      const std::string_view Name = NameOf(Lead);
      AddText(Lead, Name, false);
      if (Kind == 0) AddText(Lead, Name, true);
    }
    Code.Decisions.push_back(std::move(D));
    for (const TGrammarNode* W = First; W != nullptr; W = W->Alternative) {
      ReadSequence(W, Closer, Kind, false);
    }
  }

  // The while line's set of the list at First, walked once for each list of its kinds and
  // names; a set walked anew puts its tests down at At, of the names not tested before
  // (a test's enumerator follows from its name, and the compile checks judge each
  // enumerator where it is first tested). Where the writers stopped with an error no file
  // is compiled, and those tests, which only the compile checks read, are left out: a
  // grammar too large to write holds millions of them.
  TLoopSet LoopSetOf(const TGrammarNode* First, const TGrammarNode* At) {
    std::string Key;
    for (const TGrammarNode* N = First; N != nullptr; N = N->Alternative) {
      Key += N->IsMeta ? 'M' : N->IsTerminal ? 'T' : 'R';
      Key += std::to_string(N->Name.size());
      Key += ':';
      Key += N->Name;
    }
    auto [It, New] = LoopSets.try_emplace(std::move(Key));
    if (!New) return It->second;
    TPartCollector Collector(Leads, *Parts, PartOfWalk);
    Leads.WalkRepeatSet(First, Collector);
    const uint32_t Part = Parts->Add(std::move(Collector.Items));
    It->second = TLoopSet(Parts, Part);
    if (Model.Outcome == TModelOutcome::Generated) {
      // A part walked here before has its names tested already.
      auto Enter = [this](uint32_t Inner) {
        if (PartTested.size() <= Inner) PartTested.resize(Parts->size(), false);
        if (PartTested[Inner]) return false;
        PartTested[Inner] = true;
        return true;
      };
      Parts->EveryTerminal(Part, Enter, [this, At](const TGrammarNode* T) {
        if (!Tested.contains(T->Name)) AddTest(T, At);
      });
    }
    return It->second;
  }

  // The terminal an option's sole alternative tests first, or nullptr when it begins
  // with a call or a group, which the writer puts down untested.
  static const TGrammarNode* GuardedFirst(const TGrammarNode* First) {
    return First->IsMeta || !First->IsTerminal ? nullptr : First;
  }

  // EmitSequence: each element up to the end of the chain or the group's Closer text.
  void ReadSequence(const TGrammarNode* First, std::string_view Closer, int Kind, bool Single) {
    bool Guard = Single && Kind <= 1;
    int Count = 0;
    for (const TGrammarNode* P = First; P != nullptr;) {
      ++Count;
      if (P->IsMeta) {
        if (!IsOpeningNode(P)) return;  // the writer's fatal error
        const TGrammarNode* G = P->Child;
        const bool Repeat = P->Name[0] == '{';
        ReadGroup(P, G, Repeat ? "}" : "]", Repeat ? 2 : 1);
        P = Closers.Of(P);
      } else if (!P->IsTerminal) {
        Code.Calls.push_back({Current, P});
      } else {
        if (Guard) {
          AddTest(P, P);
          // Every test has an error branch but an option's first.
          if (!(Kind == 1 && Count == 1)) AddText(P, P->Name, true);
        }
        AddText(P, P->Name, false);
      }
      Guard = true;
      P = P->Child;
      if (P != nullptr && P->Name == Closer) {
        if (!P->IsMeta) Code.Cuts.push_back(P);  // a terminal whose text is the Closer
        break;
      }
    }
  }

  // SymbolName without touching the error state: the texts met here are all defined.
  std::string_view NameOf(const TGrammarNode* Terminal) {
    const bool Error = GenError;
    const std::string Msg = GenErrorMsg;
    const TSourcePos Pos = GenErrorPos;
    const std::string_view Name = SymbolName(Ponctuation, Terminal->Name, Terminal);
    GenError = Error;
    GenErrorMsg = Msg;
    GenErrorPos = Pos;
    return Name;
  }

  TGeneratedTest& AddTest(const TGrammarNode* Terminal, const TGrammarNode* At) {
    Tested.insert(Terminal->Name);
    Code.Tests.push_back({Terminal, At, "Symb" + std::string(NameOf(Terminal))});
    return Code.Tests.back();
  }

  void AddText(const TGrammarNode* At, std::string_view Text, bool Literal) {
    Code.Texts.push_back({At, std::string(Text), Literal});
  }

  const TGrammarModel& Model;
  TGeneratedCode& Code;
  TLeadFinder Leads;
  const TPonctCollection& Ponctuation;
  std::unordered_set<const TGrammarNode*> Written;  // rules written or being written
  std::vector<int> Nested;             // by procedure: how many are nested in it so far
  std::unordered_map<std::string, TLoopSet> LoopSets;  // by the kinds and names of a list
  std::shared_ptr<TLoopParts> Parts = std::make_shared<TLoopParts>();  // of every loop set
  std::vector<uint32_t> PartOfWalk;    // by walk the finder kept: the part made of it
  std::vector<bool> PartTested;        // by part: its terminals' tests put down
  TGroupClosers Closers;               // the groups' closers, once found
  std::unordered_set<std::string_view> Tested;  // names of the terminals of Code.Tests
  int Current = 0;                     // the procedure whose body is being read
};

}  // namespace

bool DescribeCode(const TGrammarModel& Model, TGeneratedCode& Code) noexcept {
  Code = TGeneratedCode{};
  if (!Model.Tree || !Model.Source || !Model.Source->PonctuationList) return true;
  try {
    TCodeReader(Model, Code).Read();
    return true;
  } catch (const std::bad_alloc&) {
    Code = TGeneratedCode{};
    return false;
  }
}
