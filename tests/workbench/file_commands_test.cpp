// New, Open, Save all, Change dir, Close all, Show Clipboard, and the close cascade of a
// grammar window to its inspectors.
#include <gtest/gtest.h>

#include "grammar/generation_state.h"
#include "inspectors/inspector_commands.h"
#include "vision/app/desktop.h"
#include "vision/editors/edit_window.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/grammar_edit_window.h"
#include "workbench_fixture.h"

namespace {

// Drives the workbench through its menu commands and checks windows, dialogs and files. The steps
// of a test are queued and played in order by Run(), so a window pointer set in one Check serves
// the later ones, and files are read back after Run(). Find broadcasts a command to the desktop
// and returns the view that answers, or null when there is none; the cascade tests use it to tell
// whether an inspector is still open. Those tests also watch CompiledWindow, which the close of
// the generated grammar's window resets to null.
TView* Find(uint16_t Command) { return Message(DeskTop, evBroadcast, Command, nullptr); }

TEST_F(WorkbenchTest, NewWindowsStepInFromTheActiveOne) {
  Command(cmNew);
  Check([&] {
    // A failed ASSERT leaves only this lambda; the steps after it still run.
    ASSERT_NE(Current(), nullptr);
    TRect B = Current()->GetBounds();
    EXPECT_EQ(B.A, (TPoint{0, 0}));
    EXPECT_EQ(B.B, (TPoint{80, 23}));
    EXPECT_EQ(Current()->GetTitle(80), "Untitled");
    EXPECT_TRUE(Current()->Editor->AutoIndent);
    EXPECT_EQ(Current()->Number, wnNoNumber);
  });
  Command(cmNew);
  Check([&] {
    TRect B = Current()->GetBounds();
    EXPECT_EQ(B.A, (TPoint{1, 1}));
    // Only the top left corner steps in; the bottom right stays at the desktop's 80 by 23.
    EXPECT_EQ(B.B, (TPoint{80, 23}));
  });
  Check([&] {
    // With the two windows above, 30 more steps of one row would use up more than the 23 rows
    // there are, so the stepping has to give way before the minimum size is passed.
    for (int I = 0; I < 30; ++I) Message(&App(), evCommand, cmNew, nullptr);
    TRect B = Current()->GetBounds();
    EXPECT_GE(B.B.X - B.A.X, TWindow::MinWinSize.X) << "never smaller than the smallest window";
    EXPECT_GE(B.B.Y - B.A.Y, TWindow::MinWinSize.Y);
  });
  Command(cmCloseAll);
  Run();
}

TEST_F(WorkbenchTest, OpenOpensTheChosenFileByItsFullPath) {
  // Two files of the same name with different texts: a path resolved against the wrong directory
  // would show in the editor's text and in the generated symbol.
  std::filesystem::create_directory(Dir / "sub");
  WriteFile("CALC.GRM", "here = 'CURRENT' .\r\n");
  WriteFile("sub/CALC.GRM", "there = 'SUB' .\r\n");
  Command(cmOpen);
  Check([&] {
    EXPECT_TRUE(Shows("Open Grammar File")) << ScreenText();
    EXPECT_TRUE(Shows("Grammar File Name"));
    EXPECT_TRUE(Shows("*.GRM"));
  });
  Screen->PushText("sub/CALC.GRM");
  Key(kbEnter);
  Check([&] {
    ASSERT_NE(Current(), nullptr) << ScreenText();
    // The typed name was relative; the title holds the full path.
    EXPECT_EQ(Current()->GrammarTitle(), (Dir / "sub" / "CALC.GRM").string());
    EXPECT_EQ(Current()->Editor->Text(), "there = 'SUB' .\r\n");
    EXPECT_TRUE(TView::CommandEnabled(cmGenerate));
  });
  GenerateAndConfirm();
  Run();
  EXPECT_NE(ReadFile("CALC.PAS").find("SymbSUB"), std::string::npos) << "written into the current directory";
}

TEST_F(WorkbenchTest, OpenListsGrammarFilesInAnyCaseAndCancelChangesNothing) {
  // Empty files will do, since they are listed and not opened.
  WriteFile("upper.GRM", "");
  WriteFile("lower.grm", "");
  WriteFile("notes.txt", "");
  Command(cmOpen);
  Check([&] {
    EXPECT_TRUE(Shows("upper.GRM")) << ScreenText();
    EXPECT_TRUE(Shows("lower.grm"));
    EXPECT_FALSE(Shows("notes.txt"));
  });
  Key(kbEsc);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, nullptr);
    EXPECT_FALSE(TView::CommandEnabled(cmGenerate)) << "a cancelled Open enables nothing";
  });
  Run();
}

TEST_F(WorkbenchTest, SaveAllOnlySaysItIsNotImplemented) {
  WriteFile("A.GRM", "s = 'A' .\r\n");
  Check([&] {
    OpenGrammar("A.GRM")->Editor->InsertText("x", false);
  });
  Command(cmSaveAll);
  Check([&] {
    EXPECT_TRUE(Shows("Save All feature")) << ScreenText();
    EXPECT_TRUE(Shows("not implemented yet"));
    EXPECT_TRUE(Shows("Information"));
  });
  Key(kbEnter);
  Check([&] {
    EXPECT_TRUE(Current()->Editor->Modified);
    // Clearing the flag keeps a save question from coming up when the run ends.
    Current()->Editor->Modified = false;
  });
  Run();
  // The inserted x never reached the disk, so the command wrote nothing.
  EXPECT_EQ(ReadFile("A.GRM"), "s = 'A' .\r\n");
}

TEST_F(WorkbenchTest, CloseAllAsksAboutEachModifiedEditorAndCancelStopsIt) {
  WriteFile("A.GRM", "a = 'A' .\r\n");
  WriteFile("B.GRM", "b = 'B' .\r\n");
  TGrammarEditWindow* B = nullptr;
  Check([&] {
    OpenGrammar("A.GRM");
    B = OpenGrammar("B.GRM");
    B->Editor->InsertText("@ changed @", false);
  });
  Command(cmCloseAll);
  Check([&] { EXPECT_TRUE(Shows("modified. Save?")) << ScreenText(); });
  Key(kbEsc);                          // Cancel: Close all stops, both windows stay
  Check([&] {
    EXPECT_EQ(Current(), B);
    EXPECT_NE(B->NextView(), nullptr);
    EXPECT_TRUE(TView::CommandEnabled(cmCloseAll));
  });
  // Only B.GRM is modified, so one answer settles this second round for both windows.
  Command(cmCloseAll);
  Check([&] { EXPECT_TRUE(Shows("modified. Save?")); });
  Key('n');                            // No: the changes go, the windows close
  Check([&] {
    EXPECT_EQ(Current(), nullptr) << ScreenText();
    EXPECT_FALSE(TView::CommandEnabled(cmCloseAll));
  });
  Run();
  EXPECT_EQ(ReadFile("B.GRM"), "b = 'B' .\r\n");
}

TEST_F(WorkbenchTest, TheClipboardIsShownSelectedAndOnlyHiddenByCloseAll) {
  Command(cmShowClipboard);
  Check([&] {
    ASSERT_EQ(DeskTop->Current, App().ClipboardWindow);
    EXPECT_TRUE(App().ClipboardWindow->GetState(sfVisible));
    EXPECT_TRUE(Shows(" Clipboard ")) << ScreenText();
    // This text tells a hidden window from a new one: it must still be there after Close all.
    App().ClipboardWindow->Editor->InsertText("kept", false);
  });
  Command(cmCloseAll);
  Check([&] {
    EXPECT_FALSE(App().ClipboardWindow->GetState(sfVisible));
    EXPECT_EQ(DeskTop->Current, nullptr);
    EXPECT_EQ(App().ClipboardWindow->Editor->Text(), "kept");
  });
  Command(cmShowClipboard);
  Command(cmClose);
  Check([&] {
    EXPECT_FALSE(App().ClipboardWindow->GetState(sfVisible)) << "closing hides it";
    // The window still belongs to the desktop, so cmShowClipboard can bring the same one back.
    EXPECT_EQ(App().ClipboardWindow->Owner, DeskTop);
  });
  Run();
}

TEST_F(WorkbenchTest, ChangeDirRunsTheDirectoryDialog) {
  Command(cmChangeDir);
  Check([&] { EXPECT_TRUE(Shows("Change Directory")) << ScreenText(); });
  Key(kbEsc);
  Check([&] { EXPECT_FALSE(Shows("Change Directory")); });
  Run();
}

// ---- the close cascade ----------------------------------------------------------------------

TEST_F(WorkbenchTest, ClosingAGeneratedGrammarClosesItsInspectors) {
  OpenAndGenerate("EXPR.GRM", ExprGrammar);
  Command(cmSyntaxTree);
  Command(cmKeyWords);
  Command(cmPonctuation);
  Check([&] {
    EXPECT_NE(Find(cmFindSyntaxTree), nullptr);
    EXPECT_NE(Find(cmFindKeyWords), nullptr);
    EXPECT_NE(Find(cmFindPonctuation), nullptr);
    // The inspector opened last is the active window, and cmClose goes to the active one, so the
    // grammar window has to be selected first.
    Generated->Select();
  });
  Command(cmClose);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, nullptr) << ScreenText();
    EXPECT_EQ(CompiledWindow, nullptr);
  });
  Run();
}

// The inspectors go before the save question is answered, so Cancel saves the grammar window but
// does not bring them back.
TEST_F(WorkbenchTest, CancellingTheCloseKeepsTheWindowButItsInspectorsAreGone) {
  OpenAndGenerate("EXPR.GRM", ExprGrammar);
  Command(cmKeyWords);
  Check([&] {
    Generated->Select();
    Generated->Editor->InsertText("@ changed @", false);
  });
  Command(cmClose);
  Check([&] { EXPECT_TRUE(Shows("modified. Save?")) << ScreenText(); });
  Key(kbEsc);
  Check([&] {
    EXPECT_EQ(Current(), Generated);
    EXPECT_EQ(Find(cmFindKeyWords), nullptr);
    EXPECT_EQ(CompiledWindow, nullptr);
    EXPECT_TRUE(TView::CommandEnabled(cmMake)) << "a window is left";
  });
  // The command still runs, but with CompiledWindow null it puts up a box instead of a list.
  Command(cmKeyWords);
  Check([&] {
    EXPECT_TRUE(Shows("A .GRM file has to be opened")) << ScreenText();
    EXPECT_TRUE(Shows("and compiled first"));
  });
  Key(kbEnter);
  Check([&] { Generated->Editor->Modified = false; });
  Run();
}

TEST_F(WorkbenchTest, ClosingAnotherGrammarLeavesTheInspectorsAlone) {
  WriteFile("EXPR.GRM", ExprGrammar);
  WriteFile("OTHER.GRM", "s = 'A' .\r\n");
  TGrammarEditWindow* Other = nullptr;
  Check([&] {
    // EXPR.GRM is opened second to be the active window, the one that the generation takes.
    Other = OpenGrammar("OTHER.GRM");
    OpenGrammar("EXPR.GRM");
  });
  GenerateAndConfirm();
  Command(cmPonctuation);
  // Other is not CompiledWindow, so its close must touch neither the inspectors nor the generated
  // tables.
  Check([&] { Other->Select(); });
  Command(cmClose);
  Check([&] {
    EXPECT_NE(Find(cmFindPonctuation), nullptr);
    EXPECT_NE(CompiledWindow, nullptr);
  });
  Run();
}

TEST_F(WorkbenchTest, AListWindowOutlivingItsRenamedGrammarWindowShowsNothing) {
  OpenAndGenerate("EXPR.GRM", ExprGrammar);
  Command(cmKeyWords);
  Check([&] {
    // The cascade finds a list window by its grammar's file name. With the name changed there is
    // no match and the list stays open, while the table it showed is dropped with the grammar
    // window; the list must then draw no entries.
    Generated->Editor->FileName = (Dir / "RENAMED.GRM").string();   // as Save as leaves it
    Generated->Select();
  });
  Command(cmClose);
  Check([&] {
    ASSERT_NE(DeskTop->Current, nullptr);
    EXPECT_TRUE(Shows("Key Words [")) << "no longer its grammar's name: not closed\n" << ScreenText();
    EXPECT_FALSE(Shows("Ident")) << "and its table went with the window";
  });
  Run();
}

}  // namespace
