// TLeadFinder: the leading terminal of an alternative through the rules it begins with,
// and the walk of a repetition's set, over one grammar tree.
#include "grammar/lead_terminals.h"

namespace {

// Names a walk compares in a list before it numbers them: most sets are small.
constexpr std::size_t MetListSize = 16;

// Name equality, compared in place: the names of a set are short, many of one length.
bool SameName(std::string_view A, std::string_view B) {
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I) {
    if (A[I] != B[I]) return false;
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
// and the calling list goes on after it whatever happened there.
void TLeadFinder::WalkRepeatSet(const TGrammarNode* List, TRepeatVisitor& Visitor) {
  ++Set;
  Met.clear();
  OpenLists.assign(1, List);
  while (!OpenLists.empty()) {
    const TGrammarNode* N = OpenLists.back();
    if (N == nullptr) {
      OpenLists.pop_back();
      continue;
    }
    if (MetBefore(N)) {  // its name met before in this set: this list ends
      OpenLists.pop_back();
      continue;
    }
    OpenLists.back() = N->Alternative;
    if (N->IsMeta) continue;  // a group's contents are not looked into
    if (N->IsTerminal) {
      if (!Visitor.Terminal(N)) OpenLists.pop_back();
      continue;
    }
    const TGrammarNode* Rule = Tree.FindRule(N->Name);
    if (Rule == nullptr) {
      Visitor.MissingRule(N);
      OpenLists.pop_back();
      continue;
    }
    OpenLists.push_back(Rule->Child);
  }
}

// Whether the walk under way met the name of Node before; marks it met. The first names
// are compared in a list (MetInList), the rest by their numbers.
bool TLeadFinder::MetBefore(const TGrammarNode* Node) {
  if (Met.size() < MetListSize) return MetInList(Node);
  uint32_t& Seen = SeenIn[NameIdOf(Node)];
  if (Seen == Set) return true;
  Seen = Set;
  return false;
}

// The same while the names met are few; once the list is full, its names are marked by
// their numbers.
bool TLeadFinder::MetInList(const TGrammarNode* Node) {
  for (const TGrammarNode* Other : Met) {
    if (SameName(Other->Name, Node->Name)) return true;
  }
  Met.push_back(Node);
  if (Met.size() == MetListSize) {
    for (const TGrammarNode* Other : Met) SeenIn[NameIdOf(Other)] = Set;
  }
  return false;
}

// The number of Node's name: found by node once it was asked for, else given by its text.
uint32_t TLeadFinder::NameIdOf(const TGrammarNode* Node) {
  if (const uint32_t* Known = IdOfNode.Find(Node)) return *Known;
  return NewNameIdOf(Node);
}

uint32_t TLeadFinder::NewNameIdOf(const TGrammarNode* Node) {
  auto [Named, New] = IdOfName.emplace(Node->Name, static_cast<uint32_t>(SeenIn.size()));
  if (New) SeenIn.push_back(0);
  return IdOfNode[Node] = Named->second;
}
