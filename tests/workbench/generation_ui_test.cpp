// The generation run on the workbench: the progress window and its wait, the error boxes,
// the cursor on the error, output-file failures, and the refresh of the inspectors.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "grammar/generation_state.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/symbol_list_windows.h"
#include "inspectors/syntax_tree_window.h"
#include "vision/app/desktop.h"
#include "vision/editors/file_editor.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/grammar_edit_window.h"
#include "workbench_fixture.h"

namespace {

// The progress window is 40 by 11, centred on the 80 by 23 desktop: its top left is at
// column 20, screen row 7; each text is at its place inside.
std::string ProgressText(const MemoryBackend& Screen, int X, int Y, size_t Width) {
  // The desktop starts under the menu bar, so the top row is 1 + (23 - 11) / 2 = 7 and the left
  // column (80 - 40) / 2 = 20. X 3 and Y 2, for example, read screen row 9 from column 23.
  return Screen.RowText(7 + Y).substr(20 + static_cast<size_t>(X), Width);
}

TEST_F(WorkbenchTest, TheProgressWindowShowsFileDirectoryStyleAndWaits) {
  WriteFile("CALC.GRM", ExprGrammar);
  Check([&] { OpenGrammar("CALC.GRM"); });
  Command(cmGenerate);
  Check([&] {
    EXPECT_NE(Row(7).find(" Generating "), std::string::npos) << ScreenText();
    EXPECT_EQ(Row(7).substr(20, 1), "\xC9") << "the window's top left corner";
    // The last row is 7 + 11 - 1 = 17 and the last column 20 + 40 - 1 = 59.
    EXPECT_EQ(Row(17).substr(59, 1), "\xBC") << "and its bottom right one";
    // The blanks after the name are compared too, to the full width of 20.
    EXPECT_EQ(ProgressText(*Screen, 3, 2, 20), "File: CALC.PAS      ");
    // The 6 is the length of "from: " and the 1 the closing slash. The line has 35 places, so this
    // holds while Dir has at most 28 characters; a longer path would be shortened from the left,
    // as the next test shows.
    EXPECT_EQ(ProgressText(*Screen, 3, 3, 35).substr(0, 6 + Dir.string().size() + 1), "from: " + Dir.string() + "/");
    EXPECT_EQ(ProgressText(*Screen, 3, 4, 17), " as : Program    ");
    EXPECT_EQ(ProgressText(*Screen, 3, 6, 17), "Done.            ") << "drawn over the earlier texts";
    EXPECT_EQ(ProgressText(*Screen, 8, 8, 24), "Click Mouse or Press Key");
    // Column 23, row 9 is the F of "File:", at place 3, 2 of the window.
    EXPECT_EQ(Screen->AttrAt(23, 9), 0x70) << "texts in the gray window's colours";
    EXPECT_FALSE(TView::CommandEnabled(cmKeyWords)) << "enabled only after the wait";
  });
  Key(kbF9);                           // a status-line key: a command, ignored
  Screen->PushClick({30, 24});         // a click on "F9 Generate" of the status line
  // A press of the right button does not end the wait either.
  Screen->PushClick({5, 5}, mbRightButton);
  Check([&] {
    EXPECT_NE(Row(7).find(" Generating "), std::string::npos) << "still waiting";
    EXPECT_TRUE(Shows("Click Mouse or Press Key"));
  });
  Key('x');                            // ends the wait and nothing else
  Check([&] {
    EXPECT_FALSE(Shows("Generating")) << ScreenText();
    EXPECT_TRUE(TView::CommandEnabled(cmKeyWords));
    auto* Window = Current();
    ASSERT_NE(Window, nullptr);
    EXPECT_FALSE(Window->Editor->Modified) << "the key that ended the wait was not typed";
  });
  Run();
  // Fifteen characters take in the line end, so the carriage return is checked as well.
  EXPECT_EQ(ReadFile("CALC.PAS").substr(0, 15), "Program CALC;\r\n");
}

TEST_F(WorkbenchTest, TheProgressWindowShortensLongNamesFromTheLeft) {
  std::filesystem::create_directories(Dir / "a rather long directory of grammars");
  WriteFile("a rather long directory of grammars/VERYLONGGRAMMARNAME.GRM", ExprGrammar);
  Check([&] { OpenGrammar("a rather long directory of grammars/VERYLONGGRAMMARNAME.GRM"); });
  Command(cmGenerate);
  Check([&] {
    // After "File: " there are 14 places: three dots and the last 11 characters of the 23 in
    // VERYLONGGRAMMARNAME.PAS.
    EXPECT_EQ(ProgressText(*Screen, 3, 2, 20), "File: ...MARNAME.PAS") << ScreenText();
    // Here 29 places are left: three dots and the last 26 characters, with the closing slash among
    // them.
    EXPECT_EQ(ProgressText(*Screen, 3, 3, 35), "from: ...ong directory of grammars/");
  });
  Key(kbEnter);
  Run();
}

TEST_F(WorkbenchTest, AClickEndsTheWaitToo) {
  WriteFile("CALC.GRM", ExprGrammar);
  // Style 1 makes the output a Unit instead of a Program, both in the window's text and in the
  // file.
  OutputStyle = 1;
  Check([&] { OpenGrammar("CALC.GRM"); });
  Command(cmGenerate);
  Check([&] { EXPECT_EQ(ProgressText(*Screen, 3, 4, 17), " as : Unit       "); });
  // A left click inside the progress window, which covers columns 20 to 59 and rows 7 to 17.
  Screen->PushClick({40, 12});
  Check([&] { EXPECT_FALSE(Shows("Generating")); });
  Run();
  EXPECT_EQ(ReadFile("CALC.PAS").substr(0, 12), "Unit CALC;\r\n");
}

TEST_F(WorkbenchTest, OnlyAGrammarWindowNamedGrmIsGenerated) {
  // The text is a good grammar, so only the file's name can be the reason for the refusal.
  WriteFile("NOTES.TXT", ExprGrammar);
  WriteFile("lower.grm", "s = 'A' .\r\n");
  Command(cmGenerate);                 // no window at all
  Check([&] {
    EXPECT_TRUE(Shows("Cannot perform Generation.")) << ScreenText();
    EXPECT_TRUE(Shows(".GRM file required"));
  });
  Key(kbEnter);
  Check([&] { OpenGrammar("NOTES.TXT"); });
  Command(cmGenerate);
  Check([&] {
    EXPECT_TRUE(Shows("Cannot perform Generation.")) << ScreenText();
    EXPECT_FALSE(Shows("Generating"));
  });
  Key(kbEnter);
  Command(cmShowClipboard);
  Command(cmGenerate);
  Check([&] { EXPECT_TRUE(Shows(".GRM file required")) << "the clipboard is no grammar window"; });
  Key(kbEnter);
  Check([&] { OpenGrammar("lower.grm"); });
  GenerateAndConfirm();
  Run();
  // The extension is replaced by .PAS in capitals while the base name keeps its case.
  EXPECT_FALSE(ReadFile("lower.PAS").empty()) << ".grm is a grammar file too, in any case";
  EXPECT_FALSE(std::filesystem::exists(Dir / "NOTES.PAS"));
}

TEST_F(WorkbenchTest, AnErrorShowsItsMessageAndPlaceWithTheCursorOnIt) {
  // On the third line four blanks come first, x is in column 5 and the ')' in column 7, which is
  // the place expected below.
  WriteFile("BAD.GRM", "s = 'A' .\r\nt = 'B'\r\n    x ) .\r\n");
  TGrammarEditWindow* Window = nullptr;
  Check([&] { Window = OpenGrammar("BAD.GRM"); });
  Command(cmGenerate);
  Check([&] {
    EXPECT_FALSE(Shows("Generating")) << "the progress window goes before the box";
    EXPECT_TRUE(Shows(">)< is not a metasymbol")) << ScreenText();
    EXPECT_TRUE(Shows("Line 3, column 7.")) << "a line of its own under the message";
    EXPECT_TRUE(Shows(" Error "));
    ASSERT_EQ(GenErrorPos, (TSourcePos{3, 7})) << "the ')' itself";
    EXPECT_EQ(Window->Editor->CurLine(), 2) << "the cursor is there while the box is up";
    EXPECT_EQ(Window->Editor->CurColumn(), 6);
    EXPECT_NE(ScreenText().find(" 3:7 "), std::string::npos) << "the indicator follows\n" << ScreenText();
  });
  Key(kbEnter);
  Check([&] {
    EXPECT_FALSE(Shows("Line 3, column 7."));
    EXPECT_EQ(Window->Editor->CurLine(), 2);
    EXPECT_FALSE(TView::CommandEnabled(cmMake));
    // A failed run sets CompiledWindow too, so a window in it does not prove that the generation
    // succeeded.
    EXPECT_EQ(CompiledWindow, Window);
  });
  Run();
  EXPECT_FALSE(std::filesystem::exists(Dir / "BAD.PAS"));
}

// With tabs in the line the box's column is the one the editor's indicator shows, and the
// cursor is on the symbol itself.
TEST_F(WorkbenchTest, TheErrorsColumnIsCountedAsTheEditorShowsTabs) {
  // Tab stops are 8 columns apart. Counted from 0, the first tab leads to column 8 where t stands,
  // '=' is at 10, the second tab leads to 16, 'B' takes 16 to 18 and the ')' is at 20, shown as
  // column 21.
  WriteFile("TABS.GRM", "s = 'A' .\r\n\tt =\t'B' ) .\r\n");
  TGrammarEditWindow* Window = nullptr;
  Check([&] { Window = OpenGrammar("TABS.GRM"); });
  Command(cmGenerate);
  Check([&] {
    EXPECT_TRUE(Shows("Line 2, column 21.")) << ScreenText();
    EXPECT_EQ(Window->Editor->CurColumn(), 20);
    // The column is a matter of display; this checks that the position in the buffer is the
    // symbol's own.
    EXPECT_EQ(Window->Editor->BufChar(Window->Editor->CurPtr), ')');
    EXPECT_NE(ScreenText().find(" 2:21 "), std::string::npos) << "the indicator says the same\n" << ScreenText();
  });
  Key(kbEnter);
  Run();
}

// The line of an error far down the text is scrolled into sight, to the middle of the
// window, where the centred box would cover it: the box then stands below it.
TEST_F(WorkbenchTest, TheErrorBoxKeepsOffTheErrorsLine) {
  std::string Text;
  for (int I = 0; I < 39; ++I) Text += "r" + std::string(static_cast<size_t>(I % 26 + 1), 'a') + " = 'A' .\r\n";
  WriteFile("FAR.GRM", Text + "last = 'B' ] .\r\n" + Text);
  Check([&] { OpenGrammar("FAR.GRM"); });
  Command(cmGenerate);
  Check([&] {
    EXPECT_TRUE(Shows("Line 40, column 12.")) << ScreenText();
    // A value of -1 means not found. ErrorRow is asserted below, and a BoxTop left at -1 fails the
    // comparison with it.
    int ErrorRow = -1, BoxTop = -1;
    for (int Y = 0; Y < 25; ++Y) {
      if (Row(Y).find("last = 'B' ] .") != std::string::npos) ErrorRow = Y;
      // Only the first row with the title counts, which is the box's top edge.
      if (BoxTop < 0 && Row(Y).find(" Error ") != std::string::npos) BoxTop = Y;
    }
    ASSERT_GE(ErrorRow, 0) << "the line is in sight\n" << ScreenText();
    EXPECT_GT(BoxTop, ErrorRow) << ScreenText();
    EXPECT_EQ(Screen->RowText(BoxTop).substr(20, 1), "\xC9") << "still centred across";
  });
  Key(kbEnter);
  Run();
}

// A box opened while the terminal is shrunk to 20x5 keeps its own size and is whole and
// centred again when the terminal grows back: the About box, an error box.
TEST_F(WorkbenchTest, ABoxOpenedOnAShrunkTerminalIsWholeWhenItGrows) {
  WriteFile("BAD.GRM", "s = 'A' .\r\nt = 'B'\r\n    x ) .\r\n");
  Check([&] { OpenGrammar("BAD.GRM"); });
  // Frame's B corner lies just outside the box, so the last corner is drawn at B - 1. The error
  // box is 40 by 9: its left column is (80 - 40) / 2 = 20 and its top row 1 + (23 - 9) / 2 = 8.
  // The About box is 30 by 12, which gives 25 and 6.
  const struct {
    uint16_t Command;
    const char* Shown;
    TRect Frame;                       // on the screen, below the menu bar
  } Cases[] = {{cmGenerate, "Line 3, column 7.", TRect(20, 8, 60, 17)},
               {cmAbout, "Compiler's Compiler", TRect(25, 6, 55, 18)}};
  for (const auto& C : Cases) {
    // The order matters: the box has to open while the screen is small and still be open when it
    // grows, so both resizes come before the key that closes it.
    Screen->PushResize(20, 5);
    Command(C.Command);
    Screen->PushResize(80, 25);
    // The check is played after the loop has ended; C names an element of Cases, which lives until
    // the test returns.
    Check([&] {
      EXPECT_TRUE(Shows(C.Shown)) << ScreenText();
      EXPECT_EQ(Screen->RowText(C.Frame.A.Y).substr(static_cast<size_t>(C.Frame.A.X), 1), "\xC9") << ScreenText();
      EXPECT_EQ(Screen->RowText(C.Frame.B.Y - 1).substr(static_cast<size_t>(C.Frame.B.X - 1), 1), "\xBC")
          << ScreenText();
    });
    Key(kbEnter);
  }
  Run();
}

TEST_F(WorkbenchTest, AFailedRunLeavesTheEnabledCommandsAsTheyWere) {
  WriteFile("GOOD.GRM", ExprGrammar);
  // The bracket is never closed, so this run fails after GOOD.GRM's has enabled the commands.
  WriteFile("BAD.GRM", "s = [ 'A' .\r\n");
  Check([&] { OpenGrammar("GOOD.GRM"); });
  GenerateAndConfirm();
  Check([&] { OpenGrammar("BAD.GRM"); });
  Command(cmGenerate);
  Check([&] { EXPECT_TRUE(Shows("] or } expected instead of %")) << ScreenText(); });
  Key(kbEnter);
  Check([&] {
    // These were enabled by the good run, and the failed one must not take them back.
    for (uint16_t C : {cmSyntaxTree, cmPonctuation, cmKeyWords, cmMake})
      EXPECT_TRUE(TView::CommandEnabled(C)) << C;
  });
  Run();
}

// An error found while the program is written (the tree was fine) puts the cursor on its
// place as well, while its box is up and after.
TEST_F(WorkbenchTest, AnErrorFoundWhileWritingPutsTheCursorOnItsPlace) {
  // Where counts from 1 with tabs widened to stops of 8. In the last case 'C' begins at column 9
  // and the tab after it leads to column 17, where c stands.
  const struct {
    const char* Text;
    const char* Message;
    TSourcePos Where;
  } Cases[] = {
      {"'+' = Plus .\r\ns = e .\r\ne = e '+' t | t .\r\nt = 'X' .\r\n", "Left recursion in e", {3, 5}},
      {"s = 'A' a | b .\r\nb = 'B' .\r\na = 'C'\r\n    c .\r\n", "SubRule c not found", {4, 5}},
      {"s = 'A' a .\r\na =\t'C'\tc .\r\n", "SubRule c not found", {2, 17}},  // after tabs
  };
  // The windows are kept outside the loop because the steps are played by Run(), when the loop's
  // own variables are gone.
  TGrammarEditWindow* Windows[std::size(Cases)] = {};
  for (size_t I = 0; I < std::size(Cases); ++I) {
    const auto& C = Cases[I];
    const std::string Name = "WRITE" + std::to_string(I) + ".GRM";
    WriteFile(Name, C.Text);
    TGrammarEditWindow*& Window = Windows[I];
    // Name is local to the loop body and is captured by value; Window refers to an element of the
    // array above, so a reference is enough.
    Check([&Window, Name, this] { Window = OpenGrammar(Name); });
    Command(cmGenerate);
    Check([&] {
      EXPECT_TRUE(Shows(C.Message)) << ScreenText();
      EXPECT_EQ(GenErrorPos, C.Where) << C.Message;
      EXPECT_EQ(Window->Editor->CurLine(), static_cast<int>(C.Where.Line) - 1) << C.Message;
      EXPECT_EQ(Window->Editor->CurColumn(), static_cast<int>(C.Where.Col) - 1) << C.Message;
    });
    Key(kbEnter);
    Check([&] {
      EXPECT_EQ(Window->Editor->CurLine(), static_cast<int>(C.Where.Line) - 1) << C.Message;
      // Each case ends without its window, so the next grammar is opened on an empty desktop.
      Destroy(Window);
    });
  }
  Run();
}

TEST_F(WorkbenchTest, AnOutputFileThatCannotBeWrittenIsReportedAndTheTextSurvives) {
  WriteFile("CALC.GRM", ExprGrammar);
  std::filesystem::create_directory(Dir / "CALC.PAS");   // in the way of the output file
  TGrammarEditWindow* Window = nullptr;
  Check([&] {
    Window = OpenGrammar("CALC.GRM");
    // The change makes the editor modified, so the checks below can tell that a failed run neither
    // loses the text nor counts it as saved.
    Window->Editor->InsertText("@ unsaved @", false);
  });
  Command(cmGenerate);
  Check([&] {
    EXPECT_TRUE(Shows("Cannot write")) << ScreenText();
    EXPECT_TRUE(Shows("Is a directory")) << "the reason";
    EXPECT_FALSE(Shows("Generating"));
  });
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(Window->Editor->Text().substr(0, 11), "@ unsaved @");
    EXPECT_TRUE(Window->Editor->Modified);
    EXPECT_FALSE(TView::CommandEnabled(cmMake));
    // Destroying the window directly drops the change without a save question.
    Destroy(Window);
  });
  Run();
}

TEST_F(WorkbenchTest, UnsavedTextIsGeneratedIntoTheCurrentDirectory) {
  std::filesystem::create_directory(Dir / "src");
  WriteFile("src/CALC.GRM", "s = 'A' .\r\n");
  TGrammarEditWindow* Window = nullptr;
  Check([&] {
    Window = OpenGrammar("src/CALC.GRM");
    Window->Editor->InsertText("n = 'NEW' .\r\n", false);   // the first rule now
  });
  Command(cmGenerate);
  Check([&] {
    EXPECT_NE(ProgressText(*Screen, 3, 3, 35).find("/src/"), std::string::npos)
        << "the grammar's directory, not the current one";
  });
  Key(kbEnter);
  Check([&] {
    // Generating does not save the grammar: the flag stays set and the file keeps its old text.
    EXPECT_TRUE(Window->Editor->Modified);
    Destroy(Window);
  });
  Run();
  // The progress window names the grammar's directory, but the output goes to the current one.
  EXPECT_FALSE(std::filesystem::exists(Dir / "src" / "CALC.PAS"));
  EXPECT_NE(ReadFile("CALC.PAS").find("SymbNEW"), std::string::npos) << "read from the editor, not the file";
}

TEST_F(WorkbenchTest, ASuccessfulRunRefreshesTheOpenInspectorsOfItsGrammar) {
  OpenAndGenerate("CALC.GRM", "'+' = Plus .\r\ns = 'A' '+' .\r\n");
  Command(cmPonctuation);
  Command(cmSyntaxTree);
  Check([&] {
    Generated->Select();
    // From position 0 the inserted line becomes the first rule, before the one for '+'.
    Generated->Editor->SetCurPtr(0, false);
    Generated->Editor->InsertText("';' = PointVirgule .\r\n", false);
  });
  GenerateAndConfirm();
  Check([&] {
    // The cast gives null both when no window answers and when one of another type does, so the
    // assertion below covers both.
    auto* Ponct = dynamic_cast<TSymbolListWindow*>(Message(DeskTop, evBroadcast, cmFindPonctuation, nullptr));
    ASSERT_NE(Ponct, nullptr);
    EXPECT_EQ(Ponct->ListBox->Range, 2);
    // Entry 0 is ';', which now stands first in the text, although '+' has the smaller character
    // code.
    EXPECT_EQ(Ponct->ListBox->GetText(0, 255).substr(0, 10), ";     as P");
    EXPECT_EQ(Ponct->ListBox->Focused, 0);
    auto* Tree = dynamic_cast<TSyntaxTreeWindow*>(Message(DeskTop, evBroadcast, cmFindSyntaxTree, nullptr));
    ASSERT_NE(Tree, nullptr);
    // The pointers are compared: the outline's root must lead to the list the second run built,
    // not to the one it showed before.
    EXPECT_EQ(Tree->OutlineView->Root->Alternative, RuleList) << "the tree of the new run";
    Generated->Editor->Modified = false;
  });
  Run();
}

}  // namespace
