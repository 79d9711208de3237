// The Messages window on the memory screen: its lines and details pane, Enter, Space and
// a double click handing the line to the caller's action, the help page of the focused
// line, the split of the interior, and ShowMessages refreshing the one open window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "inspectors/inspector_commands.h"
#include "inspectors/messages_window.h"
#include "indexed_screen.h"
#include "tests/support/screen_dump.h"
#include "tests/support/snapshot.h"
#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/platform/memory_backend.h"
#include "vision/views/help_contexts.h"
#include "vision/views/keys.h"

namespace {

// Scripts keys, mouse events, pauses and checks on the memory screen and then plays them: the
// pushes queue the steps, and Run works through them in that order. Each fixture test first queues
// a check that opens the window with ShowMessages, and later checks read its List and Details
// through Current. Whatever a check captures by reference must therefore live until Run returns.
// Lines handed to the action are copied into Chosen, so they can be examined after the window has
// been refilled.
constexpr uint16_t WindowPage = 2060;  // the page the caller gives the window

// The defaults give a line with no details and no help page of its own; a Help of 0 makes the
// window's page answer instead.
TMessageEntry Entry(std::string File, TSeverity Severity, TSourcePos Where, std::string Message,
                    std::vector<std::string> Details = {}, uint16_t Help = 0) {
  TMessageEntry E;
  E.File = std::move(File);
  E.Diagnostic.Severity = Severity;
  E.Diagnostic.Where = Where;
  E.Diagnostic.Message = std::move(Message);
  E.Diagnostic.Details = std::move(Details);
  E.Diagnostic.HelpContext = Help;
  return E;
}

// Severity and place are left unset because a plain line shows its text alone, without those
// columns.
TMessageEntry Plain(std::string Text) {
  TMessageEntry E;
  E.Plain = true;
  E.Diagnostic.Message = std::move(Text);
  return E;
}

// Passed as the subject, so lines of this file show a bare position while lines of another file
// also show its name.
const std::string Grammar = "/work/g/CALC.GRM";

class MessagesWindowTest : public TIndexedScreenTest {
protected:

  // Two findings in the grammar, one line of another file and a summary; Enter records.
  TMessageSet Findings() {
    // The tests rely on the order: 0 has details and page 3010, 1 has a message too long for the
    // list and page 3015, 2 has neither details nor page, and 3 is plain.
    TMessageSet Set;
    Set.Subject = Grammar;
    Set.HelpCtx = WindowPage;
    Set.Entries = {
        Entry(Grammar, TSeverity::Error, {3, 9}, "rule `fator` is used but never defined",
              {"the generator stops with \"SubRule fator not found\"", "did you mean `factor`?"}, 3010),
        Entry(Grammar, TSeverity::Warning, {5, 1},
              "rule `expr` calls itself before reading a symbol, so its parser recurses for ever "
              "without reading the input",
              {}, 3015),
        Entry("/work/g/CALC.PAS", TSeverity::Note, {120, 14}, "generated here"),
        Plain("CALC.GRM: 1 error, 1 warning"),
    };
    // Copies the entry, since the window may be refilled before a check looks at it.
    Set.GoTo = [this](const TMessageEntry& E) { Chosen.push_back(E); };
    return Set;
  }
  // Null when another kind of window is in front, so the checks that dereference it need the
  // Messages window to be current.
  TMessagesWindow* Current() { return dynamic_cast<TMessagesWindow*>(DeskTop->Current); }

  std::vector<TMessageEntry> Chosen;
};

// The severity is padded to 8 columns and the place to 7 plus a blank: "3:9" takes 5 blanks after
// it, while "1234:567" is already 8 wide and pushes the message one column right. Position {0, 0}
// leaves the place blank, and an empty file name counts as the subject's own.
TEST(MessageLineTest, SeverityPlaceAndTheFileOfOtherFiles) {
  struct Case {
    TMessageEntry Entry;
    const char* Line;
  } Cases[] = {
      {Entry(Grammar, TSeverity::Error, {3, 9}, "m"), "error   3:9     m"},
      {Entry(Grammar, TSeverity::Warning, {12, 40}, "m"), "warning 12:40   m"},
      {Entry(Grammar, TSeverity::Note, {1234, 567}, "m"), "note    1234:567 m"},
      {Entry(Grammar, TSeverity::Note, {0, 0}, "no place"), "note            no place"},
      {Entry("/x/CALC.PAS", TSeverity::Error, {7, 2}, "m"), "error   CALC.PAS 7:2 m"},
      {Entry("", TSeverity::Error, {7, 2}, "m"), "error   7:2     m"},
      {Plain("CALC.GRM: no problems"), "CALC.GRM: no problems"},
  };
  for (const Case& C : Cases) EXPECT_EQ(MessageLine(C.Entry, Grammar), C.Line) << C.Line;
}

TEST_F(MessagesWindowTest, LinesAndTheFocusedLinesDetailsAtTheFootOfTheDesktop) {
  Screen->PushCheck([&] {
    TMessagesWindow* Window = ShowMessages(Findings());
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(Window->Title, "Messages");
    EXPECT_EQ(Window->GetBounds(), TRect(0, 11, 80, 23)) << "the bottom twelve rows of the desktop";
  });
  Screen->PushPause(1);                // the screen is drawn
  Screen->PushCheck([&] {
    // Desktop row 11 is screen row 12 because the menu bar takes the top row, hence 12 to 24 here
    // against 11 to 23 above.
    EXPECT_EQ(CheckSnapshot("inspectors", "messages_first_line", ScreenSnapshot(*Screen, TRect(0, 12, 80, 24))), "");
  });
  Screen->PushKey(kbDown);
  Screen->PushCheck([&] {
    EXPECT_EQ(CheckSnapshot("inspectors", "messages_long_line", ScreenSnapshot(*Screen, TRect(0, 12, 80, 24))), "");
  });
  Run();
}

TEST_F(MessagesWindowTest, DetailsFollowTheFocusAndShowACutMessageWhole) {
  Screen->PushCheck([&] { ShowMessages(Findings()); });
  Screen->PushCheck([&] {
    EXPECT_EQ(Current()->Details->Rows(),
              (std::vector<std::string>{"the generator stops with \"SubRule fator not found\"",
                                        "did you mean `factor`?"}));
  });
  Screen->PushKey(kbDown);
  Screen->PushCheck([&] {
    std::vector<std::string> Rows = Current()->Details->Rows();
    ASSERT_EQ(Rows.size(), 2u) << "the message cut in the list, wrapped to 76 columns";
    // The message has 107 characters. Its first 76 end with "for", so a break there leaves 30 for
    // the second row, and the blank lost at the break is put back to compare the whole.
    EXPECT_EQ(Rows[0] + " " + Rows[1], Current()->List->FocusedEntry()->Diagnostic.Message);
    EXPECT_LE(Rows[0].size(), 76u);
  });
  Screen->PushKey(kbDown);
  // The note has no details and its message fits the list, so nothing is left to show.
  Screen->PushCheck([&] { EXPECT_TRUE(Current()->Details->Rows().empty()); });
  Run();
}

TEST_F(MessagesWindowTest, DetailsThatDoNotFitSayHowManyMoreAndZoomShowsThem) {
  auto Shown = [&](const std::string& Text) {
    for (int Y = 0; Y < 25; ++Y)
      if (Screen->RowText(Y).find(Text) != std::string::npos) return true;
    return false;
  };
  Screen->PushCheck([&] {
    TMessageSet Set = Findings();
    // At twelve rows the pane has five, one of them the rule. Six details do not fit in the
    // remaining four, so three are shown and the last row counts the other 6 - 3 = 3.
    Set.Entries[0].Diagnostic.Details = {"one", "two", "three", "four", "five", "six"};
    ShowMessages(std::move(Set));
  });
  Screen->PushPause(1);
  Screen->PushCheck([&] {
    EXPECT_TRUE(Shown("three"));
    EXPECT_FALSE(Shown("four")) << "four rows: three details and the count";
    EXPECT_TRUE(Shown("... 3 more lines: F5 zooms the window"));
  });
  Screen->PushKey(kbF5);
  Screen->PushCheck([&] {
    // The rule and six details need seven rows; the zoomed pane has more than that.
    EXPECT_TRUE(Current()->Details->Size.Y > 7);
    EXPECT_TRUE(Shown("six"));
    EXPECT_FALSE(Shown("more lines"));
  });
  Run();
}

TEST_F(MessagesWindowTest, EnterSpaceAndADoubleClickHandTheLineToTheAction) {
  Screen->PushCheck([&] { ShowMessages(Findings()); });
  Screen->PushKey(kbEnter);
  Screen->PushKey(kbDown);
  Screen->PushKey(kbDown);
  Screen->PushText(" ");
  // The window's frame is on screen row 12 and the list starts on row 13, so row 16 is list row 3.
  Screen->PushMouse(evMouseDown, {10, 16}, mbLeftButton, true);  // list row 3: the summary
  Screen->PushCheck([&] {
    ASSERT_EQ(Chosen.size(), 3u);
    EXPECT_EQ(Chosen[0].Diagnostic.Where, (TSourcePos{3, 9}));
    EXPECT_EQ(Chosen[0].File, Grammar);
    EXPECT_EQ(Chosen[1].File, "/work/g/CALC.PAS");
    EXPECT_TRUE(Chosen[2].Plain);
    EXPECT_EQ(Current()->List->Focused, 3) << "the click focused the row it chose";
  });
  Run();
}

TEST_F(MessagesWindowTest, AnActionThatRefillsTheWindowIsSafe) {
  Screen->PushCheck([&] {
    TMessageSet Set = Findings();
    // E and the captured this are both used after ShowMessages has replaced the lines and the
    // action. The test thus needs the window to keep the chosen entry and the running action alive
    // through the call.
    Set.GoTo = [this](const TMessageEntry& E) {
      TMessageSet Again = Findings();
      Again.Entries.resize(1);
      ShowMessages(std::move(Again));
      Chosen.push_back(E);
    };
    ShowMessages(std::move(Set));
  });
  Screen->PushKey(kbDown);
  Screen->PushKey(kbEnter);
  Screen->PushCheck([&] {
    ASSERT_EQ(Chosen.size(), 1u);
    EXPECT_EQ(Chosen[0].Diagnostic.Where, (TSourcePos{5, 1})) << "the line as it was chosen";
    EXPECT_EQ(Current()->List->Range, 1);
  });
  Run();
}

TEST_F(MessagesWindowTest, TheHelpPageIsTheFocusedLinesElseTheWindows) {
  Screen->PushCheck([&] { ShowMessages(Findings()); });
  Screen->PushCheck([&] { EXPECT_EQ(App->GetHelpCtx(), 3010); });
  Screen->PushKey(kbDown);
  Screen->PushCheck([&] { EXPECT_EQ(App->GetHelpCtx(), 3015); });
  Screen->PushKey(kbDown);
  Screen->PushCheck([&] { EXPECT_EQ(App->GetHelpCtx(), WindowPage) << "a line without a page"; });
  Screen->PushCheck([&] {
    // Dragging takes precedence over the pages of line and window, so it is switched off again
    // before the next check.
    Current()->SetState(sfDragging, true);
    EXPECT_EQ(App->GetHelpCtx(), hcDragging) << "while the window is dragged";
    Current()->SetState(sfDragging, false);
  });
  Screen->PushCheck([&] {
    TMessageSet Empty;
    Empty.HelpCtx = WindowPage;
    ShowMessages(std::move(Empty));
    EXPECT_EQ(App->GetHelpCtx(), WindowPage) << "no line at all";
  });
  Run();
}

TEST_F(MessagesWindowTest, ShowingAgainRefreshesTheOneWindowAndBringsItForward) {
  TMessagesWindow* First = nullptr;
  Screen->PushCheck([&] { First = ShowMessages(Findings()); });
  // Moves the focus off the first line, so that finding it at 0 later proves that the refresh
  // reset it.
  Screen->PushKey(kbEnd);
  Screen->PushCheck([&] {
    // Covers the whole desktop and becomes current, so the next ShowMessages has something to come
    // in front of.
    auto* Other = new TWindow(TRect(0, 0, 80, 23), "Other", wnNoNumber);
    App->InsertWindow(Other);
    EXPECT_EQ(DeskTop->Current, Other);
    TMessageSet Set = Findings();
    Set.Entries.erase(Set.Entries.begin());
    EXPECT_EQ(ShowMessages(std::move(Set)), First);
    // The window answers this broadcast with itself, which is how an open one can be found from
    // the desktop.
    EXPECT_EQ(Message(DeskTop, evBroadcast, cmFindMessages, nullptr), First);
    EXPECT_EQ(DeskTop->Current, First) << "in front again";
    EXPECT_EQ(First->List->Range, 3);
    EXPECT_EQ(First->List->Focused, 0) << "the first line focused";
  });
  Screen->PushCheck([&] {
    int Windows = 0;
    DeskTop->ForEach([&](TView* V) { Windows += dynamic_cast<TMessagesWindow*>(V) != nullptr; });
    EXPECT_EQ(Windows, 1);
  });
  Run();
}

TEST_F(MessagesWindowTest, TheListAndTheDetailsShareTheInteriorAsTheWindowChanges) {
  // The frame takes two rows, and the details get half of the rest, rounded down, but at least
  // four: 12 gives 10 / 2 = 5, 23 gives 21 / 2 = 10, and 8 gives 6 / 2 = 3, raised to 4. The list
  // takes what remains.
  struct Case {
    int Height;
    int ListRows;
    int DetailRows;                    // the rule included
  } Cases[] = {{12, 5, 5}, {8, 2, 4}, {23, 11, 10}};
  Screen->PushCheck([&] {
    TMessagesWindow* Window = ShowMessages(Findings());
    for (const Case& C : Cases) {
      TRect Bounds(0, 0, 80, C.Height);
      Window->Locate(Bounds);
      EXPECT_EQ(Window->List->Size.Y, C.ListRows) << C.Height;
      EXPECT_EQ(Window->Details->Size.Y, C.DetailRows) << C.Height;
      // Row 0 is the frame, so the details start one row below the list's height.
      EXPECT_EQ(Window->Details->Origin.Y, 1 + C.ListRows) << C.Height;
      EXPECT_EQ(Window->List->Size.X, 78) << C.Height;
    }
    TRect TooSmall(0, 0, 80, 5);
    Window->Locate(TooSmall);
    EXPECT_EQ(Window->Size.Y, 8) << "never smaller than a line and three rows of details";
  });
  Run();
}

TEST_F(MessagesWindowTest, AResizedScreenKeepsTheWindowAtTheDesktopsFoot) {
  // The cases form a sequence, each resize starting from the bounds the one before it left. At 15
  // rows the desktop has 13 and the twelve-row window starts at 1; 9 rows squeeze it to 7, so the
  // last case returns with 8 rows, not twelve.
  struct Case {
    int Width, Height;
    TRect Bounds;                      // on the desktop: the screen less menu bar and status line
  } Cases[] = {{60, 15, TRect(0, 1, 60, 13)}, {100, 35, TRect(0, 21, 100, 33)}, {80, 9, TRect(0, 0, 80, 7)},
               {80, 25, TRect(0, 15, 80, 23)}};  // from 7 rows to its least height
  Screen->PushCheck([&] { ShowMessages(Findings()); });
  for (const Case& C : Cases) {
    Screen->PushResize(C.Width, C.Height);
    // C refers to an element of Cases, which outlives the loop, so the check still reads its own
    // case when Run reaches it.
    Screen->PushCheck([&] { EXPECT_EQ(Current()->GetBounds(), C.Bounds) << C.Width << " by " << C.Height; });
  }
  Run();
}

}  // namespace
