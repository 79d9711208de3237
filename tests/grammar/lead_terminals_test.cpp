// TLeadFinder on trees of its own: leading terminals through groups and rules, left
// recursion and missing rules with their places, the stored leads, and repetition sets.
#include "grammar/lead_terminals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "grammar/generation_state.h"
#include "grammar/grammar_tree.h"
#include "tests/grammar/generated_code.h"
#include "tests/grammar/grammar_fixture.h"

namespace {

// A grammar's tree, kept after the shared state has moved on to another run's tree:
// the finder must use only the tree it is given.
std::shared_ptr<TGrammarTree> TreeOf(const char* Grammar) {
  TGrammarFixture Window(WithCrLf(Grammar));
  BuildTree(Window);
  EXPECT_FALSE(GenError) << GenErrorMsg << " in " << Grammar;
  std::shared_ptr<TGrammarTree> Tree = CurrentTree;
  TGrammarFixture Other(WithCrLf("s = s . a = 'OTHER' . b = 'OTHER' ."));
  BuildTree(Other);
  CompiledWindow = nullptr;
  return Tree;
}

// The Index-th alternative (from 0) of the rule named Rule.
const TGrammarNode* AlternativeOf(const TGrammarTree& Tree, const char* Rule, int Index) {
  const TGrammarNode* N = Tree.FindRule(Rule)->Child;
  while (Index-- > 0) N = N->Alternative;
  return N;
}

// The first "{" node in text order: a node, then its Child chain, then its Alternative.
const TGrammarNode* FirstRepetition(const TGrammarNode* Node) {
  if (Node == nullptr) return nullptr;
  if (Node->IsMeta && Node->Name == "{") return Node;
  if (const TGrammarNode* Found = FirstRepetition(Node->Child)) return Found;
  return FirstRepetition(Node->Alternative);
}

std::string Place(const TGrammarNode* N) {
  if (N == nullptr) return "-";
  return std::string(N->Name) + "@" + std::to_string(N->Where.Line) + ":" + std::to_string(N->Where.Col);
}

struct TLeadCase {
  const char* Grammar;
  const char* Rule;
  int Alternative;
  const char* Terminal;                // Place of the terminal, "-" for none
  const char* ErrorAt;                 // Place of the failed reference, "-" for none
  bool LeftRecursion;
};

TEST(LeadTerminals, LeadsThroughGroupsAndFirstAlternativesOfRules) {
  const TLeadCase Cases[] = {
      {"s = 'A' 'B' .", "s", 0, "A@1:5", "-", false},
      {"s = 'A' | 'B' .", "s", 1, "B@1:11", "-", false},
      {"s = [ 'A' ] 'B' .", "s", 0, "A@1:7", "-", false},  // the group's first, not the B after it
      {"s = { [ a ] } . a = 'Z' .", "s", 0, "Z@1:21", "-", false},
      // only the first alternative of each rule followed
      {"s = a 'B' .\na = b | 'Y' .\nb = 'X' | 'W' .", "s", 0, "X@3:5", "-", false},
      {"s = a .\na = [ 'X' | 'Y' ] 'Z' .", "s", 0, "X@2:7", "-", false},
      // a reference naming no rule, however deep
      {"s = q .", "s", 0, "-", "q@1:5", false},
      {"s = 'A' | a .\na = b .\nb = [ nope ] .", "s", 1, "-", "nope@3:7", false},
      // left recursion: the reference that meets a rule followed already
      {"s = s 'X' | 'Y' .", "s", 0, "-", "s@1:5", true},
      {"s = 'A' | t .\nt = u 'C' .\nu = t | 'D' .", "s", 1, "-", "t@3:5", true},
      {"s = [ s ] .", "s", 0, "-", "s@1:7", true},
      // the second alternative of a left-recursive rule leads as usual
      {"s = s 'X' | 'Y' .", "s", 1, "Y@1:13", "-", false},
  };
  for (const TLeadCase& Case : Cases) {
    std::shared_ptr<TGrammarTree> Tree = TreeOf(Case.Grammar);
    TLeadFinder Finder(*Tree);
    for (int Ask = 0; Ask < 2; ++Ask) {  // the second answer comes from the stored leads
      TLead Lead = Finder.Lead(AlternativeOf(*Tree, Case.Rule, Case.Alternative));
      EXPECT_EQ(Place(Lead.Terminal), Case.Terminal) << Case.Grammar << " ask " << Ask;
      EXPECT_EQ(Place(Lead.ErrorAt), Case.ErrorAt) << Case.Grammar << " ask " << Ask;
      EXPECT_EQ(Lead.LeftRecursion, Case.LeftRecursion) << Case.Grammar << " ask " << Ask;
    }
    EXPECT_FALSE(GenError) << "the finder sets no error: " << Case.Grammar;
  }
}

// A search from a rule node, as from a reference to it: through a left-recursive cycle it
// names the rule met again, whatever searches came before it on the same finder.
TEST(LeadTerminals, StoredLeadsAnswerAsAFreshSearch) {
  std::shared_ptr<TGrammarTree> Tree =
      TreeOf("s = x .\nx = y .\ny = z | 'E' .\nz = y 'C' | 'D' .\nw = 'W' | w .");
  struct TSearch {
    const char* Rule;
    const char* Lead;                  // the terminal's name, or the failed reference's
    bool LeftRecursion;
  };
  const TSearch Searches[] = {
      {"s", "y", true}, {"x", "y", true}, {"y", "y", true}, {"z", "z", true}, {"w", "W", false}};
  for (bool Backwards : {false, true}) {
    TLeadFinder Shared(*Tree);
    for (int I = 0; I < 5; ++I) {
      const TSearch& S = Searches[Backwards ? 4 - I : I];
      TLeadFinder Fresh(*Tree);
      for (TLeadFinder* Finder : {&Shared, &Fresh}) {
        TLead Lead = Finder->Lead(Tree->FindRule(S.Rule));
        const TGrammarNode* Named = S.LeftRecursion ? Lead.ErrorAt : Lead.Terminal;
        ASSERT_NE(Named, nullptr) << S.Rule;
        EXPECT_EQ(Named->Name, S.Lead) << S.Rule << (Finder == &Fresh ? " fresh" : " shared");
        EXPECT_EQ(Lead.LeftRecursion, S.LeftRecursion) << S.Rule;
      }
    }
  }
}

struct TRepeatCase {
  const char* Grammar;                 // its first "{" is the repetition asked for
  std::vector<std::string> Terminals;  // Place of each, in order
  const char* MissingRule;             // Place, "-" for none
};

TEST(LeadTerminals, RepeatSetsAsTheWhileLineWritesThem) {
  const TRepeatCase Cases[] = {
      {"s = { 'A' | 'B' } .", {"A@1:7", "B@1:13"}, "-"},
      // a name met again ends its list: B is never reached
      {"s = { 'A' | 'A' 'X' | 'B' } .", {"A@1:7"}, "-"},
      // every alternative of a referenced rule, in its place; then the list goes on
      {"s = { a | 'C' } .\na = 'X' | 'Y' .", {"X@2:5", "Y@2:11", "C@1:11"}, "-"},
      // groups are not looked into; a second group of the same bracket ends the list
      {"s = { [ 'A' ] | 'B' | { 'C' } | 'D' } .", {"B@1:17", "D@1:33"}, "-"},
      {"s = { [ 'A' ] | 'B' | [ 'C' ] | 'D' } .", {"B@1:17"}, "-"},
      // names are one space: the terminal 'a' after the rule a ends the list
      {"s = { a | 'a' | 'B' } .\na = 'X' .", {"X@2:5"}, "-"},
      // a rule met again ends the list that meets it, not the one around it
      {"s = { a | b | 'Z' } .\na = 'X' .\nb = a | 'Y' .", {"X@2:5", "Z@1:15"}, "-"},
      // a missing rule ends its own list; the calling list goes on
      {"s = { 'A' | q | 'B' } .", {"A@1:7"}, "q@1:13"},
      {"s = { a | 'B' } .\na = 'X' | q | 'Y' .", {"X@2:5", "B@1:11"}, "q@2:11"},
      {"s = { p | q } .", {}, "p@1:7"},
      // only the first node of each alternative counts
      {"s = { 'A' 'N' | 'B' } 'N' .", {"A@1:7", "B@1:17"}, "-"},
  };
  for (const TRepeatCase& Case : Cases) {
    std::shared_ptr<TGrammarTree> Tree = TreeOf(Case.Grammar);
    TLeadFinder Finder(*Tree);
    const TGrammarNode* Open = FirstRepetition(Tree->First);
    ASSERT_NE(Open, nullptr) << Case.Grammar;
    for (int Ask = 0; Ask < 2; ++Ask) {  // a second walk over the same finder
      TLeadFinder::TRepeatSet Set = Finder.RepeatSet(Open->Child);
      std::vector<std::string> Terminals;
      for (const TGrammarNode* N : Set.Terminals) Terminals.push_back(Place(N));
      EXPECT_EQ(Terminals, Case.Terminals) << Case.Grammar;
      EXPECT_EQ(Place(Set.MissingRule), Case.MissingRule) << Case.Grammar;
    }
  }
}

// A visitor that refuses a terminal ends that terminal's list only.
TEST(LeadTerminals, ARefusedTerminalEndsItsOwnList) {
  std::shared_ptr<TGrammarTree> Tree =
      TreeOf("s = { a | 'C' | 'D' } .\na = 'X' | 'Y' .");
  class TStopAtX final : public TRepeatVisitor {
  public:
    bool Terminal(const TGrammarNode* T) override {
      Met.emplace_back(T->Name);
      return T->Name != "X";
    }
    void MissingRule(const TGrammarNode*) override { ADD_FAILURE() << "no rule is missing"; }
    std::vector<std::string> Met;
  } Visitor;
  TLeadFinder Finder(*Tree);
  Finder.WalkRepeatSet(FirstRepetition(Tree->First)->Child, Visitor);
  EXPECT_EQ(Visitor.Met, (std::vector<std::string>{"X", "C", "D"}));
}

}  // namespace

// The walks of large rules are kept and replayed: every repetition's set, walked in turn
// on one finder, is the set a finder that kept nothing walks. A rule's walk that met a name
// from before it (T7 of the first repetition, inside big's list) is not kept for later
// ones; a kept walk is not replayed where one of its names was met before (T5, T9). A walk
// replayed in the repetition's own list stands for its names: T3 after it ends the list,
// and so does T7 in the list of mid; a second one replayed (bag's) after it, or not
// (bog's, which meets T5), meets them all the same, and the walk of tog kept after it
// holds none of them. Tog's walk holds bag's, replayed within it: its names are tog's too,
// met when tog's is replayed (U5 after it ends the list) and keeping it from being
// replayed after one of them (U5 before it).
TEST(LeadTerminals, KeptRuleWalksAnswerAsAFreshWalk) {
  auto Member = [](char Letter, int I) {
    return std::string(1, Letter) + std::string(1, static_cast<char>('a' + I % 26)) +
           std::string(1, static_cast<char>('a' + I / 26));
  };
  std::string Grammar = "s = { 'T7' | two } { two } { big | 'Q' } { 'T5' | big } { 'Q' | two }"
                        " { [ 'Y' ] | big } { 'T9' 'N' | two } { big | 'T3' | 'Q' } { bag }"
                        " { big | bag | 'T3' | 'Q' } { big | bog } { big | mid | 'Q' } { big | tog }"
                        " { tog | 'T3' } { tog | 'U5' } { 'U5' | tog } .\ntwo = big | 'R' .\nmid = 'T7' | 'M' .\n"
                        "bog = 'V' | 'T5' | 'W' .\ntog = bag | 'R' .\n";
  for (auto [Rule, Letter, Terminal] : {std::tuple{"big", 'b', "T"}, std::tuple{"bag", 'g', "U"}}) {
    Grammar += std::string(Rule) + " = ";
    for (int I = 0; I < 40; ++I) Grammar += (I == 0 ? "" : " | ") + Member(Letter, I);
    Grammar += " .\n";
    for (int I = 0; I < 40; ++I)
      Grammar += Member(Letter, I) + " = '" + Terminal + std::to_string(I) + "' .\n";
  }
  std::shared_ptr<TGrammarTree> Tree = TreeOf(Grammar.c_str());
  const std::size_t Sizes[] = {41, 41, 41, 40, 42, 40, 41, 40, 40, 80, 41, 41, 81, 42, 41, 41};
  TLeadFinder Shared(*Tree);
  std::size_t Walked = 0;
  for (const TGrammarNode* N = Tree->First->Child; N != nullptr; N = N->Child) {
    if (!(N->IsMeta && N->Name == "{")) continue;
    ASSERT_LT(Walked, std::size(Sizes));
    TLeadFinder Fresh(*Tree);
    std::vector<std::string> Kept, Alone;
    for (const TGrammarNode* T : Shared.RepeatSet(N->Child).Terminals) Kept.emplace_back(T->Name);
    for (const TGrammarNode* T : Fresh.RepeatSet(N->Child).Terminals) Alone.emplace_back(T->Name);
    EXPECT_EQ(Kept, Alone) << "repetition " << Walked + 1;
    std::sort(Alone.begin(), Alone.end());
    EXPECT_EQ(std::adjacent_find(Alone.begin(), Alone.end()), Alone.end()) << Walked + 1;
    EXPECT_EQ(Alone.size(), Sizes[Walked]) << "repetition " << Walked + 1;
    ++Walked;
  }
  EXPECT_EQ(Walked, std::size(Sizes));
}
