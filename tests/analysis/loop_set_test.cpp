// Loop sets kept as shared parts: a part held twice and a part within a part walked in
// their place, and on a grammar whose loops replay kept rule walks, every reader of a set
// (its terminals, its bit set, its faults as a Pascal set) answering as for the set alone.
#include "analysis/loop_set.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/generated_choice.h"
#include "analysis/generated_code.h"
#include "analysis/grammar_checks.h"
#include "analysis/grammar_sets.h"
#include "grammar/lead_terminals.h"

namespace {

TEST(LoopSet, PartsHeldTwiceOrWithinOthersStandInTheirPlace) {
  TGrammarNode Nodes[5];
  const char* Names[] = {"A", "B", "C", "D", "E"};
  for (int I = 0; I < 5; ++I) Nodes[I].Name = Names[I];
  TLoopParts Parts;
  const uint32_t AB = Parts.Add({{&Nodes[0], 0}, {&Nodes[1], 0}});
  const uint32_t CabD = Parts.Add({{&Nodes[2], 0}, {nullptr, AB}, {&Nodes[3], 0}});
  const uint32_t Top = Parts.Add({{nullptr, AB}, {nullptr, CabD}, {&Nodes[4], 0}, {nullptr, AB}});
  const uint32_t Empty = Parts.Add({});
  auto Walked = [&](uint32_t Part, uint32_t Refused) {
    std::string Met;
    Parts.EveryTerminal(Part, [Refused](uint32_t P) { return P != Refused; },
                        [&Met](const TGrammarNode* T) { Met += T->Name; });
    return Met;
  };
  EXPECT_EQ(Walked(Top, UINT32_MAX), "ABCABDEAB");
  EXPECT_EQ(Parts[Top].Size, 9u);
  EXPECT_EQ(Walked(Top, AB), "CDE");       // refused wherever it stands, within others too
  EXPECT_EQ(Walked(Top, CabD), "ABEAB");
  EXPECT_EQ(Walked(Empty, UINT32_MAX), "");
  EXPECT_TRUE(TLoopSet(std::make_shared<TLoopParts>(Parts), Empty).empty());
  EXPECT_EQ(TLoopSet(std::make_shared<TLoopParts>(Parts), CabD).size(), 4u);
  EXPECT_TRUE(TLoopSet().empty());
}

// Rules of Count terminals Prefix0 ... and then the texts of Tail.
std::string Wide(const std::string& Rule, const std::string& Prefix, int Count,
                 const std::string& Tail = "") {
  std::string Text = Rule + " =";
  for (int I = 0; I < Count; ++I) Text += (I == 0 ? " '" : " | '") + Prefix + std::to_string(I) + "'";
  return Text + Tail + " .\r\n";
}

// The findings about loop sets, without their places.
std::vector<std::string> SetFindings(const std::string& Text) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  std::vector<std::string> Said;
  for (const TDiagnostic& D : Findings) {
    if (D.Message.starts_with("the loop's set")) Said.push_back(D.Message);
  }
  return Said;
}

// The loops of the first rule; the walks of many, pa, pb and top (which replays pa's) are
// kept and replayed in the loops after the first to meet them. pa and pb are past 64
// terminals; pb's a5 is pa's A5 to Pascal, so {pa | pb} names it twice across two parts.
// TSymbole holds the names in order: many's from V2 on, Y and Z are past the 256 of a
// Pascal set, and {many | top} has two parts past it, of which only the first is said.
// The first rule names the loops' own terminals first, so that TSymbole is the same
// whichever loops it holds.
const char* const Loops[] = {"{ many }", "{ pa }", "{ pb }", "{ pa | pb }", "{ 'X' | pa }",
                             "{ top }", "{ pb | top }", "{ many | pa }", "{ pa | many }",
                             "{ top | 'Q' | pb }", "{ pb | pa }", "{ q | pb }",
                             "{ many | top }"};

std::string Grammar(const std::string& Body) {
  return "s = 'X' 'Q' " + Body + " 'END' .\r\n" + Wide("many", "V", 300) + Wide("pa", "A", 70) +
         Wide("pb", "B", 100, " | 'a5' | 'C' | 'D'") + "top = 'Z' | pa | 'Y' .\r\n" +
         "q = 'c' | pa .\r\n";
}

TEST(LoopSet, SharedPartsAnswerAsTheSetWalkedAlone) {
  std::string Body;
  for (const char* L : Loops) Body += std::string(L) + " ";
  const std::string Text = Grammar(Body);
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
  TGeneratedCode Code;
  ASSERT_TRUE(DescribeCode(Model, Code));
  TGrammarSets Sets;
  ComputeSets(Model.FirstRule(), Sets);
  const TGeneratedChoices Choices(Sets, Code);

  std::vector<const TGeneratedDecision*> LoopsMet;
  for (const TGeneratedDecision& D : Code.Decisions) {
    if (D.Loop) LoopsMet.push_back(&D);
  }
  ASSERT_EQ(LoopsMet.size(), std::size(Loops));
  bool Nested = false;                 // a part made of a walk holds another
  for (uint32_t P = 0; P < Code.LoopParts->size(); ++P) {
    for (const TLoopItem& I : (*Code.LoopParts)[P].Items) {
      Nested = Nested || (I.Terminal == nullptr && !(*Code.LoopParts)[I.Part].Items.empty() &&
                          std::any_of((*Code.LoopParts)[I.Part].Items.begin(),
                                      (*Code.LoopParts)[I.Part].Items.end(),
                                      [](const TLoopItem& J) { return J.Terminal == nullptr; }));
    }
  }
  EXPECT_TRUE(Nested) << "no kept walk replayed within another: the grammar misses its aim";
  EXPECT_GT(Code.LoopParts->size(), std::size(Loops)) << "no kept walk replayed as a part";

  for (size_t L = 0; L < std::size(Loops); ++L) {
    const TGeneratedDecision& D = *LoopsMet[L];
    TLeadFinder Fresh(*Model.Tree);
    std::vector<std::string_view> Alone, Kept;
    TTerminalSet Bits;
    for (const TGrammarNode* T : Fresh.RepeatSet(D.At->Child).Terminals) {
      Alone.push_back(T->Name);
      Bits.Add(Choices.TerminalOf(T));
    }
    D.LoopSet.EveryTerminal([&Kept](const TGrammarNode* T) { Kept.push_back(T->Name); });
    EXPECT_EQ(Kept, Alone) << Loops[L];
    EXPECT_EQ(D.LoopSet.size(), Alone.size()) << Loops[L];
    EXPECT_TRUE(Choices.LoopTerminals(D) == Bits) << Loops[L];
    EXPECT_GT(Bits.Size(), 64) << Loops[L];
  }

  // The faults of each set: as in a grammar where it is the only loop, which walks it
  // with nothing kept before.
  std::vector<std::string> Together = SetFindings(Text), Apart;
  for (const char* L : Loops) {
    for (std::string& F : SetFindings(Grammar(L))) Apart.push_back(std::move(F));
  }
  EXPECT_EQ(Together, Apart);
  EXPECT_NE(std::find(Together.begin(), Together.end(),
                      "the loop's set names SymbA5 twice, which Pascal refuses"), Together.end());
}

}  // namespace
