// The grammar parser: the tree's shape, the punctuation table, outcomes and their messages,
// the end of the text inside a definition, nesting bounds, places, and tree lifetimes.
#include "grammar/grammar_tree.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grammar/generation_state.h"
#include "tests/grammar/grammar_fixture.h"

namespace {

// BuildTree leaves its results in shared state, so this turns GenError and GenErrorMsg into one
// value to compare: an empty string means the grammar was accepted. The caller keeps the window
// and can look at its tables afterwards.
std::string Parse(TGrammarFixture& Window) {
  BuildTree(Window);
  return GenError ? GenErrorMsg : "";
}

// The window dies on return, so callers of this overload read only what outlives it: the message,
// GenErrorPos, and the tree behind CurrentTree and RuleList.
std::string Parse(const std::string& Text) {
  TGrammarFixture Window(Text);
  return Parse(Window);
}

// One expected node. Links are given as labels because names repeat: "term" is the name of N1, N4
// and R2, so a name could not say which node is meant. A null label means no link.
struct TNodeRow {
  const char* Label;
  std::string Name;
  bool IsTerminal, IsMeta, IsRule;
  const char* Child;
  const char* Alternative;
};

TEST(GrammarTree, ExampleTreeNodeByNode) {
  TGrammarFixture Window(
      "@ A small expression grammar @\r\n"
      "'+' = Plus .\r\n"
      "'(' = LParen .\r\n"
      "')' = RParen .\r\n"
      "expr = term { '+' term } .\r\n"
      "term = Number | '(' expr ')' | [ MINUS ] Ident .\r\n");
  ASSERT_EQ(Parse(Window), "");
  TGrammarNode* R1 = RuleList;
  ASSERT_NE(R1, nullptr);
  // Labels as the nodes are reached: rule R1's chain, then R2's alternatives.
  std::vector<std::pair<std::string, TGrammarNode*>> Nodes;
  // The argument is worked out before the node is appended, so Nodes.back() in the calls below is
  // still the node added just before, and each such call steps one Child further down.
  const auto Add = [&Nodes](const char* Label, TGrammarNode* Node) { Nodes.emplace_back(Label, Node); };
  Add("R1", R1);
  Add("N1", R1->Child);
  Add("N2", Nodes.back().second->Child);
  Add("N3", Nodes.back().second->Child);
  Add("N4", Nodes.back().second->Child);
  Add("N5", Nodes.back().second->Child);
  TGrammarNode* R2 = R1->Alternative;
  Add("R2", R2);
  Add("M1", R2->Child);
  Add("M2", R2->Child->Alternative);
  Add("M3", Nodes.back().second->Child);
  Add("M4", Nodes.back().second->Child);
  // Starts again from R2, because back() is now M4, the end of the parenthesised alternative. What
  // follows an optional group hangs below its closing bracket, so Ident (M8) is the Child of "]"
  // (M7).
  Add("M5", R2->Child->Alternative->Alternative);
  Add("M6", Nodes.back().second->Child);
  Add("M7", Nodes.back().second->Child);
  Add("M8", Nodes.back().second->Child);
  // A null label gives a null pointer, so a row without a link compares equal to a node without
  // one. A label that was never added is reported as a failure, so that a slip in the table does
  // not pass as a missing link.
  const auto Find = [&Nodes](const char* Label) -> TGrammarNode* {
    if (!Label) return nullptr;
    for (const auto& [L, N] : Nodes) if (L == Label) return N;
    ADD_FAILURE() << "no node " << Label;
    return nullptr;
  };
  // The brackets { } [ ] are terminal and meta at once, while the quoted '(' is an ordinary
  // terminal. Child is the next symbol in sequence, or the first one inside a group. Alternative
  // is the next branch after "|" or, on a rule, the next rule.
  const std::vector<TNodeRow> Rows = {
      {"R1", "expr", false, false, true, "N1", "R2"},
      {"N1", "term", false, false, false, "N2", nullptr},
      {"N2", "{", true, true, false, "N3", nullptr},
      {"N3", "+", true, false, false, "N4", nullptr},
      {"N4", "term", false, false, false, "N5", nullptr},
      {"N5", "}", true, true, false, nullptr, nullptr},
      {"R2", "term", false, false, true, "M1", nullptr},
      {"M1", "Number", true, false, false, nullptr, "M2"},
      {"M2", "(", true, false, false, "M3", "M5"},
      {"M3", "expr", false, false, false, "M4", nullptr},
      {"M4", ")", true, false, false, nullptr, nullptr},
      {"M5", "[", true, true, false, "M6", nullptr},
      {"M6", "MINUS", true, false, false, "M7", nullptr},
      {"M7", "]", true, true, false, "M8", nullptr},
      {"M8", "Ident", true, false, false, nullptr, nullptr},
  };
  for (const TNodeRow& Row : Rows) {
    const TGrammarNode* Node = Find(Row.Label);
    ASSERT_NE(Node, nullptr) << Row.Label;
    EXPECT_EQ(Node->Name, Row.Name) << Row.Label;
    EXPECT_EQ(Node->IsTerminal, Row.IsTerminal) << Row.Label;
    EXPECT_EQ(Node->IsMeta, Row.IsMeta) << Row.Label;
    EXPECT_EQ(Node->IsRule, Row.IsRule) << Row.Label;
    EXPECT_FALSE(Node->Emitted) << Row.Label;
    EXPECT_FALSE(Node->Expanded) << Row.Label;
    // Pointers are compared, not names, so a link to the wrong one of two nodes called "term"
    // fails.
    EXPECT_EQ(Node->Child, Find(Row.Child)) << Row.Label;
    EXPECT_EQ(Node->Alternative, Find(Row.Alternative)) << Row.Label;
  }
  // Two rules and thirteen symbols make fifteen nodes. The comment, the punctuation definitions
  // and the signs "=", "|" and "." leave none.
  EXPECT_EQ(CurrentTree->NodeCount(), Rows.size());
  const TPonctCollection& P = *Window.PonctuationList;
  ASSERT_EQ(P.Count(), 3);
  EXPECT_EQ(P.At(0)->Symbol, "+");
  EXPECT_EQ(P.At(0)->Name, "Plus");
  EXPECT_EQ(P.At(1)->Symbol, "(");
  EXPECT_EQ(P.At(1)->Name, "LParen");
  EXPECT_EQ(P.At(2)->Symbol, ")");
  EXPECT_EQ(P.At(2)->Name, "RParen");
  // Parsing does not enter key words, although Number, MINUS and Ident are in the tree.
  EXPECT_EQ(Window.KeyWordsList->Count(), 0);
  // Where the symbols began: lines 5 and 6.
  EXPECT_EQ(R1->Where, (TSourcePos{5, 1}));
  // Column 15 is the opening quote of '+', not the plus sign itself, and the comment on the first
  // line counts as a line.
  EXPECT_EQ(Find("N3")->Where, (TSourcePos{5, 15}));
  EXPECT_EQ(Find("M8")->Where, (TSourcePos{6, 42}));
  EXPECT_EQ(CompiledWindow, &Window);
}

struct TOutcomeCase {
  std::string Text;
  std::string Message;                 // empty: accepted
};

// Either closing bracket closes either opening one. A punctuation definition takes four symbols
// whatever the fourth is: without its ".", '+' = Plus swallows ';', the next definition then
// starts at "=", and Semi stands where an "=" is wanted. A lone symbol after a finished definition
// passes (Stray, B), yet one that is the whole text does not: see "AB  " among the places below.
TEST(GrammarTree, RuleOutcomes) {
  const std::vector<TOutcomeCase> Cases = {
      {"A = x ] .", "] expected"},
      {"A = [ x .", "] or } expected instead of %"},
      {"A = x | .", "Invalid metasymbol. [ or { expected"},
      {"A = .", "Invalid metasymbol. [ or { expected"},
      {"A = x | | y .", "Invalid metasymbol. [ or { expected"},
      {"A = [ ] .", "Invalid metasymbol. [ or { expected"},
      {"A = x = y .", "Invalid metasymbol. [ or { expected"},
      {"A x .", "= expected"},
      {"A = x ) .", ">)< is not a metasymbol"},
      {"A = [ x } .", ""},
      {"A = { x ] .", ""},
      {"A '=' x .", ""},                                  // "=" compared as text
      {"'+' Plus .", "'=' expected after ponctuation"},
      {"'+' = Plus 'x' .", ""},                           // the fourth symbol is not examined
      {"'+' = Plus\r\n';' = Semi .", "'=' expected after ponctuation"},  // "." missing: ';' swallowed
      {"'Abc' = x .", ""},                                // a rule: 'A' is no punctuation
      {"", ""},
      {"  @ only a comment @\r\n", ""},
      {"'+' = Plus . ';' = Semi .", ""},
      {"A = x . Stray", ""},
      {"A = x . B ", ""},
      {"A = x .\r\nB = y { z | [ w ] } .", ""},
  };
  for (const TOutcomeCase& C : Cases) EXPECT_EQ(Parse(C.Text), C.Message) << "text: " << C.Text;
}

// The end of the text gets its own message once a symbol or an opening bracket has been read.
// Straight after "=" or "|", where an alternative must begin, it gives the metasymbol message
// instead, and in "A = x ]" the unmatched bracket is reported before the end matters.
TEST(GrammarTree, EndOfTextInsideADefinition) {
  const std::vector<TOutcomeCase> Cases = {
      {"A = x", "Unexpected end of text"},
      {"A = x y", "Unexpected end of text"},
      {"A = x 'unclosed", "Unexpected end of text"},
      {"A = [ x", "Unexpected end of text"},
      {"A = x [", "Unexpected end of text"},
      {"A = x {", "Unexpected end of text"},
      {"A = x @ unclosed comment", "Unexpected end of text"},
      {"A = x .", ""},                  // the end mark as the last character
      {"A = x |", "Invalid metasymbol. [ or { expected"},
      {"A = x ]", "] expected"},
      {"A =", "Invalid metasymbol. [ or { expected"},
      {"A = x . B = y", "Unexpected end of text"},
  };
  for (const TOutcomeCase& C : Cases) EXPECT_EQ(Parse(C.Text), C.Message) << "text: " << C.Text;
}

// Each error lies on the first character of the symbol it is about. The end of the text
// lies where a comment or a quote that ran to the end was opened, else just past the last
// symbol, where the missing end mark or bracket belongs.
TEST(GrammarTree, ErrorsLieOnTheirSymbol) {
  struct TPlaceCase {
    std::string Text;
    std::string Message;
    TSourcePos Where;
  };
  // Lines and columns count from 1. In "A = x @@ y @ z" the "@@" is an empty comment, y is a
  // symbol, and the "@" in column 12 opens the comment that runs to the end. In the last case "A =
  // " fills four columns, so the 1001st bracket, the first one too many, is in column 1005.
  const std::vector<TPlaceCase> Cases = {
      {"prog = A ; B .", ">;< is not a metasymbol", {1, 10}},
      {"prog A B .", "= expected", {1, 6}},
      {"A = x .\r\nB  y .\r\n", "= expected", {2, 4}},
      {"AB  ", "= expected", {1, 3}},                   // nothing after the name
      {"'+' Plus .", "'=' expected after ponctuation", {1, 5}},
      {"A = x ] .", "] expected", {1, 7}},
      {"A = x .\r\nB = [ y .", "] or } expected instead of %", {2, 9}},
      {"A = x | .", "Invalid metasymbol. [ or { expected", {1, 9}},
      {"A = .", "Invalid metasymbol. [ or { expected", {1, 5}},
      {"A = [ ] .", "Invalid metasymbol. [ or { expected", {1, 7}},
      {"A = x = y .", "Invalid metasymbol. [ or { expected", {1, 7}},
      {"A = x ) .", ">)< is not a metasymbol", {1, 7}},
      {"A = x", "Unexpected end of text", {1, 6}},
      {"A = [ x\r\n", "Unexpected end of text", {1, 8}},
      {"A = x @ note @\r\n\r\n", "Unexpected end of text", {1, 6}},
      {"A = x . B = y", "Unexpected end of text", {1, 14}},
      {"A = x\r\n  'unclosed\r\n.", "Unexpected end of text", {2, 3}},
      {"A = x @ open\r\ncomment .", "Unexpected end of text", {1, 7}},
      {"A = x @@ y @ z", "Unexpected end of text", {1, 12}},
      {"A = " + std::string(1001, '[') + " x .", "Grammar nested too deeply", {1, 1005}},
  };
  for (const TPlaceCase& C : Cases) {
    // Parse has to run first, since it sets the GenErrorPos compared next.
    EXPECT_EQ(Parse(C.Text), C.Message) << "text: " << C.Text;
    EXPECT_EQ(GenErrorPos, C.Where) << "text: " << C.Text << " at " << GenErrorPos.Line << ':'
                                    << GenErrorPos.Col;
  }
}

// Nested(2, '[', ']') gives "A = [[ x ]] .": brackets need no blanks between them.
std::string Nested(int Depth, char Open, char Close) {
  return "A = " + std::string(static_cast<size_t>(Depth), Open) + " x " +
         std::string(static_cast<size_t>(Depth), Close) + " .";
}

// The limit holds for both kinds of bracket: a thousand levels pass and one more is refused.
TEST(GrammarTree, BracketNestingIsBoundedAtAThousand) {
  EXPECT_EQ(Parse(Nested(1000, '[', ']')), "");
  const TGrammarNode* Node = RuleList->Child;
  int Depth = 0;
  // Each "[" has the next one as its Child, so the walk ends at x with the full depth counted.
  while (Node && Node->Name == "[") {
    ++Depth;
    Node = Node->Child;
  }
  EXPECT_EQ(Depth, 1000);
  EXPECT_EQ(Parse(Nested(1001, '{', '}')), "Grammar nested too deeply");
  EXPECT_EQ(Parse(Nested(32760, '[', ']')), "Grammar nested too deeply");
  // This counts the last parse, 32760 levels deep: it stopped at the 1001st bracket without making
  // a node for it.
  EXPECT_EQ(CurrentTree->NodeCount(), 1001u);  // the rule and the thousand open groups
}

// The nesting limit does not count alternatives, so 15,000 of them on one level are accepted. The
// nodes are the rule, 15,000 times x, and y.
TEST(GrammarTree, LongChainsParse) {
  std::string Text = "A = ";
  for (int I = 0; I < 15000; ++I) Text += "x | ";  // 60,000 bytes
  Text += "y .";
  ASSERT_EQ(Parse(Text), "");
  EXPECT_EQ(CurrentTree->NodeCount(), 15002u);
}

// A second rule "a" is no error and keeps its own node at the end of the chain a, b, a, but
// FindRule answers with the first.
TEST(GrammarTree, DuplicateRulesKeepDefinitionOrder) {
  ASSERT_EQ(Parse("a = X .\r\nb = Y .\r\na = Z ."), "");
  ASSERT_NE(RuleList->Alternative->Alternative, nullptr);
  EXPECT_EQ(RuleList->Alternative->Alternative->Name, "a");
  EXPECT_EQ(FindRule("a"), RuleList);
  EXPECT_EQ(FindRule("b"), RuleList->Alternative);
  EXPECT_EQ(FindRule("c"), nullptr);
}

// The node of B is made before its "=" is looked for, so it stays in the tree without a Child.
// Reading stops there: the definition of ';' after it never reaches the table, which holds '+'
// alone.
TEST(GrammarTree, PartialTreeStaysAfterAnError) {
  TGrammarFixture Window("'+' = Plus .\r\nA = x .\r\nB y .\r\n';' = Semi .");
  EXPECT_EQ(Parse(Window), "= expected");
  ASSERT_NE(RuleList, nullptr);
  ASSERT_NE(RuleList->Alternative, nullptr);
  EXPECT_EQ(RuleList->Alternative->Name, "B");   // the rule whose "=" was missing
  EXPECT_EQ(RuleList->Alternative->Child, nullptr);
  EXPECT_EQ(Window.PonctuationList->Count(), 1);
}

TEST(GrammarTree, PunctuationNamesAreNotExamined) {
  // The "]" after 'x y' takes the place of the end mark, so the "]" on the next line begins a
  // definition of its own.
  TGrammarFixture Window("'+' = [ .\r\n'-' = 'x y' ]\r\n] = Ferme .\r\n':=' = Affecte .");
  ASSERT_EQ(Parse(Window), "");
  const TPonctCollection& P = *Window.PonctuationList;
  ASSERT_EQ(P.Count(), 4);
  EXPECT_EQ(P.At(0)->Name, "[");
  EXPECT_EQ(P.At(1)->Name, "x y");
  EXPECT_EQ(P.At(2)->Symbol, "]");       // a metasymbol as the punctuation
  EXPECT_EQ(P.At(2)->Name, "Ferme");
  EXPECT_EQ(P.At(3)->Symbol, ":=");
  EXPECT_EQ(RuleList, nullptr);
}

TEST(GrammarTree, MemoryRunsOut) {
  TGrammarFixture Window("A = x y z .");
  // The second argument bounds the number of nodes. The rule A, x and y use up the three, and z is
  // refused, leaving the chain up to y in place.
  BuildTree(Window, 3);
  EXPECT_EQ(GenErrorMsg, "Not Enough Memory to Perform Task");
  EXPECT_EQ(CurrentTree->NodeCount(), 3u);
  EXPECT_EQ(RuleList->Child->Child->Name, "y");
}

TEST(GrammarTree, LaterRunsEmptyTheTablesAndStartANewTree) {
  TGrammarFixture Window("'+' = Plus .\r\n'-' = Minus .\r\nA = x .");
  ASSERT_EQ(Parse(Window), "");
  TPonctCollection* Table = Window.PonctuationList.get();
  // This reference keeps the first tree alive, so OldRule can still be read after the next run. It
  // also keeps the new tree from landing at the same address, which would spoil the comparison of
  // the two pointers.
  const std::shared_ptr<TGrammarTree> Shown = CurrentTree;  // as the syntax tree window keeps it
  TGrammarNode* OldRule = RuleList;
  Window.SetText("';' = Semi .\r\nB = y .");
  ASSERT_EQ(Parse(Window), "");
  EXPECT_EQ(Window.PonctuationList.get(), Table);          // emptied, not remade
  ASSERT_EQ(Table->Count(), 1);
  EXPECT_EQ(Table->At(0)->Name, "Semi");
  EXPECT_NE(CurrentTree, Shown);
  EXPECT_EQ(RuleList->Name, "B");
  EXPECT_EQ(OldRule->Name, "A");                           // the old tree is still whole
  EXPECT_EQ(OldRule->Child->Name, "x");
  // An empty text is accepted too, and must clear the rule and the punctuation of the run before.
  Window.SetText("");
  ASSERT_EQ(Parse(Window), "");
  EXPECT_EQ(RuleList, nullptr);
  EXPECT_EQ(Table->Count(), 0);
}

}  // namespace
