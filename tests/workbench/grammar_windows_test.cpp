// The windows that belong to a grammar (Messages, First/Follow, Try, Syntax diagram): they
// follow the grammar window through Save as and through edits, its commands work from each
// of them, they open beside it and stay in sight, and its analyses run off the user
// interface's thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "inspectors/background_run.h"
#include "inspectors/first_follow_window.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/messages_window.h"
#include "inspectors/syntax_diagram_window.h"
#include "inspectors/tile_beside.h"
#include "inspectors/try_input_editor.h"
#include "inspectors/try_status_views.h"
#include "inspectors/try_window.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/static_text.h"
#include "vision/editors/file_editor.h"
#include "vision/views/keys.h"
#include "workbench/check_command.h"
#include "workbench/commands.h"
#include "workbench/first_follow_command.h"
#include "workbench/grammar_edit_window.h"
#include "workbench_fixture.h"

namespace {

// A rule used but never defined (3:15) and a rule defined twice (4:1).
constexpr const char* TwoFaults =
    "phrase = 'LIRE' nom autre .\r\n"
    "nom = 'A' | 'B' .\r\n"
    "autre = 'C' | nombre .\r\n"
    "nom = 'D' .\r\n";

TView* Diagram() { return Message(DeskTop, evBroadcast, cmFindSyntaxDiagram, nullptr); }

TTryWindow* TryOf(TGrammarEditWindow* Grammar) {
  return static_cast<TTryWindow*>(
      Message(DeskTop, evBroadcast, cmFindTryWindow, static_cast<TGrammarSource*>(Grammar)));
}

// The index of the first line of the First/Follow window that begins with Text.
int LineStarting(TFirstFollowWindow* Window, const std::string& Text) {
  for (size_t I = 0; I < Window->List->Lines.size(); ++I)
    if (Window->List->Lines[I].Text.rfind(Text, 0) == 0) return static_cast<int>(I);
  return -1;
}

// The message whose place was Where when checked.
int MessageAt(TMessagesWindow* Window, TSourcePos Where) {
  const auto& Entries = Window->List->Set.Entries;
  for (size_t I = 0; I < Entries.size(); ++I)
    if (!Entries[I].Plain && Entries[I].Diagnostic.Where == Where) return static_cast<int>(I);
  return -1;
}

std::string ReadExample(const std::string& Name) {
  std::ifstream In(std::string(VELDOR_SOURCE_DIR) + "/examples/" + Name, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

TEST_F(WorkbenchTest, SaveAsOfAnUntitledGrammarTakesItsMessagesAndFirstFollowAlong) {
  TGrammarEditWindow* Grammar = nullptr;
  Command(cmNew);
  Screen->PushText("s = A t .\r");
  Screen->PushText("t = u | B .\r");
  Check([&] { Grammar = Current(); });
  Command(cmCheckGrammar);
  Command(cmFirstFollow);
  Check([&] {
    ASSERT_NE(FirstFollow(), nullptr);
    EXPECT_EQ(FirstFollow()->Title, "First/Follow [Untitled]");
    Grammar->Select();
  });
  Command(cmSaveAs);
  Screen->PushText("T1.GRM");
  Key(kbEnter);
  Check([&] {
    ASSERT_EQ(Grammar->GrammarTitle(), (Dir / "T1.GRM").string());
    EXPECT_EQ(FirstFollow()->Title, "First/Follow [T1]");
    EXPECT_EQ(Messages()->List->Set.Subject, Grammar->GrammarTitle());
    EXPECT_EQ(Messages()->List->Set.Entries.back().Diagnostic.Message, "1 error in T1.GRM");
    Messages()->Select();
    Grammar->Editor->SetCurPtr(0, false);
  });
  Key(kbEnter);                        // u, undefined, at 2:5
  Check([&] {
    EXPECT_FALSE(Shows("no longer open")) << ScreenText();
    EXPECT_EQ(DeskTop->Current, Grammar);
    EXPECT_EQ(CursorOf(Grammar), (TSourcePos{2, 5}));
    Grammar->Editor->Modified = false;
    FirstFollow()->Select();
    FirstFollow()->List->FocusItemNum(LineStarting(FirstFollow(), "t  2:1"));
  });
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, Grammar) << "Enter in First/Follow goes to the saved grammar";
    EXPECT_EQ(CursorOf(Grammar), (TSourcePos{2, 1}));
  });
  Run();
}

// Check, First/Follow and Try input from each window that belongs to the grammar, with
// another grammar window open in front of it.
TEST_F(WorkbenchTest, TheGrammarsCommandsWorkFromEachWindowThatBelongsToIt) {
  WriteFile("T.GRM", TwoFaults);
  WriteFile("OTHER.GRM", "x = 'X' .\r\n");
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("T.GRM"); });
  Command(cmCheckGrammar);
  Command(cmFirstFollow);
  Check([&] { Grammar->Select(); });
  Command(cmTryInput);
  Command(cmSyntaxDiagram);
  Check([&] { OpenGrammar("OTHER.GRM")->Select(); });
  struct Case {
    const char* From;
    std::function<TView*()> Window;
  };
  const Case Cases[] = {{"Messages", Messages}, {"First/Follow", FirstFollow}, {"Try", [&] { return TryOf(Grammar); }}};
  for (const Case& C : Cases) {
    for (uint16_t Asked : {cmCheckGrammar, cmFirstFollow, cmTryInput}) {
      Check([&C] {
        ASSERT_NE(C.Window(), nullptr) << C.From;
        C.Window()->Select();
      });
      Command(Asked);
      Check([&C, Asked, this] {
        EXPECT_FALSE(Shows("has to be active")) << C.From << " " << Asked << "\n" << ScreenText();
        EXPECT_EQ(Messages()->List->Set.Subject, (Dir / "T.GRM").string()) << C.From;
        EXPECT_EQ(FirstFollow()->Title, "First/Follow [T]") << C.From;
      });
      Key(kbEsc);                      // a box left up by a refusal goes
    }
  }
  Check([&] {
    ASSERT_NE(Diagram(), nullptr);
    Diagram()->Select();
    Grammar->Select();                 // the diagram follows the front grammar: T.GRM
    Diagram()->Select();
  });
  Command(cmCheckGrammar);
  Check([&] {
    EXPECT_FALSE(Shows("has to be active")) << ScreenText();
    EXPECT_EQ(Messages()->List->Set.Subject, (Dir / "T.GRM").string());
  });
  Run();
}

TEST_F(WorkbenchTest, MessagesAndFirstFollowPlacesMoveWithTheTextAboveThem) {
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("T.GRM"); });
  Command(cmCheckGrammar);
  Command(cmFirstFollow);
  Check([&] {
    Grammar->Editor->SetCurPtr(0, false);
    Grammar->Editor->InsertText("@ two lines @\r\n@ put in above @\r\n", false);
    // And one inside line 3, before the undefined name: its column moves too little to
    // matter here, the line moves with the two above.
    Messages()->Select();
    Messages()->List->FocusItemNum(MessageAt(Messages(), {3, 15}));
  });
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, Grammar);
    EXPECT_EQ(CursorOf(Grammar), (TSourcePos{5, 15})) << "nombre, two lines down";
    EXPECT_EQ(Messages()->List->LineOf(Messages()->List->Set.Entries[static_cast<size_t>(MessageAt(Messages(), {5, 15}))])
                  .find("5:15"),
              8u)
        << "the list shows the moved place";
    const auto& Note = Messages()->List->Set.Entries[static_cast<size_t>(MessageAt(Messages(), {4, 1}))];
    EXPECT_EQ(Note.Diagnostic.Message, "the definition of `nom` that is used; another one is at 6:1")
        << "the other place it names moves too";
    FirstFollow()->Select();
    FirstFollow()->List->FocusItemNum(LineStarting(FirstFollow(), "autre  3:1"));
  });
  Key(kbEnter);                        // before the sets are computed again
  Check([&] {
    EXPECT_EQ(CursorOf(Grammar), (TSourcePos{5, 1})) << "autre, two lines down";
    EXPECT_NE(LineStarting(FirstFollow(), "autre  5:1"), -1) << "and its line says so already";
  });
  Screen->PushPause(1000);             // a pause: the sets of the new text
  Check([&] {
    EXPECT_NE(LineStarting(FirstFollow(), "autre  5:1"), -1) << "the lines of the text as it is now";
    Grammar->Editor->SetCurPtr(Grammar->Editor->BufLen(), false);
    Grammar->Editor->InsertText("broken = ( .\r\n", false);
  });
  Screen->PushPause(200);              // the change seen
  Screen->PushPause(1000);             // and the pause after it
  Check([&] {
    EXPECT_NE(LineStarting(FirstFollow(), "autre  5:1"), -1) << "the last good sets stay";
    EXPECT_EQ(FirstFollow()->InfoLine->Text.rfind("Stops parsing at line 7, column ", 0), 0u)
        << FirstFollow()->InfoLine->Text;
    Grammar->Editor->Modified = false;
  });
  Run();
}

TEST_F(WorkbenchTest, FirstFollowLinesAreWrappedAgainToTheWindowsWidth) {
  std::string Text = "s = { t } .\r\nt =";
  for (int I = 0; I < 30; ++I) Text += (I == 0 ? " 'K" : " | 'K") + std::to_string(I) + "'";
  WriteFile("WIDE.GRM", Text + " .\r\n");
  Check([&] { OpenGrammar("WIDE.GRM"); });
  Command(cmFirstFollow);
  for (int Width : {76, 56, 64}) {
    Check([Width] {
      TRect Bounds(0, 0, Width, 20);
      FirstFollow()->Locate(Bounds);
      size_t Longest = 0;              // of the set lines, which are wrapped (headings are not)
      for (const TFirstFollowLine& Line : FirstFollow()->List->Lines)
        if (Line.Text.rfind("    ", 0) == 0) Longest = std::max(Longest, Line.Text.size());
      EXPECT_LE(Longest, static_cast<size_t>(FirstFollow()->LineWidth())) << Width;
      EXPECT_GT(Longest, static_cast<size_t>(FirstFollow()->LineWidth() - 12)) << Width;
    });
  }
  Run();
}

// After the scene that hid it: a grammar, the diagram below it, another grammar opened
// over the diagram, and Check with nothing to report.
TEST_F(WorkbenchTest, CheckLeavesItsMessagesInSightWhateverWindowsAreOpen) {
  WriteFile("T.GRM", TwoFaults);
  WriteFile("EXPR.GRM", ReadExample("EXPR.GRM"));
  Check([&] { OpenGrammar("T.GRM"); });
  Command(cmSyntaxDiagram);
  Check([&] { OpenGrammar("EXPR.GRM"); });
  Command(cmCheckGrammar);
  Screen->PushPause(1);
  Check([&] {
    ASSERT_NE(Messages(), nullptr);
    EXPECT_TRUE(Shows("No problems found in EXPR.GRM")) << ScreenText();
    EXPECT_FALSE(WindowsOverlap(DeskTop->Current, Messages())) << "the grammar in front ends above them\n" << ScreenText();
  });
  Run();
}

// Try and First/Follow open beside their grammar: one above the other up to 159 columns,
// side by side from 160, where each half keeps 80; F4 in Try brings the grammar forward without covering Try.
TEST_F(WorkbenchTest, TryAndFirstFollowOpenBesideTheirGrammarAndF4KeepsTryInSight) {
  struct Case {
    int Width, Height;
    bool SideBySide;
  } Cases[] = {{80, 25, false}, {132, 43, false}, {160, 50, true}};
  for (const Case& C : Cases) {
    MakeApp(C.Width, C.Height);
    WriteFile("EXPR.GRM", ExprGrammar);
    TGrammarEditWindow* Grammar = nullptr;
    Check([&] { Grammar = OpenGrammar("EXPR.GRM"); });
    Command(cmTryInput);
    Check([&] {
      ASSERT_NE(TryOf(Grammar), nullptr);
      EXPECT_FALSE(WindowsOverlap(Grammar, TryOf(Grammar))) << C.Width;
      EXPECT_EQ(Grammar->GetBounds().B.X < TryOf(Grammar)->GetBounds().B.X, C.SideBySide) << C.Width;
      Grammar->Select();
    });
    Command(cmFirstFollow);
    Check([&] {
      ASSERT_NE(FirstFollow(), nullptr);
      EXPECT_FALSE(WindowsOverlap(Grammar, FirstFollow())) << C.Width;
      TryOf(Grammar)->Select();
    });
    Command(cmZoom);                   // Try over the whole desktop, the grammar under it
    Check([&] { TryOf(Grammar)->Input->InsertText("NUMBER +", false); });
    Key(kbF9);
    Key(kbF4);
    Check([&] {
      EXPECT_EQ(DeskTop->Current, Grammar) << C.Width;
      EXPECT_FALSE(WindowsOverlap(Grammar, TryOf(Grammar))) << "Try stays in sight " << C.Width;
      TryOf(Grammar)->InputChanged = false;
    });
    Run();
  }
}

TEST_F(WorkbenchTest, TheTryInputPaneShrinksAndGrowsWithTheWindow) {
  WriteFile("EXPR.GRM", ExprGrammar);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("EXPR.GRM"); });
  Command(cmTryInput);
  for (int Height : {23, 12, 20}) {
    Check([&, Height] {
      TTryWindow* Try = TryOf(Grammar);
      TRect Bounds(0, 0, 80, Height);
      Try->Locate(Bounds);
      const int Rows = std::clamp((Height - 2) / 4, 2, 8);
      EXPECT_EQ(Try->Input->Size.Y, Rows) << Height;
      EXPECT_EQ(Try->Outcome->Origin.Y, 1 + Rows) << "the outcome right below the input " << Height;
    });
  }
  Run();
}

// A check that takes longer than the user interface waits: "Checking", keys handled
// meanwhile, and the answer of the last check asked for, never a stale one.
TEST_F(WorkbenchTest, ASlowCheckRunsBesideTheKeysAndOnlyTheLastAnswerIsShown) {
  TBackgroundRun::QuickMs = 0;
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] {
    Grammar = OpenGrammar("T.GRM");
    Grammar->Editor->SetCurPtr(Grammar->Editor->BufLen(), false);
  });
  Command(cmCheckGrammar);
  Check([&] {
    ASSERT_NE(Messages(), nullptr);
    EXPECT_TRUE(CheckRun().Busy());
    EXPECT_EQ(Messages()->List->Set.Entries[0].Diagnostic.Message, "Checking T.GRM ...");
    EXPECT_EQ(DeskTop->Current, Grammar) << "the keys still go to the grammar";
  });
  Screen->PushText("nombre = 'N' .\r");  // typed while the check runs
  Check([&] {
    EXPECT_NE(Grammar->CurrentText().find("nombre = 'N' ."), std::string::npos) << "the keys were handled";
  });
  Command(cmCheckGrammar);             // on the text with nombre defined
  Check([&] {
    CheckRun().Finish();
    EXPECT_FALSE(CheckRun().Busy());
    EXPECT_EQ(MessageAt(Messages(), {3, 15}), -1) << "nombre is defined now: the first check's answer is gone";
    EXPECT_NE(MessageAt(Messages(), {4, 1}), -1) << "nom is still defined twice";
    EXPECT_EQ(DeskTop->Current, Grammar) << "a late answer leaves the keys with the grammar";
    EXPECT_FALSE(WindowsOverlap(Grammar, Messages())) << "with the messages in sight below it";
    Grammar->Editor->Modified = false;
  });
  Run();
}

// The analyses' answers come between events, as on a busy machine; T.GRM is open with the
// cursor at its end, where the tests type while an analysis runs.
class EditDuringAnalysisTest : public WorkbenchTest {
protected:
  void OpenAtEnd() {
    TBackgroundRun::QuickMs = 0;
    WriteFile("T.GRM", TwoFaults);
    Check([&] {
      Grammar = OpenGrammar("T.GRM");
      Grammar->Editor->SetCurPtr(Grammar->Editor->BufLen(), false);
    });
  }
  TGrammarEditWindow* Grammar = nullptr;
};

// An edit while a check goes stops it: no stale answer is shown, the Messages window keeps
// saying "Checking", and once the typing pauses the text in the window is checked again.
TEST_F(EditDuringAnalysisTest, AnEditDuringACheckStopsItAndTheEditedTextIsCheckedOnceTypingPauses) {
  OpenAtEnd();
  Command(cmCheckGrammar);
  Screen->PushText("nombre = 'N' .\r");  // typed while the check runs
  Screen->PushPause(150);              // a look at the text; the typing has not paused long
  Check([&] {
    EXPECT_FALSE(CheckRun().Busy()) << "the check of the older text is stopped";
    ASSERT_EQ(Messages()->List->Set.Entries.size(), 1u);
    EXPECT_EQ(Messages()->List->Set.Entries[0].Diagnostic.Message, "Checking T.GRM ...");
    EXPECT_EQ(DeskTop->Current, Grammar);
  });
  Screen->PushPause(600);              // the typing has paused
  Check([&] {
    CheckRun().Finish();
    EXPECT_EQ(Messages()->List->Set.Text, Grammar->CurrentText()) << "the findings are of the text as it is";
    EXPECT_EQ(MessageAt(Messages(), {3, 15}), -1) << "nombre is defined now";
    EXPECT_NE(MessageAt(Messages(), {4, 1}), -1) << "nom is still defined twice";
    EXPECT_EQ(DeskTop->Current, Grammar) << "the keys stay with the grammar";
    Grammar->Editor->Modified = false;
  });
  Run();
}

// Typing that goes on puts the check off until it pauses; a grammar closed meanwhile leaves
// the line that says so, not "Checking".
TEST_F(EditDuringAnalysisTest, TypingThatGoesOnPutsTheCheckOffAndAGrammarClosedMeanwhileSaysSo) {
  OpenAtEnd();
  Command(cmCheckGrammar);
  for (const char* Word : {"x", " = ", "'X'", " .\r"}) {
    Screen->PushText(Word);
    Screen->PushPause(300);            // shorter than the pause that checks again
    Check([&] {
      EXPECT_FALSE(CheckRun().Busy());
      EXPECT_EQ(Messages()->List->Set.Entries[0].Diagnostic.Message, "Checking T.GRM ...");
    });
  }
  Check([&] {
    Grammar->Editor->Modified = false;
    Grammar->Select();
  });
  Command(cmClose);
  Screen->PushPause(600);
  Check([&] {
    CheckRun().Finish();
    ASSERT_EQ(Messages()->List->Set.Entries.size(), 1u);
    EXPECT_EQ(Messages()->List->Set.Entries[0].Diagnostic.Message, "T.GRM is no longer open");
  });
  Run();
}

// The same for First/Follow: the window says it is computing until the sets of the edited
// text come, never showing those of the older one.
TEST_F(EditDuringAnalysisTest, AnEditWhileTheSetsAreComputedStopsThemAndTheEditedTextsSetsCome) {
  OpenAtEnd();
  Command(cmFirstFollow);
  Screen->PushText("nombre = 'N' .\r");
  Screen->PushPause(150);
  Check([&] {
    EXPECT_FALSE(FirstFollowRun().Busy());
    EXPECT_EQ(FirstFollow()->InfoLine->Text, "Computing the sets of T.GRM ...");
    EXPECT_TRUE(FirstFollow()->List->Lines.empty()) << "no sets of the older text";
  });
  Screen->PushPause(600);
  Check([&] {
    FirstFollowRun().Finish();
    EXPECT_EQ(FirstFollow()->InfoLine->Text, FirstFollowKeysText);
    EXPECT_NE(LineStarting(FirstFollow(), "nombre  5:1"), -1);
    EXPECT_EQ(DeskTop->Current, Grammar);
    Grammar->Editor->Modified = false;
  });
  Run();
}

// A run asked for while one goes, and Cancel, ask the one going to stop: a work that ends
// only once asked to ends (else Finish, or the wait below, would never return), and its
// answer is never shown.
TEST_F(WorkbenchTest, ARunReplacedOrCancelledIsAskedToStop) {
  TBackgroundRun::QuickMs = 0;
  Check([&] {
    for (const bool ByCancel : {false, true}) {
      TBackgroundRun Run;
      std::vector<std::string> Shown;
      auto Ended = std::make_shared<std::promise<void>>();
      Run.Start([&Shown, Ended](TStopToken Stop) {
        while (!Stop.Stopped()) std::this_thread::yield();
        Ended->set_value();
        return TRunAnswer([&Shown] { Shown.push_back("stale"); });
      });
      if (ByCancel) {
        Run.Cancel();
        EXPECT_FALSE(Run.Busy());
      } else {
        Run.Start([&Shown](TStopToken) { return TRunAnswer([&Shown] { Shown.push_back("fresh"); }); });
        Run.Finish();
        EXPECT_EQ(Shown, std::vector<std::string>{"fresh"});
      }
      Ended->get_future().wait();
      EXPECT_TRUE(ByCancel ? Shown.empty() : Shown.size() == 1) << ByCancel;
    }
  });
  Run();
}

TEST_F(WorkbenchTest, AGrammarClosedWhileItsCheckRunsLeavesNoCheckingLineBehind) {
  TBackgroundRun::QuickMs = 0;
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("T.GRM"); });
  Command(cmCheckGrammar);
  Check([&] {
    ASSERT_NE(Messages(), nullptr);
    Grammar->Select();
  });
  Command(cmClose);
  Check([&] {
    CheckRun().Finish();
    ASSERT_EQ(Messages()->List->Set.Entries.size(), 1u);
    EXPECT_EQ(Messages()->List->Set.Entries[0].Diagnostic.Message, "T.GRM is no longer open");
  });
  Run();
}

TEST_F(WorkbenchTest, FirstFollowSaysItIsComputingUntilTheSetsCome) {
  TBackgroundRun::QuickMs = 0;
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("T.GRM"); });
  Command(cmFirstFollow);
  Check([&] {
    ASSERT_NE(FirstFollow(), nullptr);
    EXPECT_EQ(FirstFollow()->Title, "First/Follow [T]");
    EXPECT_EQ(FirstFollow()->InfoLine->Text, "Computing the sets of T.GRM ...");
    EXPECT_EQ(DeskTop->Current, Grammar) << "the keys still go to the grammar";
    EXPECT_FALSE(WindowsOverlap(Grammar, FirstFollow()));
    FirstFollowRun().Finish();
    EXPECT_EQ(FirstFollow()->InfoLine->Text, FirstFollowKeysText);
    EXPECT_EQ(DeskTop->Current, Grammar) << "a late answer leaves the keys with the grammar";
    EXPECT_NE(LineStarting(FirstFollow(), "autre  3:1"), -1);
    Grammar->Select();
  });
  Command(cmClose);
  Screen->PushPause(200);              // a look at the grammar window
  Check([&] {
    EXPECT_EQ(FirstFollow()->InfoLine->Text, "T.GRM is no longer open");
    EXPECT_NE(LineStarting(FirstFollow(), "autre  3:1"), -1) << "its sets stay";
  });
  Run();
}

TEST_F(WorkbenchTest, AGrammarSavedAsAnotherNameWhileItsCheckRunsGetsTheAnswerUnderItsNewName) {
  TBackgroundRun::QuickMs = 0;
  TGrammarEditWindow* Grammar = nullptr;
  Command(cmNew);
  Screen->PushText("s = A t .\r");
  Check([&] { Grammar = Current(); });
  Command(cmCheckGrammar);
  Command(cmSaveAs);
  Screen->PushText("T2.GRM");
  Key(kbEnter);
  Check([&] {
    ASSERT_EQ(Grammar->GrammarTitle(), (Dir / "T2.GRM").string());
    CheckRun().Finish();
    EXPECT_EQ(Messages()->List->Set.Subject, Grammar->GrammarTitle());
    EXPECT_EQ(Messages()->List->Set.Entries.back().Diagnostic.Message, "1 error in T2.GRM");
  });
  Run();
}

// Two grammars tiled side by side: Try shares the place of its own grammar and leaves the
// other as the user put it.
TEST_F(WorkbenchTest, TrySharesThePlaceOfItsGrammarWhenThatIsLargeEnough) {
  WriteFile("EXPR.GRM", ExprGrammar);
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Left = nullptr;
  TGrammarEditWindow* Right = nullptr;
  Check([&] {
    Left = OpenGrammar("T.GRM");
    Right = OpenGrammar("EXPR.GRM");
    TRect L(0, 0, 40, 23), R(40, 0, 80, 23);
    Left->Locate(L);
    Right->Locate(R);
    Right->Select();
  });
  Command(cmTryInput);
  Check([&] {
    ASSERT_NE(TryOf(Right), nullptr);
    EXPECT_EQ(Left->GetBounds(), TRect(0, 0, 40, 23)) << "the other grammar as it was";
    EXPECT_EQ(Right->GetBounds(), TRect(40, 0, 80, 11));
    EXPECT_EQ(TryOf(Right)->GetBounds(), TRect(40, 11, 80, 23));
    TryOf(Right)->InputChanged = false;
  });
  Run();
}

TEST_F(WorkbenchTest, MessagesLeadToTheirFileOpenedAgainAfterItsWindowWasClosed) {
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Again = nullptr;
  Check([&] { OpenGrammar("T.GRM"); });
  Command(cmCheckGrammar);
  Check([&] { GrammarWindowOn((Dir / "T.GRM").string())->Select(); });
  Command(cmClose);
  Check([&] {
    Again = OpenGrammar("T.GRM");
    Messages()->Select();
    Messages()->List->FocusItemNum(MessageAt(Messages(), {3, 15}));
  });
  Key(kbEnter);
  Check([&] {
    EXPECT_FALSE(Shows("no longer open")) << ScreenText();
    EXPECT_EQ(DeskTop->Current, Again);
    EXPECT_EQ(CursorOf(Again), (TSourcePos{3, 15}));
  });
  Run();
}

// An answer that comes while a dialog is up waits for it to close: it would show behind the
// dialog, or take the focus from it.
TEST_F(WorkbenchTest, ALateAnswerWaitsForTheDialogUpToClose) {
  TBackgroundRun::QuickMs = 0;
  WriteFile("T.GRM", TwoFaults);
  Check([&] { OpenGrammar("T.GRM"); });
  Command(cmCheckGrammar);
  Command(cmOpen);                     // the Open dialog, modal
  Check([&] {
    EXPECT_TRUE(Shows("Open Grammar File")) << ScreenText();
    CheckRun().Wait();                 // the check done, its answer not shown yet
  });
  Screen->PushPause(50);               // the run's timer, under the dialog
  Check([&] {
    EXPECT_TRUE(CheckRun().Busy()) << "held while the dialog is up";
    EXPECT_EQ(Messages()->List->Set.Entries[0].Diagnostic.Message, "Checking T.GRM ...");
  });
  Key(kbEsc);
  Screen->PushPause(50);
  Check([&] {
    EXPECT_FALSE(CheckRun().Busy());
    EXPECT_NE(MessageAt(Messages(), {3, 15}), -1) << "shown once the dialog has gone";
  });
  Run();
}

}  // namespace
