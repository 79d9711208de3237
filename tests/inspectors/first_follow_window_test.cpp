// The First/Follow window: the lines made from a grammar's sets (rules, then decisions with
// their ways, conflicts marked), the symbols of a way, the conflict colour on the screen,
// Enter handing a line's place on, and one window refilled for each grammar.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/first_follow.h"
#include "analysis/grammar_model.h"
#include "inspectors/first_follow_lines.h"
#include "inspectors/first_follow_window.h"
#include "inspectors/inspector_commands.h"
#include "indexed_screen.h"
#include "tests/support/expr_grammar.h"
#include "tests/support/screen_dump.h"
#include "tests/support/snapshot.h"
#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/platform/memory_backend.h"
#include "vision/views/keys.h"

namespace {

// Two alternatives that begin with Ident, and an option whose contents can follow it.
constexpr const char* Conflicting =
    "call = Ident | Ident '(' [ args ] ')' .\r\n"
    "args = [ Ident ] Ident .\r\n";

using TSetsPtr = std::shared_ptr<const TFirstFollowSets>;

TSetsPtr SetsOf(const char* Text) {
  TSetsPtr Out = ComputeSets("/g/C.GRM", Text, 0);
  EXPECT_NE(Out, nullptr);
  return Out;
}

TEST(FirstFollowLinesTest, RulesThenEachDecisionsWaysWithTheConflictsMarked) {
  auto S = SetsOf(Conflicting);
  std::vector<TFirstFollowLine> Lines = FirstFollowLines(S->Model, S->Sets, "C.GRM", 76);
  struct Expected {
    const char* Text;
    TSourcePos Where;
    bool Conflict;
  } Want[] = {
      {"Rules: FIRST, what a rule can begin with; FOLLOW, what can come after it", {}, false},
      {"call  1:1", {1, 1}, false},
      {"    FIRST   Ident", {1, 1}, false},
      {"    FOLLOW  end of input", {1, 1}, false},
      {"args  2:1", {2, 1}, false},
      {"    FIRST   Ident", {2, 1}, false},
      {"    FOLLOW  ')'", {2, 1}, false},
      {"", {}, false},
      {"Decisions: each way, and the terminals that choose it", {}, false},
      {"!! call  1:8  alternatives", {1, 8}, true},   // where its alternatives begin
      {"!!  1        Ident                     Ident", {1, 8}, true},
      {"!!  2        Ident '(' [ args ] ')'    Ident", {1, 16}, true},
      {"!!  ways chosen by the same terminals: Ident", {1, 8}, true},
      {"   call  1:26  option [ ]: take it or skip it", {1, 26}, false},
      {"    take     args                      Ident", {1, 28}, false},
      {"    skip                               ')'", {1, 26}, false},
      {"!! args  2:8  option [ ]: take it or skip it", {2, 8}, true},
      {"!!  take     Ident                     Ident", {2, 10}, true},
      {"!!  skip                               Ident", {2, 8}, true},
      {"!!  ways chosen by the same terminals: Ident", {2, 8}, true},
  };
  ASSERT_EQ(Lines.size(), std::size(Want));
  for (size_t I = 0; I < Lines.size(); ++I) {
    EXPECT_EQ(Lines[I].Text, Want[I].Text) << "line " << I;
    EXPECT_EQ(Lines[I].Where, Want[I].Where) << Want[I].Text;
    EXPECT_EQ(Lines[I].Conflict, Want[I].Conflict) << Want[I].Text;
  }
}

TEST(FirstFollowLinesTest, DeletableRulesLongSetsAndGrammarsThatDoNotRead) {
  // A repetition may run zero times, so list is deletable. Its FIRST set is that of item, 13
  // terminals, long enough to wrap: the label takes 12 columns and "A, B, C, D, E, F," 17, which
  // makes 29, and " G," would bring it to 32, past the width of 30.
  auto Deletable = SetsOf("list = { item } .\r\nitem = A | B | C | D | E | F | G | H | I | J | K | L | M .\r\n");
  std::vector<TFirstFollowLine> Lines = FirstFollowLines(Deletable->Model, Deletable->Sets, "C.GRM", 30);
  EXPECT_EQ(Lines[1].Text, "list  1:1  deletable: can match nothing");
  EXPECT_EQ(Lines[2].Text, "    FIRST   A, B, C, D, E, F,") << "wrapped to 30 columns";
  EXPECT_EQ(Lines[3].Text, "            G, H, I, J, K, L,") << "under the set's first column";

  // The parenthesis opened in b is never closed. The error line carries the conflict flag although
  // no sets clash, and its place is the model's error position.
  auto Broken = SetsOf("a = 'x' b .\r\nb = 'y' ( .\r\n");
  Lines = FirstFollowLines(Broken->Model, Broken->Sets, "C.GRM", 76);
  ASSERT_FALSE(Lines.empty());
  EXPECT_TRUE(Lines[0].Text.starts_with("!! C.GRM does not read as a grammar, at ")) << Lines[0].Text;
  EXPECT_TRUE(Lines[0].Conflict);
  EXPECT_EQ(Lines[0].Where, Broken->Model.ErrorPos);

  auto Empty = SetsOf("");
  Lines = FirstFollowLines(Empty->Model, Empty->Sets, "C.GRM", 76);
  ASSERT_FALSE(Lines.empty());
  EXPECT_EQ(Lines.back().Text, "No rules in C.GRM");
}

TEST(FirstFollowLinesTest, AWayIsItsSymbolsUpToTheEndOfItsGroup) {
  // Decisions are numbered by where they begin: 0 is the rule's own alternatives, 1 the
  // repetition, 2 the option inside it. A group nested in a way is written whole, and the way ends
  // only at a "|" or a closer of its own level.
  auto S = SetsOf("r = A { B [ C ] | '+' D } E | F .\r\n");
  struct Case {
    int Decision;
    size_t Way;
    int Width;
    const char* Text;
  } Cases[] = {
      {0, 0, 30, "A { B [ C ] | '+' D } E"},  // the rule's first way, its groups whole
      {0, 1, 30, "F"},                         // the way after the last "|"
      {0, 0, 12, "A { B [ C.."},               // cut to the width
      {1, 0, 30, "B [ C ]"},                   // the repetition's first way ends at its "|"
      {1, 1, 30, "'+' D"},                     // and its second at the "}"
      {2, 0, 30, "C"},
  };
  // The cases index decisions up to 2, so the count has to hold before the loop runs.
  ASSERT_EQ(S->Sets.Decisions.size(), 3u);
  for (const Case& C : Cases) {
    const TDecision& D = S->Sets.Decisions[static_cast<size_t>(C.Decision)];
    ASSERT_LT(C.Way, D.Ways.size()) << C.Text;
    EXPECT_EQ(WayText(D.Ways[C.Way], C.Width), C.Text);
  }
  // A null way stands for one without symbols, and WayText gives it a phrase of its own instead of
  // an empty text.
  EXPECT_EQ(WayText(nullptr, 30), "(nothing)");
}

class FirstFollowWindowTest : public TIndexedScreenTest {
protected:
  void SetUp() override {
    TIndexedScreenTest::SetUp();
    Conflict = SetsOf(Conflicting);
    Expr = SetsOf(ExprGrammar);
  }
  TFirstFollowWindow* Show(const TSetsPtr& S, const std::string& Name) {
    return ShowFirstFollow(S, Name, [this](TSourcePos Where) { Chosen.push_back(Where); }, 2044,
                           DeskTop->GetExtent());
  }

  TSetsPtr Conflict, Expr;
  std::vector<TSourcePos> Chosen;
  // The cast is unchecked: call this only while the First/Follow window is the desktop's current
  // view.
  TFirstFollowWindow* Current() { return static_cast<TFirstFollowWindow*>(DeskTop->Current); }
};

TEST_F(FirstFollowWindowTest, ConflictsShowInTheirColourAndWithTheirMark) {
  Screen->PushCheck([&] {
    TFirstFollowWindow* Window = Show(Conflict, "/g/C.GRM");
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->Title, "First/Follow [C]");
    EXPECT_EQ(Window->GetBounds(), TRect(0, 0, 80, 23)) << "the whole desktop";
    EXPECT_EQ(Window->Options & ofTileable, ofTileable);
    EXPECT_EQ(Window->HelpCtx, 2044);
  });
  Screen->PushPause(1);
  Screen->PushCheck([&] {
    EXPECT_EQ(CheckSnapshot("inspectors", "first_follow_conflicts", ScreenSnapshot(*Screen, TRect(0, 1, 80, 24))), "");
  });
  Run();
}

TEST_F(FirstFollowWindowTest, EnterHandsTheLinesPlaceOnAndLinesWithoutOneDoNothing) {
  Screen->PushCheck([&] { Show(Conflict, "/g/C.GRM"); });
  Screen->PushKey(kbEnter);            // the heading: no place
  Screen->PushKey(kbDown);
  Screen->PushKey(kbEnter);            // call 1:1
  Screen->PushKey(kbEnd);
  Screen->PushKey(kbEnter);            // the last line: args's option at 2:8
  Screen->PushMouse(evMouseDown, {20, 13}, mbLeftButton, true);  // list row 11: call's second way
  Screen->PushCheck([&] {
    EXPECT_EQ(Chosen, (std::vector<TSourcePos>{{1, 1}, {2, 8}, {1, 16}}));
  });
  Run();
}

TEST_F(FirstFollowWindowTest, TabAndShiftTabGoFromConflictToConflict) {
  std::vector<int> Focus;
  auto Note = [&] { Focus.push_back(Current()->List->Focused); };
  Screen->PushCheck([&] { Show(Conflict, "/g/C.GRM"); });
  for (uint16_t Key : {kbTab, kbTab, kbTab, kbShiftTab, kbShiftTab}) {
    Screen->PushKey(Key);
    Screen->PushCheck(Note);
  }
  Screen->PushCheck([&] {
    // call's alternatives at line 9, args's option at line 16; none after it, none before 9.
    EXPECT_EQ(Focus, (std::vector<int>{9, 16, 16, 9, 9}));
  });
  Run();
}

TEST_F(FirstFollowWindowTest, ShowingAnotherGrammarRefillsAndRetitlesTheOneWindow) {
  Screen->PushCheck([&] {
    TFirstFollowWindow* First = Show(Conflict, "/g/C.GRM");
    First->List->FocusItemNum(10);
    auto* Other = new TWindow(TRect(0, 0, 40, 10), "Other", wnNoNumber);
    App->InsertWindow(Other);
    EXPECT_EQ(Show(Expr, "/g/EXPR.GRM"), First);
    EXPECT_EQ(Message(DeskTop, evBroadcast, cmFindFirstFollow, nullptr), First);
    EXPECT_EQ(DeskTop->Current, First);
    EXPECT_EQ(First->Title, "First/Follow [EXPR]");
    EXPECT_EQ(First->GrammarName, "EXPR");
    EXPECT_EQ(First->List->Focused, 0);
    EXPECT_EQ(First->List->Lines[1].Text, "expr  5:1");
  });
  Run();
}

}  // namespace
