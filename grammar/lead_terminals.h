// The terminals the generated code tests at each decision of a grammar tree: the leading
// terminal of an alternative (its if/else test or case label) and the set of a repetition's
// while line. The code writers and the analyses both ask TLeadFinder, so they cannot differ.
#pragma once

#include <cstdint>
#include <deque>
#include <memory_resource>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "grammar/grammar_node.h"
#include "grammar/node_table.h"

// What the search for an alternative's leading terminal found.
struct TLead {
  const TGrammarNode* Terminal = nullptr;  // the terminal the if/else or case label tests
  const TGrammarNode* ErrorAt = nullptr;   // the reference where the search failed
  bool LeftRecursion = false;              // ErrorAt leads back to a rule already followed
};

// What the walk of a repetition's set meets, in the order the while line writes it.
class TRepeatVisitor {
public:
  virtual ~TRepeatVisitor() = default;
  // A terminal of the set. False ends the list of alternatives it stands in; the walk goes
  // on with the list of the rule that referenced that list's rule.
  virtual bool Terminal(const TGrammarNode* Terminal) = 0;
  // A reference that names no rule; the list it stands in ends there.
  virtual void MissingRule(const TGrammarNode* Reference) = 0;
  // What the answers of Terminal depend on besides the calls before: the walk of a rule
  // from the same state, meeting the same calls, answers alike, so it may be replayed.
  virtual uint32_t State() const { return 0; }
  // A kept walk replayed here (TLeadFinder::KeptSteps gives its steps): true when the
  // visitor takes it as one, false to be told its calls one by one.
  virtual bool TakesWalk(uint32_t /*Walk*/) { return false; }
};

// The searches over one tree; what a rule leads to is found once and kept. The tree must
// not change while the finder lives.
class TLeadFinder {
public:
  explicit TLeadFinder(const TGrammarTree& Tree);
  TLeadFinder(const TLeadFinder&) = delete;
  TLeadFinder& operator=(const TLeadFinder&) = delete;

  // The leading terminal of the alternative that begins at Alternative: its first node,
  // through the first node of a group and the first alternative of a referenced rule.
  // A reference naming no rule, or a rule met again (left recursion), stops the search at
  // that reference. Each rule of a left-recursive cycle keeps, for later searches, a
  // reference to itself inside the cycle; a rule leading into it keeps the reference that
  // met the cycle again.
  // A chain that ends without a terminal gives neither Terminal nor ErrorAt. A rule node
  // searches as a reference to that rule would.
  TLead Lead(const TGrammarNode* Alternative);

  // The set of the while line of a repetition whose group's alternatives begin at List:
  // the first node of each alternative in turn, and of each alternative of a referenced
  // rule in its place. A name met before in the same set (terminal, rule or bracket alike)
  // ends the list it stands in; groups are not looked into.
  struct TRepeatSet {
    std::vector<const TGrammarNode*> Terminals;  // in the order written, as met
    const TGrammarNode* MissingRule = nullptr;   // first reference met that names no rule
  };
  TRepeatSet RepeatSet(const TGrammarNode* List);
  // The same walk, telling Visitor what it meets; the code writers set their errors there.
  void WalkRepeatSet(const TGrammarNode* List, TRepeatVisitor& Visitor);

  // Slices [first, second) of a log of the walks kept.
  using TSlices = std::vector<std::pair<std::size_t, std::size_t>>;

  // A call to the visitor, as a replay makes it again, or, with no node, the replay of a
  // kept walk within this one: its calls are not logged twice.
  struct TWalkEvent {
    const TGrammarNode* Node;
    uint32_t Walk;                     // without a node: the index of the kept walk replayed
    bool Missing;                      // MissingRule, else Terminal
  };
  // The steps of the kept walk a visitor took as one (TRepeatVisitor::TakesWalk), in
  // order; the walks it names were kept before it, so their indices are smaller.
  std::span<const TWalkEvent> KeptSteps(uint32_t Walk) const;

private:
  // A rule's part of a walk that met no name met before it: what it told the visitor and
  // the names it met (the rule's first), slices of the logs below.
  struct TRuleWalk {
    std::size_t EventBegin, EventEnd;
    std::size_t NameBegin, NameEnd;
    uint64_t NameCount;                // names it met, those of walks replayed within it too
    std::vector<uint32_t> Sorted;      // its names in order of number, once asked for
  };
  // A list open in a walk; for a rule's list, what its part of the walk began with.
  struct TOpenList {
    const TGrammarNode* Next;          // the list's next node, nullptr at its end
    const TGrammarNode* Rule;          // the rule whose list it is, nullptr for the first
    uint32_t State;                    // the visitor's state when it opened
    uint64_t Mark;                     // when the rule's name was met
    uint64_t EarliestMet;              // the earliest name met again within it
    std::size_t EventBegin, NameBegin; // where its part of the logs begins
  };
  void Remember(const TLead& Found, const TGrammarNode* CycleRule);
  void OpenRule(const TGrammarNode* Rule, uint32_t State);
  void CloseList();
  bool Replayed(const TGrammarNode* Rule, TRepeatVisitor& Visitor);
  void Replay(const TRuleWalk& Walk, TRepeatVisitor& Visitor);
  bool MetInWalk(uint32_t Id) const;
  bool MeetsNoneMet(TRuleWalk& Walk) const;
  void MeetBase();
  void MeetReplayed(uint32_t Index);
  void Meet(uint32_t Id);
  template <class TVisit>
  bool EveryName(std::size_t Begin, std::size_t End, TVisit&& Visit) const;
  uint32_t NameIdOf(const TGrammarNode* Node);
  uint32_t NewNameIdOf(const TGrammarNode* Node);

  const TGrammarTree& Tree;
  std::pmr::monotonic_buffer_resource Arena;  // nodes of the maps below, released with the finder
  std::pmr::unordered_map<const TGrammarNode*, TLead> LeadOfRule;     // by rule node
  std::pmr::unordered_map<const TGrammarNode*, uint32_t> FollowedIn;  // rule -> last search of it
  uint32_t Search = 0;                              // number of the Lead search under way
  std::vector<const TGrammarNode*> Rules;           // Lead: rules followed so far
  std::vector<const TGrammarNode*> References;      // Lead: the reference to each
  // A walk compares names by a number given to each text, which nodes of the same name
  // share, and by when each was last met: a name met after the walk began is met in it.
  TNodeTable<uint32_t> IdOfNode;                    // node -> its name's number
  std::pmr::unordered_map<std::string_view, uint32_t> IdOfName;  // name -> its number
  std::vector<uint64_t> MetAt;                      // name's number -> when last met, 0 never
  uint64_t Clock = 0;                               // names met by every walk so far
  uint64_t WalkStart = 0;                           // Clock when the walk under way began
  std::vector<TOpenList> OpenLists;                 // the walk: its open lists, innermost last
  // The walks of rules that met no name from before them, kept by rule for each visitor
  // state and replayed where the names met before them are none of theirs: many
  // repetitions reach the same large rules, and each walk then costs what it writes.
  std::vector<TNodeTable<uint32_t>> RuleWalkOf;     // state -> rule -> 1 + index in RuleWalks
  std::deque<TRuleWalk> RuleWalks;                  // a deque: Base stays valid as it grows
  std::vector<TWalkEvent> Events;                   // the calls of the walks kept, in order
  // The names they met, in order; an entry with ReplayedNames set stands for the names of
  // the kept walk of that index but its first, replayed there.
  std::vector<uint32_t> Names;
  static constexpr uint32_t ReplayedNames = uint32_t{1} << 31;
  mutable TSlices OpenSlices;                      // Replay, EveryName: slices of a log under way
  // A walk replayed in the first list stands for its names until the next rule name of
  // that list: their numbers are looked up in it rather than each marked met.
  TRuleWalk* Base = nullptr;
  uint32_t BaseIndex = 0;                           // Base's index in RuleWalks
  std::size_t WalkNames = 0;                        // Names' size when the walk began
};
