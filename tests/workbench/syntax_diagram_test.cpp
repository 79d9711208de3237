// The syntax diagram window on the workbench: each construct drawn (snapshots), following
// the cursor of the grammar window, redrawing after a pause in typing, keeping the last good
// diagram while the text does not parse, following rule names and going to terminals.
#include <string>
#include <string_view>
#include <vector>

#include "inspectors/diagram_view.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/syntax_diagram_window.h"
#include "tests/support/screen_dump.h"
#include "tests/support/snapshot.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/static_text.h"
#include "vision/editors/file_editor.h"
#include "vision/platform/code_page_437.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/grammar_edit_window.h"
#include "workbench_fixture.h"

namespace {

// Drives the syntax diagram window through a script and checks what reaches the screen and what
// the window's objects hold. The helpers and tests put keys, commands, pauses and Check steps in a
// queue, and Run() at the end plays them in order. Values that exist only while the script plays,
// such as the Grammar pointer, are therefore read inside Check steps. A test opens its grammar
// with OpenWithDiagram, moves the cursor or types, pauses so that the diagram can catch up, and
// then looks.
class SyntaxDiagramTest : public WorkbenchTest {
protected:
  // The window is looked up anew on each call, so no test keeps a pointer to it from one step to
  // the next. The cast gives null for an answer of another type; most callers use the result
  // unchecked and so need the window open.
  static TSyntaxDiagramWindow* Diagram() {
    return dynamic_cast<TSyntaxDiagramWindow*>(
        Message(DeskTop, evBroadcast, cmFindSyntaxDiagram, nullptr));
  }
  // The diagram window on the screen: the desktop starts below the menu bar.
  static TRect WindowArea() {
    TRect Area = Diagram()->GetBounds();
    Area.Move(0, 1);
    return Area;
  }
  // Its rows inside the frame, as UTF-8.
  std::string DiagramText() const {
    TRect Area = WindowArea();
    Area.Grow(-1, -1);
    return ::ScreenText(*Screen, Area);
  }
  std::string InfoLine() const { return Diagram()->InfoLine->Text; }
  // The name over the first diagram shown.
  std::string ShownRule() const {
    // Takes the first word of the top row: from "  term  " Start is 2 and End is 6, which gives
    // "term". A blank row gives an empty string. The name is found only while the top of the
    // diagram is in view.
    std::string First = DiagramText().substr(0, DiagramText().find('\n'));
    const size_t Start = First.find_first_not_of(' ');
    const size_t End = First.find(' ', Start);
    return Start == std::string::npos ? "" : First.substr(Start, End - Start);
  }
  // Opens Text as G.GRM and the diagram window over the grammar window.
  void OpenWithDiagram(const std::string& Text) {
    WriteFile("G.GRM", Text);
    Check([this] { Grammar = OpenGrammar("G.GRM"); });
    Command(cmSyntaxDiagram);
  }
  // The grammar window over the upper half of the desktop, in front, and focused.
  void EditAbove() {
    Check([this] {
      Grammar->ChangeBounds(TRect(0, 0, DeskTop->Size.X, DeskTop->Size.Y / 2));
      Grammar->Select();
    });
  }
  // Puts the grammar window's cursor just before the first At in its text.
  void CursorTo(std::string_view At) {
    // The step runs after CursorTo has returned, so it owns a copy of At; a string_view might by
    // then point at text that is gone.
    Check([this, At = std::string(At)] {
      const std::string Text = Grammar->Editor->Text();
      // At must occur in the text, since npos cut to 16 bits would be 65535 and not a place in it.
      Grammar->Editor->SetCurPtr(static_cast<uint16_t>(Text.find(At)), false);
    });
    // Long enough for the diagram to follow the cursor, yet shorter than the wait after an edit;
    // the editing test relies on both.
    Screen->PushPause(150);
  }

  // Set when the opening step runs, so it is null while a test is still queueing its steps, and
  // not to be used once the window is closed.
  TGrammarEditWindow* Grammar = nullptr;
};

struct TDrawCase {
  const char* Name;                    // the snapshot's name
  const char* Grammar;                 // its first rule is drawn
};

TEST_F(SyntaxDiagramTest, EachConstructAndTheirNestingsDrawAsSnapshots) {
  // Thirteen elements, mixing quoted, lower-case and capitalised names, make a rule too long for
  // one row.
  const std::string LongRule = [] {
    std::string Rule = "a =";
    for (const char* Word : {"'one'", "two", "'three'", "Four", "'five'", "six", "'seven'",
                             "Eight", "'nine'", "ten", "'eleven'", "Twelve", "'thirteen'"})
      Rule += std::string(" ") + Word;
    return Rule + " .\r\n";
  }();
  // On an 80-column screen the frame leaves 78 columns, so the name alone fills a row and its box
  // cannot fit.
  const std::string WideName =
      "a = 'x' " + std::string(78, 'w') + " 'y' .\r\n";
  // The table holds bare pointers into LongRule and WideName, which must live until the last Run()
  // in the loop.
  const TDrawCase Cases[] = {
      {"diagram_sequence", "a = 'x' b Ident .\r\nb = 'y' .\r\n"},
      {"diagram_alternatives", "a = 'x' | b | 'z' Ident .\r\n"},
      {"diagram_option", "a = 'x' [ b ] 'z' .\r\n"},
      {"diagram_repetition", "a = { 'x' b } .\r\n"},
      {"diagram_option_in_repetition", "a = { [ 'x' ] b } 'y' .\r\n"},
      {"diagram_alternatives_in_option", "a = [ 'x' | b Ident ] 'z' .\r\n"},
      {"diagram_option_closed_by_brace", "a = [ 'x' } 'y' .\r\n"},
      {"diagram_long_rule_wraps", LongRule.c_str()},
      {"diagram_name_wider_than_window", WideName.c_str()},
  };
  for (const TDrawCase& Case : Cases) {
    // Each case gets its own application and plays its script to the end before the next begins,
    // which also keeps the captured Case valid.
    MakeApp();
    OpenWithDiagram(Case.Grammar);
    Command(cmZoom);
    Check([&] {
      ASSERT_NE(Diagram(), nullptr) << Case.Name;
      // The first case takes the whole window with its frame; the others compare only the text
      // inside.
      const std::string Shown = std::string_view(Case.Name) == "diagram_sequence"
                                    ? ScreenSnapshot(*Screen, WindowArea())
                                    : DiagramText();
      EXPECT_EQ(CheckSnapshot("workbench", Case.Name, Shown), "") << Case.Grammar;
    });
    Run();
  }
}

TEST_F(SyntaxDiagramTest, FollowsTheCursorFromRuleToRuleAndKeepsStillWithinOne) {
  OpenWithDiagram(ExprGrammar);
  Check([&] {
    EXPECT_EQ(Diagram()->Title, "Syntax diagram [G]");
    EXPECT_EQ(ShownRule(), "expr") << "the cursor stands before the first rule";
  });
  EditAbove();
  CursorTo("Number");
  Check([&] {
    EXPECT_EQ(ShownRule(), "term") << DiagramText();
    // A box selected far down the rule scrolls the view; a move within the rule keeps it.
    for (int Box = 0; Box < 4; ++Box) {
      // The Tabs go straight to the view because the grammar window has the focus, and keys from
      // the script would land in its editor.
      TEvent Tab = MakeKeyEvent(kbTab);
      Diagram()->View->HandleEvent(Tab);
    }
    ASSERT_NE(Diagram()->View->Selected(), nullptr);
    EXPECT_EQ(Diagram()->View->Selected()->Text, "MINUS");
    EXPECT_GT(Diagram()->View->Delta.Y, 0) << "MINUS lies below the rows shown at first";
  });
  // One step fills this and a later one reads it; both hold a reference, which is good because
  // Run() ends before the test does.
  TPoint Scrolled;
  Check([&] { Scrolled = Diagram()->View->Delta; });
  CursorTo("Ident");
  Check([&] {
    // This asks the window, not the helper of the same name: the view is scrolled, so the top row
    // on the screen need not hold the rule's name.
    EXPECT_EQ(Diagram()->ShownRule(), "term");
    EXPECT_EQ(Diagram()->View->Delta, Scrolled) << "nothing was shown anew";
    ASSERT_NE(Diagram()->View->Selected(), nullptr);
    EXPECT_EQ(Diagram()->View->Selected()->Text, "MINUS") << "the selection stayed";
  });
  CursorTo("expr =");
  Check([&] { EXPECT_EQ(ShownRule(), "expr"); });
  Run();
}

TEST_F(SyntaxDiagramTest, EditingRedrawsAfterAPauseAndABrokenTextKeepsTheLastDiagram) {
  OpenWithDiagram("a = 'x' .\r\nb = 'y' .\r\n");
  EditAbove();
  CursorTo("'x'");
  // Steps over the three characters of 'x', from offset 4 to 7, so the typed text follows it as a
  // new element: a = 'x' Zed .
  Check([&] { Grammar->Editor->SetCurPtr(static_cast<uint16_t>(Grammar->Editor->CurPtr + 3), false); });
  Screen->PushText(" Zed");
  Screen->PushPause(150);
  Check([&] { EXPECT_EQ(DiagramText().find("Zed"), std::string::npos) << "not yet: typing goes on"; });
  // The two pauses together outlast the wait for a redraw, which the first alone did not.
  Screen->PushPause(500);
  Check([&] {
    EXPECT_NE(DiagramText().find("Zed"), std::string::npos) << DiagramText();
    EXPECT_EQ(InfoLine(), DiagramKeysText);
  });
  Screen->PushText(" )");
  Screen->PushPause(150);
  Screen->PushPause(500);
  Check([&] {
    EXPECT_NE(DiagramText().find("Zed"), std::string::npos) << "the last good diagram stays";
    // rfind with position 0 can match only at the start, so a result of 0 means that the line
    // begins with this text.
    EXPECT_EQ(InfoLine().rfind("Stops parsing at line 1, column ", 0), 0u) << InfoLine();
    EXPECT_TRUE(InfoLine().ends_with(": >)< is not a metasymbol")) << InfoLine();
    // InfoLine() reads the object's text, while this reads the screen, so the message must also
    // have been drawn.
    EXPECT_NE(DiagramText().find("Stops parsing at line 1"), std::string::npos) << "on screen";
  });
  // Two Backspaces take away the bracket and the blank before it.
  Screen->PushKey(kbBack);
  Screen->PushKey(kbBack);
  Screen->PushPause(150);
  Screen->PushPause(500);
  Check([&] {
    EXPECT_EQ(InfoLine(), DiagramKeysText) << "the text parses again";
    Grammar->Editor->Modified = false;
  });
  Run();
}

TEST_F(SyntaxDiagramTest, EnterFollowsARuleNameBackspaceReturnsAndATerminalMovesTheCursor) {
  OpenWithDiagram(ExprGrammar);
  // expr = term { '+' term }: the first box is the rule name term.
  Key(kbEnter);
  Check([&] { EXPECT_EQ(ShownRule(), "term") << DiagramText(); });
  Key(kbBack);
  Check([&] { EXPECT_EQ(ShownRule(), "expr"); });
  Key(kbTab);
  Key(kbEnter);                        // the terminal '+'
  Check([&] {
    EXPECT_EQ(ShownRule(), "expr");
    const std::string Text = Grammar->Editor->Text();
    EXPECT_EQ(Grammar->Editor->CurPtr, Text.find("'+' term")) << "the cursor is on the '+'";
    EXPECT_EQ(DeskTop->Current, Diagram()) << "the diagram keeps the focus";
  });
  // A double click on the second box term, after the '+', follows it as Enter does.
  Check([&] {
    for (int Box = 0; Box < 2; ++Box) {
      TEvent Tab = MakeKeyEvent(kbTab);
      Diagram()->View->HandleEvent(Tab);
    }
    const TDiagramBox* Second = Diagram()->View->Selected();
    ASSERT_NE(Second, nullptr);
    ASSERT_EQ(Second->Text, "term");
    // Box coordinates count from the start of the diagram, so the scroll offset is taken off
    // before they become screen coordinates; 2 and 1 move the point inside the border. A box at
    // 10, 4 with Delta 0, 3 is clicked at 12, 2 in the view.
    const TPoint Inside = Diagram()->View->MakeGlobal(
        {Second->X + 2 - Diagram()->View->Delta.X, Second->Y + 1 - Diagram()->View->Delta.Y});
    Screen->PushMouse(evMouseDown, Inside, mbLeftButton, true);
    Screen->PushMouse(evMouseUp, Inside, mbLeftButton, false);
    // Queued from within a running step, this check comes after the two mouse events; a plain
    // check here would look before the click had been handled.
    Check([&] { EXPECT_EQ(ShownRule(), "term") << DiagramText(); });
  });
  Run();
}

TEST_F(SyntaxDiagramTest, AShowsEveryRuleInTheGrammarsOrder) {
  OpenWithDiagram(ExprGrammar);
  Command(cmZoom);
  Screen->PushText("a");
  Check([&] {
    EXPECT_TRUE(Diagram()->ShowsAllRules());
    const std::string Text = DiagramText();
    // The blanks around the names keep a longer word that contains one of them from matching.
    const size_t Expr = Text.find(" expr "), Term = Text.find(" term ");
    EXPECT_NE(Expr, std::string::npos) << Text;
    EXPECT_LT(Expr, Term) << Text;
    EXPECT_EQ(Diagram()->View->RuleCount(), 2u);
  });
  // The same key switches back to the single rule.
  Screen->PushText("a");
  Check([&] { EXPECT_EQ(Diagram()->View->RuleCount(), 1u); });
  Run();
}

// A name defined twice: the cursor in either definition shows that one, in both views, and a
// rule name in a box leads to the first.
TEST_F(SyntaxDiagramTest, EachDefinitionOfANameDefinedTwiceShowsItself) {
  OpenWithDiagram("a = 'x' b .\r\nb = 'y' a .\r\na = 'z' .\r\n");
  EditAbove();
  CursorTo("'z'");
  Check([&] {
    EXPECT_NE(DiagramText().find(" z "), std::string::npos) << DiagramText();
    EXPECT_EQ(DiagramText().find(" x "), std::string::npos) << DiagramText();
  });
  CursorTo("'x'");
  Check([&] { EXPECT_NE(DiagramText().find(" x "), std::string::npos) << DiagramText(); });
  CursorTo("'y'");
  // The diagram needs the focus here, or the Tab and Enter below would go to the grammar's editor.
  Check([&] { Diagram()->Select(); });
  Key(kbTab);                          // b = 'y' a: the rule name a
  Key(kbEnter);
  Check([&] {
    EXPECT_NE(DiagramText().find(" x "), std::string::npos) << DiagramText();
    // Six rows leave four inside the frame, too few for all three rules at once, so the view has
    // to scroll to reach the last one.
    Diagram()->ChangeBounds(TRect(0, 0, DeskTop->Size.X, 6));
  });
  Screen->PushText("a");               // every rule, one under another
  CursorTo("'z'");
  Check([&] {
    // Rules count from 0 in the order of the text: the first a is 0, b is 1 and the second a is 2.
    EXPECT_EQ(Diagram()->View->TopRule(), 2u) << "the second a, not the first\n" << DiagramText();
  });
  Run();
}

TEST_F(SyntaxDiagramTest, ItFollowsTheGrammarWindowInFrontAndShowsNoneOfAnother) {
  OpenWithDiagram(ExprGrammar);
  WriteFile("BROKEN.GRM", "broken = 'x' ) .\r\n");
  TGrammarEditWindow* Broken = nullptr;
  Check([&] { Broken = OpenGrammar("BROKEN.GRM"); });
  Screen->PushPause(150);
  Check([&] {
    EXPECT_EQ(Diagram()->Title, "Syntax diagram [BROKEN]");
    EXPECT_EQ(InfoLine().rfind("Stops parsing at line 1", 0), 0u) << InfoLine();
    // The new grammar has never parsed, so there is no good diagram of its own to keep, and the
    // one of G must not stand in for it.
    EXPECT_EQ(DiagramText().find("expr"), std::string::npos) << "no diagram of the other grammar";
    Grammar->Select();
  });
  Screen->PushPause(150);
  Check([&] {
    EXPECT_EQ(Diagram()->Title, "Syntax diagram [G]");
    EXPECT_EQ(InfoLine(), DiagramKeysText);
  });
  Run();
}

// Through screens smaller than their least size and back, the diagram window and the
// grammar window are placed from the bounds they were given: whole and where they were,
// and in the same proportions on a larger screen; a window moved since keeps its new place.
TEST_F(SyntaxDiagramTest, TheWindowsComeBackWholeAfterTheScreenShrinks) {
  OpenWithDiagram(ExprGrammar);
  TRect DiagramBounds, GrammarBounds;
  Check([&] {
    DiagramBounds = Diagram()->GetBounds();
    GrammarBounds = Grammar->GetBounds();
    EXPECT_EQ(DiagramBounds, TRect(0, 11, 80, 23));
  });
  struct TStep {
    int Width, Height;
    TRect Diagram, Grammar;            // on the desktop
  };
  const TStep Steps[] = {
      {20, 5, TRect(0, 0, 20, 6), TRect(0, 0, 24, 6)},     // least sizes, from the top
      {80, 25, TRect(0, 11, 80, 23), TRect(0, 0, 80, 11)},  // as they were
      {16, 4, TRect(0, 0, 16, 6), TRect(0, 0, 24, 6)},
      {120, 40, TRect(0, 18, 120, 38), TRect(0, 0, 120, 18)},
      {80, 25, TRect(0, 11, 80, 23), TRect(0, 0, 80, 11)},
  };
  for (const TStep& Step : Steps) {
    Screen->PushResize(Step.Width, Step.Height);
    Check([&] {
      EXPECT_EQ(Diagram()->GetBounds(), Step.Diagram) << Step.Width << " by " << Step.Height;
      EXPECT_EQ(Grammar->GetBounds(), Step.Grammar) << Step.Width << " by " << Step.Height;
    });
  }
  Check([&] {
    TRect Moved(10, 5, 70, 20);
    Diagram()->Locate(Moved);
  });
  Screen->PushResize(20, 5);
  Screen->PushResize(80, 25);
  Check([&] {
    EXPECT_EQ(Diagram()->GetBounds(), TRect(10, 5, 70, 20));
    const TRect Inside = Diagram()->View->GetBounds();
    EXPECT_EQ(Inside, TRect(1, 1, 59, 13)) << "the diagrams above the last line, inside the frame";
    EXPECT_EQ(Diagram()->InfoLine->GetBounds(), TRect(1, 13, 59, 14));
  });
  Run();
}

TEST_F(SyntaxDiagramTest, TheOpenWindowComesForwardAndClosingTheGrammarLeavesAMessage) {
  OpenWithDiagram(ExprGrammar);
  Check([&] {
    // A rectangle's lower edge lies just outside it, so equal values mean that the windows meet
    // without a gap or an overlap.
    EXPECT_EQ(Grammar->GetBounds().B.Y, Diagram()->GetBounds().A.Y)
        << "the grammar window gave the lower half of the desktop to the diagram";
    Grammar->Select();
    EXPECT_NE(DiagramText().find("expr"), std::string::npos) << "both stay in view";
  });
  Command(cmSyntaxDiagram);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, Diagram()) << "no second window: the open one comes forward";
    // The grammar window must be in front again, since cmClose is meant for it and not for the
    // diagram.
    Grammar->Select();
  });
  Command(cmClose);
  Screen->PushPause(150);
  Check([&] {
    EXPECT_EQ(InfoLine(), NoGrammarText);
    EXPECT_EQ(Diagram()->Title, "Syntax diagram");
    EXPECT_EQ(ShownRule(), "expr") << "the last diagram stays";
  });
  Run();
}

}  // namespace
