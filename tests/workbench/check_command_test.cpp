// Check grammar and First/Follow on the workbench: the editor's current text checked apart
// from the last generation, the Messages and First/Follow windows filled and refreshed,
// Enter putting the grammar window's cursor on the place, and the refusals.
#include <gtest/gtest.h>

#include <filesystem>

#include "grammar/generation_state.h"
#include "inspectors/first_follow_window.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/messages_window.h"
#include "vision/app/desktop.h"
#include "vision/editors/file_editor.h"
#include "vision/views/keys.h"
#include "workbench/check_command.h"
#include "workbench/commands.h"
#include "workbench/first_follow_command.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/help_contexts.h"
#include "workbench_fixture.h"

namespace fs = std::filesystem;

namespace {

// A rule used but never defined (3:15) and a rule defined twice (4:1, first at 2:1).
constexpr const char* TwoFaults =
    "phrase = 'LIRE' nom autre .\r\n"
    "nom = 'A' | 'B' .\r\n"
    "autre = 'C' | nombre .\r\n"
    "nom = 'D' .\r\n";
// Defines every name it uses exactly once. It differs from the text above in the second
// alternative of autre and in lacking the second nom, and the tests use both differences.
constexpr const char* Fixed =
    "phrase = 'LIRE' nom autre .\r\n"
    "nom = 'A' | 'B' .\r\n"
    "autre = 'C' | 'E' .\r\n";

// The lines the Messages window shows, as MessageLine makes them.
std::vector<std::string> Lines(TMessagesWindow* Window) {
  std::vector<std::string> Out;
  for (const TMessageEntry& E : Window->List->Set.Entries) Out.push_back(MessageLine(E, Window->List->Set.Subject));
  return Out;
}

TEST(CheckEntriesTest, OneLineAFindingThenASummary) {
  // The severity is all that differs between the findings, as the summary depends on how many
  // there are of each.
  auto Finding = [](TSeverity Severity) {
    TDiagnostic D;
    D.Severity = Severity;
    D.Where = {1, 1};
    D.Message = "m";
    return D;
  };
  struct Case {
    std::vector<TDiagnostic> Findings;
    // Severities with a count of zero are left out, "and" stands before the last part, and only
    // counts other than one take the plural. The file's directory is not shown.
    const char* Summary;
  } Cases[] = {
      {{}, "No problems found in CALC.GRM"},
      {{Finding(TSeverity::Error)}, "1 error in CALC.GRM"},
      {{Finding(TSeverity::Warning), Finding(TSeverity::Warning)}, "2 warnings in CALC.GRM"},
      {{Finding(TSeverity::Note), Finding(TSeverity::Error)}, "1 error and 1 note in CALC.GRM"},
      {{Finding(TSeverity::Error), Finding(TSeverity::Warning), Finding(TSeverity::Note), Finding(TSeverity::Note)},
       "1 error, 1 warning and 2 notes in CALC.GRM"},
  };
  for (const Case& C : Cases) {
    std::vector<TMessageEntry> Entries = CheckEntries("/d/CALC.GRM", C.Findings);
    // One entry for each finding and one for the summary, so even an empty list of findings gives
    // one line. The check is fatal because back() below needs an entry.
    ASSERT_EQ(Entries.size(), C.Findings.size() + 1) << C.Summary;
    EXPECT_TRUE(Entries.back().Plain);
    EXPECT_EQ(Entries.back().Diagnostic.Message, C.Summary);
    for (const TMessageEntry& E : Entries) EXPECT_EQ(E.File, "/d/CALC.GRM");
  }
}

TEST_F(WorkbenchTest, CheckListsTheFindingsOfTheTextAsTypedAndLeavesTheLastGenerationAlone) {
  // Generates from the sound text first, so that there is a last generation which the check could
  // wrongly replace.
  OpenAndGenerate("T.GRM", Fixed);
  Check([&] {
    ASSERT_NE(Generated, nullptr);
    // Selecting everything makes the insertion replace the whole text. The file on disk keeps the
    // old one, so findings from the new text prove that the check reads the editor.
    Generated->Editor->SetSelect(0, Generated->Editor->BufLen(), false);
    Generated->Editor->InsertText(TwoFaults, false);
    Generated->Editor->Modified = false;  // no question when the test ends
    ASSERT_EQ(Generated->CurrentText(), TwoFaults);
    // The generation wrote this file. With it removed, finding it again at the end would mean that
    // the check had written it.
    fs::remove(Dir / "T.PAS");
  });
  Key(kbAltF9);
  Check([&] {
    TMessagesWindow* Window = Messages();
    ASSERT_NE(Window, nullptr) << ScreenText();
    EXPECT_EQ(DeskTop->Current, Window);
    std::vector<std::string> Shown = Lines(Window);
    // The undefined rule, the rule defined twice and the summary make three lines; the fourth
    // allows for at least one more finding, and the exact number is left open.
    ASSERT_GE(Shown.size(), 4u);
    // Only the single error and the file name are fixed; the counts of warnings and notes in
    // between may change without breaking the test.
    EXPECT_TRUE(Shown.back().starts_with("1 error, ")) << Shown.back();
    EXPECT_TRUE(Shown.back().ends_with(" in T.GRM")) << Shown.back();
    int Undefined = 0, Twice = 0;
    for (const TMessageEntry& E : Window->List->Set.Entries) {
      // The whole condition is added as 1 or 0. Requiring a count of exactly one below also
      // catches a finding reported twice.
      Undefined += E.Diagnostic.Where == TSourcePos{3, 15} && E.Diagnostic.Severity == TSeverity::Error;
      Twice += E.Diagnostic.Where == TSourcePos{4, 1} && E.Diagnostic.Severity == TSeverity::Warning;
    }
    EXPECT_EQ(Undefined, 1) << ScreenText();
    EXPECT_EQ(Twice, 1) << ScreenText();
    EXPECT_TRUE(Shows(Shown.back())) << ScreenText();
    EXPECT_EQ(CompiledWindow, Generated) << "the last generation stays";
    EXPECT_FALSE(GenError);
    EXPECT_NE(FindRule("phrase"), nullptr);
    EXPECT_NE(FindRule("autre"), nullptr);
    // The generated text has 'E' as the second alternative of autre and the checked one has
    // nombre, so this name tells which of the two the tree was built from.
    EXPECT_EQ(FindRule("autre")->Child->Alternative->Name, "E") << "the checked text is not the generated tree";
    EXPECT_FALSE(fs::exists(Dir / "T.PAS")) << "a check writes no file";
  });
  Run();
}

TEST_F(WorkbenchTest, EnterOnAMessagePutsTheCursorOnItsPlaceAndBothWindowsStayInSight) {
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("T.GRM"); });
  Command(cmCheckGrammar);
  Check([&] {
    ASSERT_NE(Messages(), nullptr);
    auto& Entries = Messages()->List->Set.Entries;
    // The entry is looked up by its position instead of a fixed index, so the order of the
    // findings does not matter.
    for (size_t I = 0; I < Entries.size(); ++I)
      if (Entries[I].Diagnostic.Where == TSourcePos{3, 15}) Messages()->List->FocusItemNum(static_cast<int>(I));
  });
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, Grammar);
    EXPECT_EQ(CursorOf(Grammar), (TSourcePos{3, 15}));
    // The lower bound is exclusive, so equal numbers mean that the windows touch without
    // overlapping.
    EXPECT_EQ(Grammar->GetBounds().B.Y, Messages()->GetBounds().A.Y) << "the grammar ends above the messages";
    EXPECT_TRUE(Shows("Messages")) << ScreenText();
  });
  Run();
}

TEST_F(WorkbenchTest, CheckAgainFromTheMessagesWindowRefreshesItAndEitherToolWorksFromTheOthersWindow) {
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Grammar = nullptr;
  TMessagesWindow* First = nullptr;
  Check([&] { Grammar = OpenGrammar("T.GRM"); });
  Screen->PushPause(1);                // the menus take the enabled commands in
  Key(kbAltF9);
  Check([&] {
    // The pointer is kept so that the later checks can tell a refreshed window from a new one with
    // the same contents.
    First = Messages();
    ASSERT_NE(First, nullptr);
    Grammar->Editor->SetSelect(0, Grammar->Editor->BufLen(), false);
    Grammar->Editor->InsertText(Fixed, false);
    Grammar->Editor->Modified = false;
    EXPECT_EQ(DeskTop->Current, First) << "the Messages window is the active one";
  });
  // Pressed with the Messages window active, so the command has to find the grammar through the
  // window instead of taking the current one.
  Key(kbAltF9);
  Check([&] {
    EXPECT_EQ(Messages(), First) << "the same window";
    // The list is replaced, not added to: nothing of the first check's findings may remain beside
    // the summary.
    EXPECT_EQ(Lines(First), (std::vector<std::string>{"No problems found in T.GRM"}));
    EXPECT_EQ(DeskTop->Current, Grammar) << "nothing to go through: the grammar in front, for F9";
    EXPECT_EQ(Grammar->GetBounds().B.Y, First->GetBounds().A.Y) << "above the messages";
  });
  Screen->PushPause(1);
  Check([&] {
    EXPECT_TRUE(Shows("No problems found in T.GRM")) << ScreenText();
    First->Select();
  });
  Command(cmFirstFollow);              // from the Messages window: the grammar it is about
  Check([&] {
    ASSERT_NE(FirstFollow(), nullptr) << ScreenText();
    EXPECT_EQ(FirstFollow()->Title, "First/Follow [T]");
    // With the cursor at the end and nothing selected, the insertion adds a rule. The text already
    // defines nom, so this makes a second definition for the next check to find.
    Grammar->Editor->SetCurPtr(Grammar->Editor->BufLen(), false);
    Grammar->Editor->InsertText("nom = 'Z' .\r\n", false);
    Grammar->Editor->Modified = false;
  });
  Command(cmCheckGrammar);             // and from the First/Follow window
  Check([&] {
    EXPECT_EQ(DeskTop->Current, First);
    // A single line would be the summary alone, so any other number means that there are findings.
    EXPECT_NE(Lines(First).size(), 1u) << "the rule defined twice is found";
  });
  Run();
}

TEST_F(WorkbenchTest, CheckAndFirstFollowRefuseWithoutAGrammarWindow) {
  struct Case {
    uint16_t Command;
    const char* Refusal;
  } Cases[] = {{cmCheckGrammar, "A grammar window has to be active"},
               {cmFirstFollow, "A grammar window has to be active"}};
  for (const Case& C : Cases) {
    // The commands are greyed while no grammar window is open. A new one enables them, so that the
    // refusal comes from the command itself once the clipboard is in front.
    Command(cmNew);
    Command(cmShowClipboard);          // the clipboard window is active
    Command(C.Command);
    Check([&] { EXPECT_TRUE(Shows(C.Refusal)) << C.Command << "\n" << ScreenText(); });
    // Closes the refusal box; the check after it also makes sure that no tool window was opened
    // behind it.
    Key(kbEnter);
    Check([&] {
      EXPECT_FALSE(Shows(C.Refusal));
      EXPECT_EQ(Messages(), nullptr);
      EXPECT_EQ(FirstFollow(), nullptr);
    });
  }
  Run();
}

TEST_F(WorkbenchTest, EnterOnAMessageOfAClosedGrammarSaysSo) {
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("T.GRM"); });
  Command(cmCheckGrammar);
  Check([&] {
    // Clearing the flag avoids the question about saving, which would hold up the close.
    Grammar->Editor->Modified = false;
    // Sends the close straight to the grammar window, since the Messages window is the current
    // one. The pointer must not be used after this.
    Message(Grammar, evCommand, cmClose, nullptr);
    ASSERT_NE(Messages(), nullptr);
    Messages()->Select();
    EXPECT_TRUE(TView::CommandEnabled(cmCheckGrammar)) << "the Messages window keeps the desktop";
  });
  Key(kbEnter);
  Check([&] { EXPECT_TRUE(Shows("T.GRM is no longer open")) << ScreenText(); });
  // Closes the box, so that the next command reaches the workbench again. It is still enabled, but
  // with the grammar gone it can only refuse.
  Key(kbEnter);
  Command(cmCheckGrammar);
  Check([&] { EXPECT_TRUE(Shows("A grammar window has to be active")) << "nothing left to check\n" << ScreenText(); });
  Key(kbEnter);
  Run();
}

TEST_F(WorkbenchTest, FirstFollowShowsTheTextAsTypedAndRefreshesWhenAskedAgain) {
  OpenAndGenerate("E.GRM", ExprGrammar);
  Command(cmFirstFollow);
  TFirstFollowWindow* Window = nullptr;
  Check([&] {
    Window = FirstFollow();
    ASSERT_NE(Window, nullptr);
    EXPECT_EQ(DeskTop->Current, Window);
    EXPECT_EQ(Window->Title, "First/Follow [E]");
    EXPECT_EQ(Window->HelpCtx, hcFirstFollowWindow);
    EXPECT_TRUE(Shows("FIRST   Number, '(', MINUS, Ident")) << ScreenText();
    EXPECT_FALSE(Shows("!!")) << "the expression grammar is LL(1)";
    Generated->Editor->SetCurPtr(Generated->Editor->BufLen(), false);
    Generated->Editor->InsertText("atom = Ident | Ident '(' ')' .\r\n", false);
    Generated->Editor->Modified = false;
  });
  Command(cmFirstFollow);              // from the First/Follow window: its grammar again
  Check([&] {
    EXPECT_EQ(FirstFollow(), Window) << "the same window";
    EXPECT_EQ(CompiledWindow, Generated);
    EXPECT_EQ(FindRule("atom"), nullptr) << "the generated tree is left alone";
    auto& Lines = Window->List->Lines;
    int Conflicts = 0;
    for (size_t I = 0; I < Lines.size(); ++I) {
      Conflicts += Lines[I].Conflict && Lines[I].Text.starts_with("!! atom");
      if (Lines[I].Conflict && Lines[I].Text.find("Ident '('") != std::string::npos)
        Window->List->FocusItemNum(static_cast<int>(I));
    }
    EXPECT_EQ(Conflicts, 1) << "the new rule's decision";
  });
  Screen->PushPause(1);
  Check([&] { EXPECT_TRUE(Shows("!!  2        Ident '(' ')'")) << "the focused conflict in sight\n" << ScreenText(); });
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, Generated);
    EXPECT_EQ(CursorOf(Generated), (TSourcePos{7, 16})) << "the second alternative of atom";
  });
  Run();
}

}  // namespace

namespace {

// ---- F1 -------------------------------------------------------------------------------------

TEST_F(WorkbenchTest, F1OnAMessageOpensItsKindsPageAndOnTheSummaryTheWindows) {
  // Puts the built help file into the test's directory, where F1 can show real pages; the checks
  // below look for their titles.
  fs::copy_file(VELDOR_BINARY_DIR "/VELDRHLP.HLP", Dir / "VELDRHLP.HLP");
  WriteFile("T.GRM", TwoFaults);
  Check([&] { OpenGrammar("T.GRM"); });
  Command(cmCheckGrammar);
  Check([&] {
    const TMessageEntry* First = Messages()->List->FocusedEntry();
    ASSERT_NE(First, nullptr);
    EXPECT_NE(First->Diagnostic.HelpContext, 0) << "every finding has its kind's page";
    // F1 asks for the application's current context, which therefore has to be that of the focused
    // finding and not the window's own.
    EXPECT_EQ(App().GetHelpCtx(), First->Diagnostic.HelpContext);
  });
  struct Page {
    TSourcePos Where;
    const char* Title;
  };
  // The list is a temporary that is gone after the loop, while the checks run later inside Run.
  // That is why P is captured by copy and not by reference.
  for (const Page& P : {Page{{3, 15}, "A rule used but never defined"}, Page{{4, 1}, "A rule defined twice"}}) {
    Check([this, P] {
      auto& Entries = Messages()->List->Set.Entries;
      for (size_t I = 0; I < Entries.size(); ++I)
        if (Entries[I].Diagnostic.Where == P.Where && Entries[I].Diagnostic.Severity != TSeverity::Note)
          Messages()->List->FocusItemNum(static_cast<int>(I));
    });
    Key(kbF1);
    Check([this, P] { EXPECT_TRUE(Shows(P.Title)) << ScreenText(); });
    Key(kbEsc);
  }
  Key(kbEnd);                          // the summary: the window's own page
  Key(kbF1);
  Check([&] { EXPECT_TRUE(Shows("The Messages window")) << ScreenText(); });
  Key(kbEsc);
  // The grammar window is made current before First/Follow is asked for, so the command works on
  // it directly.
  Command(cmNext);                     // back to the grammar window
  Command(cmFirstFollow);
  Key(kbF1);
  Check([&] { EXPECT_TRUE(Shows("Debug, First/Follow")) << ScreenText(); });
  Key(kbEsc);
  Run();
}

}  // namespace

namespace {

TEST_F(WorkbenchTest, EnterFindsTheCheckedWindowAmongOthersOfTheSameTitle) {
  TGrammarEditWindow* Checked = nullptr;
  TGrammarEditWindow* Other = nullptr;
  Command(cmNew);
  Check([&] {
    Checked = Current();
    // The text exists in the editor only, so there is no file name by which the two windows could
    // be told apart.
    Checked->Editor->InsertText(TwoFaults, false);
    Checked->Editor->Modified = false;
  });
  Command(cmNew);
  Check([&] {
    Other = Current();
    Other->Editor->InsertText(TwoFaults, false);
    Other->Editor->Modified = false;
    // The test is pointless unless the titles are equal: only then would a search by title be able
    // to pick the wrong window.
    EXPECT_EQ(Other->GrammarTitle(), Checked->GrammarTitle()) << "both Untitled";
    Checked->Select();
  });
  Command(cmCheckGrammar);
  Check([&] {
    // The order of the two calls matters: Other goes in front of Checked, then the Messages window
    // in front of both. A search by title from the front would now meet Other first.
    Other->Select();                   // the other window in front of the checked one
    Messages()->Select();
  });
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, Checked) << "the window that was checked, not the frontmost Untitled";
  });
  Run();
}

}  // namespace

namespace {

TEST_F(WorkbenchTest, AGrammarWindowThatCoversTheMessagesEndsAboveThemKeepingItsLeastHeight) {
  struct Case {
    TRect Before;
    TRect After;                       // the Messages window's top is row 11 of the desktop
  } Cases[] = {
      {TRect(0, 0, 80, 23), TRect(0, 0, 80, 11)},    // over the whole desktop: shortened
      {TRect(0, 0, 80, 9), TRect(0, 0, 80, 9)},      // above the messages already
      {TRect(10, 6, 70, 20), TRect(10, 5, 70, 11)},  // five rows would be too few: moved up
      {TRect(0, 12, 80, 23), TRect(0, 5, 80, 11)},   // below their top: moved up above them
  };
  WriteFile("T.GRM", TwoFaults);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("T.GRM"); });
  for (const Case& C : Cases) {
    Check([&] {
      TRect Bounds = C.Before;
      Grammar->Locate(Bounds);
      Grammar->Select();
    });
    Command(cmCheckGrammar);
    Key(kbEnter);
    Check([&] {
      EXPECT_EQ(DeskTop->Current, Grammar);
      EXPECT_EQ(Grammar->GetBounds(), C.After) << C.Before.A.Y << " to " << C.Before.B.Y;
    });
  }
  Run();
}

}  // namespace
