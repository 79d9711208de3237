// TSyntaxOutline over real grammar trees: the lines it shows, their levels, and the
// expanded state that lives in the nodes.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "grammar/generation_state.h"
#include "grammar/grammar_tree.h"
#include "inspectors/syntax_tree_window.h"
#include "test_grammar.h"

namespace {

// The visible lines, each indented by two blanks per level below the root.
std::string Lines(TSyntaxOutline& Outline) {
  std::string Out;
  // Collapsed branches are not visited, so the result depends on the expanded state at the time of
  // the call.
  Outline.ForEach([&](void* Node, int Level, int, uint32_t, uint16_t) {
    Out += std::string(2 * static_cast<size_t>(Level), ' ') + Outline.GetText(Node) + "\n";
  });
  return Out;
}

class SyntaxOutlineTest : public ::testing::Test {
protected:
  // The returned reference is good until the next Build, which replaces Outline.
  TSyntaxOutline& Build(const char* Grammar) {
    Source = std::make_unique<TTestGrammar>("/w/EXPR.GRM", Grammar);
    BuildTree(*Source);
    EXPECT_FALSE(GenError) << GenErrorMsg;
    // RuleList is read here, after BuildTree has set it for this grammar.
    Outline = std::make_unique<TSyntaxOutline>(TRect(0, 0, 28, 18), nullptr, nullptr, RuleList);
    return *Outline;
  }
  std::unique_ptr<TTestGrammar> Source;
  std::unique_ptr<TSyntaxOutline> Outline;
};

// The three alternatives of term explain the steps: "(" hangs under Number, the first item of the
// alternative before it, and "[" hangs under "(" in the same way. The punctuation definitions give
// no lines.
TEST_F(SyntaxOutlineTest, TheExpressionExampleReadsAsItsStaircase) {
  TSyntaxOutline& O = Build(ExprGrammar);
  EXPECT_EQ(Lines(O), "Root\n") << "a fresh root starts collapsed";
  O.ExpandAll(O.GetRoot());
  O.Update();
  EXPECT_EQ(Lines(O),
            "Root\n"
            "  expr\n"
            "    term\n"
            "    {\n"
            "    +\n"
            "    term\n"
            "    }\n"
            "  term\n"
            "    Number\n"
            "      (\n"
            "        [\n"
            "        MINUS\n"
            "        ]\n"
            "        Ident\n"
            "      expr\n"
            "      )\n");
}

TEST_F(SyntaxOutlineTest, ChildrenAreCountedAndFetchedAlongTheirChain) {
  TSyntaxOutline& O = Build(ExprGrammar);
  void* Root = O.GetRoot();
  ASSERT_EQ(O.GetNumChildren(Root), 2);
  void* Term = O.GetChild(Root, 1);
  EXPECT_EQ(O.GetText(Term), "term");
  // The rules are at 0 and 1, so 2 is the first index past the chain, and it gives null just as 99
  // does.
  EXPECT_EQ(O.GetChild(Root, 2), nullptr);
  EXPECT_EQ(O.GetChild(Root, 99), nullptr);
  void* Number = O.GetChild(Term, 0);
  EXPECT_EQ(O.GetNumChildren(Term), 1) << "a rule's children are its first alternative";
  EXPECT_EQ(O.GetNumChildren(Number), 3) << "the second alternative hangs under its first item";
  // This is the first item inside the rule expr, its reference to term, which is why the text
  // checked below is "term".
  void* Expr = O.GetChild(O.GetChild(Root, 0), 0);
  EXPECT_FALSE(O.HasChildren(O.GetChild(O.GetChild(Root, 0), 1))) << "'{' is not first of an alternative";
  EXPECT_EQ(O.GetText(Expr), "term");
}

TEST_F(SyntaxOutlineTest, ThreeAlternativesDescendOneLevelEach) {
  TSyntaxOutline& O = Build("a = 'X' 'Y' | 'Z' | 'W' 'V' .\r\n");
  O.ExpandAll(O.GetRoot());
  O.Update();
  // Z hangs under X, and W with V under Z. Y is X's sibling, so it comes after everything below X.
  EXPECT_EQ(Lines(O), "Root\n  a\n    X\n      Z\n        W\n        V\n    Y\n");
}

TEST_F(SyntaxOutlineTest, ARootWithoutRulesHasNothingToExpand) {
  // The grammar defines punctuation alone, so the root has no rule to show.
  TSyntaxOutline& O = Build("';' = PointVirgule .\r\n");
  EXPECT_FALSE(O.HasChildren(O.GetRoot()));
  EXPECT_EQ(O.GetNumChildren(O.GetRoot()), 0);
  EXPECT_EQ(Lines(O), "Root\n");
}

TEST_F(SyntaxOutlineTest, ExpansionLivesInTheNodesAndANewRootStartsCollapsed) {
  TSyntaxOutline& O = Build(ExprGrammar);
  O.Adjust(O.GetRoot(), true);
  void* Expr = O.GetChild(O.GetRoot(), 0);
  O.Adjust(Expr, true);
  O.Update();
  EXPECT_TRUE(static_cast<TGrammarNode*>(Expr)->Expanded);
  // The same nodes are given again: the root closes, but expr keeps its flag. Opening the root
  // alone therefore shows expr's items at once, while term stays closed.
  O.NewRoot(RuleList);
  EXPECT_EQ(Lines(O), "Root\n");
  O.Adjust(O.GetRoot(), true);
  O.Update();
  EXPECT_EQ(Lines(O), "Root\n  expr\n    term\n    {\n    +\n    term\n    }\n  term\n");
}

TEST_F(SyntaxOutlineTest, TheShownTreeOutlivesTheNextRun) {
  TSyntaxOutline& O = Build(ExprGrammar);
  O.ExpandAll(O.GetRoot());
  O.Update();
  TTestGrammar Other("/w/EXPR.GRM", "s = 'A' .\r\n");
  BuildTree(Other);                    // a new run replaces CurrentTree and RuleList
  // The 16 characters are "Root\n" (5), "  expr\n" (7) and four blanks. Lines still walks the
  // whole old tree to produce them.
  EXPECT_EQ(Lines(O).substr(0, 16), "Root\n  expr\n    ") << "the old nodes are still readable";
}

}  // namespace
