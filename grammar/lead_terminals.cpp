// TLeadFinder: the leading terminal of an alternative through the rules it begins with,
// and the walk of a repetition's set, over one grammar tree.
#include "grammar/lead_terminals.h"

#include <algorithm>
#include <optional>

namespace {

// A rule's walk that met fewer names than this is walked again rather than kept.
constexpr std::size_t MinKeptNames = 32;
// The logs of the walks kept hold at most this many names; past it, walks are not kept.
constexpr std::size_t MaxKeptNames = std::size_t{1} << 22;
// Visitor states whose walks are kept.
constexpr uint32_t KeptStates = 4;

// Calls Visit with each entry of Log[Begin, End) in order, but for an entry that stands for
// another slice of the log (Inner gives it: a walk replayed there), whose entries are taken
// in its place; Open holds the slices under way. Stops at the first false Visit answers,
// and answers whether none did.
template <class TEntry, class TInner, class TVisit>
bool WalkLog(const std::vector<TEntry>& Log, TLeadFinder::TSlices& Open, std::size_t Begin,
             std::size_t End, TInner&& Inner, TVisit&& Visit) {
  Open.assign(1, {Begin, End});
  while (!Open.empty()) {
    auto [Next, Last] = Open.back();
    Open.pop_back();
    // A slice's plain entries in a loop of their own, its bounds kept at hand.
    for (; Next != Last; ++Next) {
      const TEntry Entry = Log[Next];
      if (const std::optional<std::pair<std::size_t, std::size_t>> Slice = Inner(Entry)) {
        Open.push_back({Next + 1, Last});
        Open.push_back(*Slice);
        break;
      }
      if (!Visit(Entry)) return false;
    }
  }
  return true;
}

// Keeps what the walk meets: every terminal, and the first reference naming no rule.
class TSetCollector final : public TRepeatVisitor {
public:
  explicit TSetCollector(TLeadFinder::TRepeatSet& ASet) : Set(ASet) {}
  bool Terminal(const TGrammarNode* Terminal) override {
    Set.Terminals.push_back(Terminal);
    return true;
  }
  void MissingRule(const TGrammarNode* Reference) override {
    if (Set.MissingRule == nullptr) Set.MissingRule = Reference;
  }

private:
  TLeadFinder::TRepeatSet& Set;
};

}  // namespace

TLeadFinder::TLeadFinder(const TGrammarTree& ATree)
    : Tree(ATree), LeadOfRule(&Arena), FollowedIn(&Arena), IdOfName(&Arena) {}

// ---------------------------------------------------------------------------
// Leading terminals

TLead TLeadFinder::Lead(const TGrammarNode* Alternative) {
  Rules.clear();
  References.clear();
  ++Search;
  TLead Found;
  const TGrammarNode* CycleRule = nullptr;
  bool Known = false;
  const TGrammarNode* Node = Alternative;
  while (Node != nullptr && (Node->IsMeta || !Node->IsTerminal)) {
    if (Node->IsMeta) {  // a group: its first node
      Node = Node->Child;
      continue;
    }
    const TGrammarNode* Rule = Tree.FindRule(Node->Name);
    if (Rule == nullptr) {
      Found.ErrorAt = Node;
      break;
    }
    auto Stored = LeadOfRule.find(Rule);
    if (Stored != LeadOfRule.end()) {
      Found = Stored->second;
      Known = true;
      break;
    }
    uint32_t& Followed = FollowedIn[Rule];
    if (Followed == Search) {  // met again in this search: left recursion
      Found.ErrorAt = Node;
      Found.LeftRecursion = true;
      CycleRule = Rule;
      break;
    }
    Followed = Search;
    Rules.push_back(Rule);
    References.push_back(Node);
    Node = Rule->Child;
  }
  if (Found.ErrorAt == nullptr && !Known) Found.Terminal = Node;
  Remember(Found, CycleRule);
  return Found;
}

// Stores what a search found for every rule it followed. Rules of a left-recursive
// cycle name themselves; those leading into it name the rule where it was met.
void TLeadFinder::Remember(const TLead& Found, const TGrammarNode* CycleRule) {
  std::size_t CycleStart = Rules.size();
  for (std::size_t I = 0; I < Rules.size(); ++I) {
    if (Rules[I] == CycleRule) CycleStart = I;
    TLead Own = Found;
    if (I > CycleStart) Own.ErrorAt = References[I];
    LeadOfRule.emplace(Rules[I], Own);
  }
}

// ---------------------------------------------------------------------------
// Repetition sets

TLeadFinder::TRepeatSet TLeadFinder::RepeatSet(const TGrammarNode* List) {
  TRepeatSet Found;
  TSetCollector Collector(Found);
  WalkRepeatSet(List, Collector);
  return Found;
}

// An explicit stack of lists: a rule reference opens the list of that rule's alternatives,
// and the calling list goes on after it whatever happened there. A rule's part that met
// no name met before it in the walk is kept (its calls and names), and replayed where
// none of its names was met yet: it would meet and tell the same.
void TLeadFinder::WalkRepeatSet(const TGrammarNode* List, TRepeatVisitor& Visitor) {
  WalkStart = Clock;
  Base = nullptr;
  const std::size_t EventsBefore = Events.size();
  const std::size_t NamesBefore = WalkNames = Names.size();
  const std::size_t KeptBefore = RuleWalks.size();
  OpenLists.assign(1, {List, nullptr, 0, Clock, UINT64_MAX, EventsBefore, NamesBefore});
  while (!OpenLists.empty()) {
    TOpenList& Open = OpenLists.back();
    const TGrammarNode* N = Open.Next;
    if (N == nullptr) {
      CloseList();
      continue;
    }
    const uint32_t Id = NameIdOf(N);
    if (MetInWalk(Id)) {  // its name met before in this set: this list ends
      Open.EarliestMet = std::min(Open.EarliestMet, MetAt[Id] > WalkStart ? MetAt[Id] : 0);
      CloseList();
      continue;
    }
    // A rule's walk may follow, kept with the names it met itself: the base's are met first.
    if (Base != nullptr && !N->IsMeta && !N->IsTerminal) MeetBase();
    Meet(Id);
    Open.Next = N->Alternative;
    if (N->IsMeta) continue;  // a group's contents are not looked into
    if (N->IsTerminal) {
      Events.push_back({N, 0, false});
      if (!Visitor.Terminal(N)) CloseList();
      continue;
    }
    const TGrammarNode* Rule = Tree.FindRule(N->Name);
    if (Rule == nullptr) {
      Events.push_back({N, 0, true});
      Visitor.MissingRule(N);
      CloseList();
      continue;
    }
    if (!Replayed(Rule, Visitor)) OpenRule(Rule, Visitor.State());
  }
  Base = nullptr;
  if (RuleWalks.size() == KeptBefore) {  // nothing of this walk is kept
    Events.resize(EventsBefore);
    Names.resize(NamesBefore);
  }
}

bool TLeadFinder::MetInWalk(uint32_t Id) const {
  if (MetAt[Id] > WalkStart) return true;
  return Base != nullptr && std::binary_search(Base->Sorted.begin(), Base->Sorted.end(), Id);
}

// Marks the names of the walk standing for them met, one by one.
void TLeadFinder::MeetBase() {
  if (Base == nullptr) return;
  Base = nullptr;
  MeetReplayed(BaseIndex);
}

// Marks the names of the kept walk of that index but its first met, in the order it met
// them, and logs them as one entry.
void TLeadFinder::MeetReplayed(uint32_t Index) {
  const TRuleWalk& Walk = RuleWalks[Index];
  uint64_t Now = Clock;  // a local clock: a store into MetAt could otherwise be Clock's
  uint64_t* const Met = MetAt.data();
  EveryName(Walk.NameBegin + 1, Walk.NameEnd, [Met, &Now](uint32_t Id) {
    Met[Id] = ++Now;
    return true;
  });
  Clock = Now;
  Names.push_back(ReplayedNames | Index);
}

// Calls Visit with each name of Names[Begin, End), those the entries of replayed walks
// stand for in their place, while it answers true; false when it answered false.
template <class TVisit>
bool TLeadFinder::EveryName(std::size_t Begin, std::size_t End, TVisit&& Visit) const {
  auto Inner = [this](uint32_t Entry) -> std::optional<std::pair<std::size_t, std::size_t>> {
    if ((Entry & ReplayedNames) == 0) return std::nullopt;
    const TRuleWalk& Walk = RuleWalks[Entry & ~ReplayedNames];
    return std::pair{Walk.NameBegin + 1, Walk.NameEnd};
  };
  return WalkLog(Names, OpenSlices, Begin, End, Inner, Visit);
}

// Whether none of the names of Walk but its rule's was met in this walk (with no base):
// the names met so far are looked up in its sorted names when fewer.
bool TLeadFinder::MeetsNoneMet(TRuleWalk& Walk) const {
  const uint64_t Met = Clock - WalkStart;
  if (Met < Walk.NameCount) {
    if (Walk.Sorted.empty()) {
      Walk.Sorted.reserve(Walk.NameCount);
      EveryName(Walk.NameBegin, Walk.NameEnd, [&Walk](uint32_t Id) {
        Walk.Sorted.push_back(Id);
        return true;
      });
      std::sort(Walk.Sorted.begin(), Walk.Sorted.end());
    }
    const uint32_t Own = Names[Walk.NameBegin];
    return EveryName(WalkNames, Names.size(), [&Walk, Own](uint32_t Id) {
      return Id == Own || !std::binary_search(Walk.Sorted.begin(), Walk.Sorted.end(), Id);
    });
  }
  return EveryName(Walk.NameBegin + 1, Walk.NameEnd,
                   [this](uint32_t Id) { return MetAt[Id] <= WalkStart; });
}

void TLeadFinder::Meet(uint32_t Id) {
  MetAt[Id] = ++Clock;
  Names.push_back(Id);
}

// The rule's list, opened just after its name was met.
void TLeadFinder::OpenRule(const TGrammarNode* Rule, uint32_t State) {
  OpenLists.push_back({Rule->Child, Rule, State, Clock, UINT64_MAX, Events.size(), Names.size() - 1});
}

// Ends the innermost list. A rule's part that met again only names it met itself is kept,
// when large enough and not kept before.
void TLeadFinder::CloseList() {
  const TOpenList Closed = OpenLists.back();
  OpenLists.pop_back();
  if (Closed.Rule == nullptr) return;
  TOpenList& Outer = OpenLists.back();
  Outer.EarliestMet = std::min(Outer.EarliestMet, Closed.EarliestMet);
  const bool OwnNamesOnly = Closed.EarliestMet >= Closed.Mark;
  const uint64_t NameCount = Clock - Closed.Mark + 1;  // its rule's name, met before it opened
  if (!OwnNamesOnly || NameCount < MinKeptNames ||
      Names.size() > MaxKeptNames || Closed.State >= KeptStates) {
    return;
  }
  if (RuleWalkOf.size() <= Closed.State) RuleWalkOf.resize(Closed.State + 1);
  uint32_t& Kept = RuleWalkOf[Closed.State][Closed.Rule];
  if (Kept != 0) return;
  RuleWalks.push_back({Closed.EventBegin, Events.size(), Closed.NameBegin, Names.size(), NameCount, {}});
  Kept = static_cast<uint32_t>(RuleWalks.size());
}

// Replays the kept walk of Rule, whose name was just met, when there is one for the
// visitor's state and none of its other names was met in this walk. In the first list,
// where no rule's walk being kept takes in its names, it stands for them as the base.
bool TLeadFinder::Replayed(const TGrammarNode* Rule, TRepeatVisitor& Visitor) {
  const uint32_t State = Visitor.State();
  if (State >= RuleWalkOf.size()) return false;
  const uint32_t* Kept = RuleWalkOf[State].Find(Rule);
  if (Kept == nullptr) return false;
  TRuleWalk& Walk = RuleWalks[*Kept - 1];
  if (!MeetsNoneMet(Walk)) return false;
  if (OpenLists.size() == 1 && !Walk.Sorted.empty()) {
    Base = &Walk;
    BaseIndex = *Kept - 1;
  } else {
    MeetReplayed(*Kept - 1);
  }
  Events.push_back({nullptr, *Kept - 1, false});
  if (!Visitor.TakesWalk(*Kept - 1)) Replay(Walk, Visitor);
  return true;
}

std::span<const TLeadFinder::TWalkEvent> TLeadFinder::KeptSteps(uint32_t Walk) const {
  const TRuleWalk& Kept = RuleWalks[Walk];
  return std::span(Events).subspan(Kept.EventBegin, Kept.EventEnd - Kept.EventBegin);
}

// Makes the calls of Walk again, in order, those of the kept walks replayed within it too.
void TLeadFinder::Replay(const TRuleWalk& Walk, TRepeatVisitor& Visitor) {
  auto Inner = [this](const TWalkEvent& Event) -> std::optional<std::pair<std::size_t, std::size_t>> {
    if (Event.Node != nullptr) return std::nullopt;
    const TRuleWalk& Kept = RuleWalks[Event.Walk];
    return std::pair{Kept.EventBegin, Kept.EventEnd};
  };
  WalkLog(Events, OpenSlices, Walk.EventBegin, Walk.EventEnd, Inner, [&Visitor](const TWalkEvent& Event) {
    if (Event.Missing) {
      Visitor.MissingRule(Event.Node);
    } else {
      Visitor.Terminal(Event.Node);  // answers as when kept: its list's end is in the log
    }
    return true;
  });
}

// The number of Node's name: found by node once it was asked for, else given by its text.
uint32_t TLeadFinder::NameIdOf(const TGrammarNode* Node) {
  if (const uint32_t* Known = IdOfNode.Find(Node)) return *Known;
  return NewNameIdOf(Node);
}

uint32_t TLeadFinder::NewNameIdOf(const TGrammarNode* Node) {
  auto [Named, New] = IdOfName.emplace(Node->Name, static_cast<uint32_t>(MetAt.size()));
  if (New) MetAt.push_back(0);
  return IdOfNode[Node] = Named->second;
}
