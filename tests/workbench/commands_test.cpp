// The smaller commands: Generate Options, Make, About, Video, F1 help, Save and Load desktop.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "grammar/generation_state.h"
#include "inspectors/inspector_commands.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/radio_buttons.h"
#include "vision/editors/edit_window.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/context_help.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/output_style.h"
#include "workbench_fixture.h"

namespace fs = std::filesystem;

namespace {

// COMSPEC for the length of a test.
class TComSpec {
public:
  // Keeps the old value before replacing it, so tests can nest or follow one another without
  // leaking an interpreter into the next. The object has to live until Run() has returned, since
  // Make looks up COMSPEC while the test's commands are being carried out.
  explicit TComSpec(const std::string& Value) {
    // The comma makes both assignments depend on the if. The text is copied into Saved at once
    // because the pointer from getenv may no longer hold after setenv.
    if (const char* Old = std::getenv("COMSPEC")) Saved = Old, HadOne = true;
    ::setenv("COMSPEC", Value.c_str(), 1);
  }
  ~TComSpec() { HadOne ? (void)::setenv("COMSPEC", Saved.c_str(), 1) : (void)::unsetenv("COMSPEC"); }

private:
  std::string Saved;
  // Tells a COMSPEC that was unset from one set to an empty string: the first is removed again at
  // the end, the second is put back as empty.
  bool HadOne = false;
};

// ---- Generate Options -----------------------------------------------------------------------

TEST_F(WorkbenchTest, TheOptionsDialogShowsAndSetsTheOutputStyle) {
  // On 80 by 25 the desktop has 23 rows, starting at screen row 1. A 30 by 10 dialog therefore
  // starts at column (80 - 30) / 2 = 25 and row 1 + (23 - 10) / 2 = 7, and ends at column 54, row
  // 16. \xC9 and \xBC are the top left and bottom right corners of the double frame.
  Command(cmOutputStyle);
  Check([&] {
    EXPECT_NE(Row(7).find(" Generate Options "), std::string::npos) << ScreenText();
    EXPECT_EQ(Row(7).substr(25, 1), "\xC9");
    EXPECT_EQ(Row(16).substr(54, 1), "\xBC") << "30 by 10, centred";
    EXPECT_EQ(Row(9).substr(27, 20), " Generate Output ...");
    // The style buttons sit at (2, 4) inside the dialog, hence screen column 25 + 2 = 27 and row 7
    // + 4 = 11, with the second one on row 12. \x07 is the bullet of the chosen button.
    EXPECT_EQ(Row(11).substr(27, 15), " (\x07) as Program");
    EXPECT_EQ(Row(12).substr(27, 15), " ( ) as Unit   ");
    EXPECT_NE(Row(14).find("OK"), std::string::npos);
    EXPECT_NE(Row(14).find("Cancel"), std::string::npos);
  });
  // The dialog opens with the focus in the style buttons, so Down alone moves the choice to the
  // second one, and Enter accepts it without going to OK first.
  Key(kbDown);
  Key(kbEnter);
  Check([&] { EXPECT_EQ(OutputStyle, 1); });
  Command(cmOutputStyle);
  Check([&] { EXPECT_EQ(Row(12).substr(27, 15), " (\x07) as Unit   ") << "the dialog opens on the current style"; });
  // The choice is moved before Esc so that a dialog writing its state back on every close would
  // show up as style 0.
  Key(kbUp);
  Key(kbEsc);
  Check([&] { EXPECT_EQ(OutputStyle, 1) << "Esc keeps the style"; });
  Command(cmOutputStyle);
  Key(kbUp);
  Key(kbTab);
  Key(kbTab);                          // to Cancel
  Key(kbEnter);
  Check([&] { EXPECT_EQ(OutputStyle, 1) << "Cancel keeps the style"; });
  Command(cmOutputStyle);
  Key(kbAltG);                         // the label's hot key reaches the buttons
  Key(kbUp);
  Key(kbEnter);
  Check([&] { EXPECT_EQ(OutputStyle, 0); });
  Run();
}

TEST_F(WorkbenchTest, TheOptionsDialogIsThirtyByTenWithTwoStyleButtons) {
  TOutputStyleDialog Dialog;
  TRect Bounds = Dialog.GetBounds();
  EXPECT_EQ(Bounds.B.X - Bounds.A.X, 30);
  EXPECT_EQ(Bounds.B.Y - Bounds.A.Y, 10);
  EXPECT_EQ(Dialog.Options & ofCentered, ofCentered);
  EXPECT_EQ(Dialog.HelpCtx, hcNoContext);
  EXPECT_EQ(Dialog.StyleButtons->GetBounds().A, (TPoint{2, 4}));
  EXPECT_EQ(Dialog.StyleButtons->GetBounds().B, (TPoint{28, 6}));
  EXPECT_EQ(Dialog.StyleButtons->Strings, (std::vector<std::string>{"as Program", "as Unit   "}));
  // Whatever is exchanged with the dialog has to be exactly two bytes long; a further control with
  // data of its own would change this size.
  EXPECT_EQ(Dialog.DataSize(), 2u);
}

// ---- Make -----------------------------------------------------------------------------------

TEST_F(WorkbenchTest, MakeRunsTheInterpreterWithTheTailAsWords) {
  // The space in the directory name shows whether the path of the .PAS file reaches the
  // interpreter as one word or is split in two.
  fs::create_directory(Dir / "my dir");
  WriteFile("my dir/CALC.GRM", ExprGrammar);
  // The stub writes each argument it gets on a line of its own, so the file "args" shows where one
  // word ends and the next begins. ${VELDOR_MESSAGES-unset}, without a colon, gives "unset" only
  // when the variable does not exist at all; one set to nothing would leave "record" empty.
  std::string Stub = WriteFile("stub.sh", "#!/bin/sh\nfor a; do printf '%s\\n' \"$a\"; done > '" +
                                              (Dir / "args").string() + "'\n"
                                              "printf '%s' \"${VELDOR_MESSAGES-unset}\" > '" +
                                              (Dir / "record").string() + "'\n");
  fs::permissions(Stub, fs::perms::owner_all);
  TComSpec ComSpec(Stub);
  Check([&] { OpenGrammar("my dir/CALC.GRM"); });
  GenerateAndConfirm();
  Command(cmMake);
  Check([&] {
    EXPECT_EQ(Screen->SuspendCount(), 1);
    EXPECT_FALSE(Screen->Suspended()) << "the workbench is back";
    EXPECT_FALSE(Shows("Dos Error")) << ScreenText();
    // Message returns the view that handled the event, so a null result means that no view on the
    // desktop answered as the message list.
    EXPECT_EQ(Message(DeskTop, evBroadcast, cmFindMessages, nullptr), nullptr)
        << "the user's own interpreter: nothing is recorded, nothing listed";
  });
  Run();
  // Four words are expected: /C, the compiler, its switches run together, and the path with its
  // space intact. The files are read after Run() because the stub writes them while Make is
  // carried out.
  EXPECT_EQ(ReadFile("args"), "/C\nD:\\TP\\BIN\\TPC\n/C/F/TD:\\TP\\BIN\n" + (Dir / "my dir" / "CALC.PAS").string() + "\n");
  EXPECT_EQ(ReadFile("record"), "unset");
}

// The bundled interpreter with a stand-in fpc on the PATH that says what a compiler says,
// makes what it would make, and ends with Status.
class BundledMakeTest : public WorkbenchTest {
protected:
  void SetUp() override {
    WorkbenchTest::SetUp();
    if (const char* Old = std::getenv("COMSPEC")) SavedComSpec = Old;
    ::unsetenv("COMSPEC");
    SavedPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    fs::create_directory(Dir / "bin");
    ::setenv("PATH", ((Dir / "bin").string() + ":" + SavedPath).c_str(), 1);
    // The interpreter waits for Enter after a failure: it reads no terminal here.
    SavedStdin = ::dup(STDIN_FILENO);
    // /dev/null reports end of input at once, so a wait for Enter returns instead of hanging the
    // test.
    const int Null = ::open("/dev/null", O_RDONLY);
    ::dup2(Null, STDIN_FILENO);
    ::close(Null);
  }
  // Undoes SetUp before the base class tears down its part. Standard input belongs to the whole
  // process, so without this the tests that follow would still read from /dev/null.
  void TearDown() override {
    ::dup2(SavedStdin, STDIN_FILENO);
    ::close(SavedStdin);
    ::setenv("PATH", SavedPath.c_str(), 1);
    if (!SavedComSpec.empty()) ::setenv("COMSPEC", SavedComSpec.c_str(), 1);
    WorkbenchTest::TearDown();
  }
  void Compiler(const std::string& Says, int Status, const std::string& Makes = "") {
    const std::string Path = WriteFile("bin/fpc", "#!/bin/sh\nprintf '%s' '" + Says + "'\n" +
                                                      (Makes.empty() ? "" : "touch '" + (Dir / Makes).string() + "'\n") +
                                                      "exit " + std::to_string(Status) + "\n");
    fs::permissions(Path, fs::perms::owner_all);
  }
  // The line of the generated CALC.PAS that holds Text.
  int LineOf(const std::string& Text) {
    const std::string Code = ReadFile("CALC.PAS");
    return static_cast<int>(std::count(Code.begin(), Code.begin() + static_cast<long>(Code.find(Text)), '\n')) + 1;
  }

  // An empty SavedComSpec stands for no earlier value, and TearDown then leaves COMSPEC unset.
  std::string SavedComSpec, SavedPath;
  int SavedStdin = -1;
};

TEST_F(BundledMakeTest, TheCompilersMessagesAreListedAndLeadToTheirPlaces) {
  WriteFile("CALC.GRM", ExprGrammar);
  Check([&] { OpenGrammar("CALC.GRM"); });
  GenerateAndConfirm();
  std::string Line;
  Check([&] {
    // The line number can only be looked up once CALC.PAS has been generated, so the compiler is
    // written here, between the generation and Make. Line is declared outside because the later
    // checks build their expected texts from it.
    Line = std::to_string(LineOf("Traiteexpr;"));
    Compiler("Compiling CALC.PAS\nCALC.PAS(" + Line + ",7) Error: Identifier not found \"Traiteexpr\"\n"
             "CALC.PAS(99) Fatal: There were 1 errors compiling module, stopping\nFatal: Compilation aborted\n", 1);
  });
  Command(cmMake);
  Check([&] {
    EXPECT_EQ(Screen->SuspendCount(), 1);
    EXPECT_TRUE(Shows(" Messages ")) << ScreenText();
    EXPECT_TRUE(Shows("CALC.PAS:" + Line + ":7: error: Identifier not found \"Traiteexpr\"")) << ScreenText();
    EXPECT_TRUE(Shows("  in the code of rule term, CALC.GRM:6:1"));
    EXPECT_TRUE(Shows("CALC.PAS not compiled: 1 error"));
    EXPECT_FALSE(Shows("There were")) << "the compiler's wind-up is left out";
    EXPECT_TRUE(Shows("line " + Line + ": Traiteexpr;")) << "the code line below the list";
  });
  Key(kbEnter);                        // the message: CALC.PAS at its place
  Check([&] {
    TGrammarEditWindow* Pas = Current();
    ASSERT_NE(Pas, nullptr);
    EXPECT_EQ(Pas->Editor->FileName, (Dir / "CALC.PAS").string());
    // The editor counts lines and columns from 0, the compiler from 1, hence the + 1 on both.
    EXPECT_EQ(Pas->Editor->CurLine() + 1, std::stoi(Line));
    EXPECT_EQ(Pas->Editor->CurColumn() + 1, 7);
    EXPECT_TRUE(Shows(" Messages ")) << "the list stays in sight\n" << ScreenText();
  });
  // The jump made CALC.PAS the active window. Shift-F6 goes back to the list, where Down moves
  // from the message to the rule line below it.
  Key(kbShiftF6);
  Key(kbDown);
  Key(kbEnter);                        // the rule line: the grammar at rule term
  Check([&] {
    TGrammarEditWindow* Grammar = Current();
    ASSERT_NE(Grammar, nullptr);
    EXPECT_EQ(Grammar->Editor->FileName, (Dir / "CALC.GRM").string());
    EXPECT_EQ(Grammar->Editor->CurLine(), 5);
    EXPECT_EQ(Grammar->Editor->CurColumn(), 0);
    EXPECT_FALSE(Grammar->Editor->Modified);
  });
  Run();
}

// A .PAS window opened by an earlier Make shows the file as the next generation wrote it,
// unless it holds changes of its own.
TEST_F(BundledMakeTest, AnUnchangedPasWindowFollowsTheFileWrittenSince) {
  WriteFile("CALC.GRM", ExprGrammar);
  TGrammarEditWindow* Grammar = nullptr;
  Check([&] { Grammar = OpenGrammar("CALC.GRM"); });
  GenerateAndConfirm();
  Check([&] { Compiler("CALC.PAS(2,1) Error: first\n", 1); });
  Command(cmMake);
  Key(kbEnter);                        // CALC.PAS opens
  std::string Newer;
  Check([&] {
    Compiler("CALC.PAS(3,1) Error: second\n", 1);
    // The added first line makes the file on disk differ from the text in the open window. The old
    // contents have to be read before WriteFile replaces them.
    Newer = "{ written again }\r\n" + ReadFile("CALC.PAS");
    WriteFile("CALC.PAS", Newer);
    // The .PAS window is active after the jump, and Make only accepts a grammar window, so the
    // grammar has to be selected again before the next Make.
    Grammar->Select();
  });
  Command(cmMake);
  Key(kbEnter);
  Check([&] {
    TGrammarEditWindow* Pas = Current();
    ASSERT_NE(Pas, nullptr);
    EXPECT_EQ(Pas->Editor->FileName, (Dir / "CALC.PAS").string());
    EXPECT_EQ(Pas->CurrentText(), Newer) << "the file as it is now";
    EXPECT_EQ(Pas->Editor->CurLine(), 2);
    // The insertion marks the window as modified; the file is then changed on disk as well, so
    // window and file now disagree and the third Make must not reload.
    Pas->Editor->InsertText("{ mine }", false);
    WriteFile("CALC.PAS", "Program CALC;\r\nbegin\r\nend.\r\n");
    Grammar->Select();
  });
  Command(cmMake);
  Key(kbEnter);
  Check([&] {
    TGrammarEditWindow* Pas = Current();
    ASSERT_NE(Pas, nullptr);
    EXPECT_TRUE(Pas->Editor->Modified);
    EXPECT_NE(Pas->CurrentText().find("{ mine }"), std::string::npos) << "the user's changes stay";
    // The window still holds unsaved text, so it is removed here, before the run ends.
    Destroy(Pas);
  });
  Run();
}

TEST_F(BundledMakeTest, AGoodCompilationSaysWhatWasWritten) {
  WriteFile("CALC.GRM", ExprGrammar);
  Check([&] { OpenGrammar("CALC.GRM"); });
  GenerateAndConfirm();
  Compiler("CALC.PAS(3,5) Warning: one\nCALC.PAS(4,5) Warning: two\nLinking CALC\n", 0, "CALC");
  Command(cmMake);
  Check([&] {
    EXPECT_TRUE(Shows("CALC.PAS compiled: CALC written, 0 errors, 2 warnings")) << ScreenText();
    EXPECT_TRUE(Shows("CALC.PAS:4:5: warning: two"));
  });
  Run();
}

TEST_F(BundledMakeTest, AGrammarElsewhereIsCompiledThereAndTheResultSaysSo) {
  fs::create_directory(Dir / "src");
  WriteFile("src/CALC.GRM", ExprGrammar);
  // The generation does not write into src/, so a .PAS file is put beside the grammar by hand.
  // Make compiles that one, and the result line names it with its full path, where a file in the
  // current directory is shown by its bare name.
  WriteFile("src/CALC.PAS", "Program CALC;\r\nbegin\r\nend.\r\n");
  Check([&] { OpenGrammar("src/CALC.GRM"); });
  GenerateAndConfirm();                // writes CALC.PAS here, not in src/
  Compiler("", 0, "src/CALC");
  Command(cmMake);
  Check([&] {
    EXPECT_TRUE(Shows((Dir / "src" / "CALC.PAS").string() + " compiled: CALC written")) << ScreenText();
  });
  Run();
}


TEST_F(WorkbenchTest, MakeRefusesWhatIsNotTheGeneratedGrammar) {
  WriteFile("A.GRM", ExprGrammar);
  WriteFile("B.GRM", ExprGrammar);
  // An interpreter that exists and succeeds: if a refusal failed to hold, Make would run it
  // without an error box, and the suspend count at the end would give it away.
  TComSpec ComSpec("/bin/true");
  Command(cmMake);
  Check([&] {
    EXPECT_TRUE(Shows("Cannot Make EXE/TPU File.")) << ScreenText();
    EXPECT_TRUE(Shows(".GRM File Required"));
  });
  Key(kbEnter);
  TGrammarEditWindow* A = nullptr;
  Check([&] {
    A = OpenGrammar("A.GRM");
    OpenGrammar("B.GRM");
  });
  Command(cmMake);
  Check([&] { EXPECT_TRUE(Shows("Generated .PAS File Required")) << "before any generation"; });
  Key(kbEnter);
  GenerateAndConfirm();                // B
  // B is the grammar generated last, so a grammar window alone is not enough: Make wants the
  // active one to be the one that was generated.
  Check([&] { A->Select(); });
  Command(cmMake);
  Check([&] { EXPECT_TRUE(Shows("Generated .PAS File Required")) << "another grammar was generated"; });
  Key(kbEnter);
  Command(cmKeyWords);                 // an inspector is the active window
  Command(cmMake);
  Check([&] { EXPECT_TRUE(Shows(".GRM File Required")) << ScreenText(); });
  Key(kbEnter);
  Check([&] { EXPECT_EQ(Screen->SuspendCount(), 0) << "nothing was run"; });
  Run();
}

TEST_F(WorkbenchTest, AMissingInterpreterReportsDosErrorTwo) {
  WriteFile("CALC.GRM", ExprGrammar);
  TComSpec ComSpec((Dir / "no-such-interpreter").string());
  Check([&] { OpenGrammar("CALC.GRM"); });
  GenerateAndConfirm();
  Command(cmMake);
  Check([&] {
    EXPECT_TRUE(Shows("Dos Error #2 reported")) << ScreenText();
    // The screen is handed over before the interpreter is found to be missing, so the count is 1
    // even though nothing ran, and the workbench has to take the screen back on this path too.
    EXPECT_EQ(Screen->SuspendCount(), 1);
    EXPECT_FALSE(Screen->Suspended());
  });
  Key(kbEnter);
  Run();
}

// ---- About and Video ------------------------------------------------------------------------

TEST_F(WorkbenchTest, TheAboutBoxIsCentredAt25And50Lines) {
  // Each turn makes an application of its own size and plays it to the end with Run() before the
  // next one is made.
  for (int Rows : {25, 50}) {
    MakeApp(80, Rows);
    // Screen row 0 is the menu bar and the last row the status line, which leaves Rows - 2 for the
    // desktop. The box is 12 rows high, so its lower edge is at Top + 11.
    int Top = 1 + (Rows - 2 - 12) / 2;
    Command(cmAbout);
    Check([&, Top] {
      EXPECT_EQ(Row(Top).substr(25, 1), "\xC9") << Rows << " rows\n" << ScreenText();
      EXPECT_EQ(Row(Top + 11).substr(54, 1), "\xBC") << Rows << " rows";
      EXPECT_NE(Row(Top).find(" Information "), std::string::npos);
      EXPECT_TRUE(Shows("VELDOR"));
      EXPECT_TRUE(Shows("Compiler's Compiler"));
      EXPECT_TRUE(Shows("release 2.0"));
    });
    Key(kbEsc);
    Check([&] { EXPECT_FALSE(Shows("Compiler's Compiler")); });
    Run();
  }
  EXPECT_EQ(1 + (25 - 2 - 12) / 2, 6) << "line 5 of the desktop";
  EXPECT_EQ(1 + (50 - 2 - 12) / 2, 19) << "line 18 of the desktop";
}

TEST_F(WorkbenchTest, VideoTogglesBetween25And50LinesAndKeepsTheWindows) {
  WriteFile("A.GRM", "a = 'A' .\r\n");
  Check([&] { OpenGrammar("A.GRM"); });
  Command(cmVideoMode);
  Check([&] {
    EXPECT_EQ(Screen->RequestedRows(), 50);
    // 50 lines less the menu bar and the status line.
    EXPECT_EQ(DeskTop->Size.Y, 48);
    EXPECT_NE(App().ScreenMode() & smFont8x8, 0);
    ASSERT_NE(Current(), nullptr);
  });
  Command(cmAbout);
  Check([&] { EXPECT_EQ(Row(19).substr(25, 1), "\xC9") << ScreenText(); });
  Key(kbEnter);
  Command(cmVideoMode);
  Check([&] {
    EXPECT_EQ(Screen->RequestedRows(), 25);
    EXPECT_EQ(DeskTop->Size.Y, 23);
    EXPECT_EQ(App().ScreenMode() & smFont8x8, 0);
    ASSERT_NE(Current(), nullptr);
  });
  Run();
}

// Starting with 30 lines tells a return to the earlier size from a fixed switch to 25. The status
// line on row 29, the last one, shows that the views were laid out anew for that size.
TEST_F(WorkbenchTest, VideoToggledTwiceComesBackToTheLinesTheProgramStartedWith) {
  MakeApp(80, 30);
  Command(cmVideoMode);
  Check([&] { EXPECT_EQ(DeskTop->Size.Y, 48); });
  Command(cmVideoMode);
  Check([&] {
    EXPECT_EQ(Screen->RequestedRows(), 30);
    EXPECT_EQ(DeskTop->Size.Y, 28);
    EXPECT_EQ(Row(29).substr(0, 8), " F1 Help") << ScreenText();
  });
  Run();
}

// ---- F1 -------------------------------------------------------------------------------------

class HelpTest : public WorkbenchTest {
protected:
  // copy_file fails when the target already exists, so this can be called once per test directory.
  // The help file must have been built into VELDOR_BINARY_DIR beforehand.
  void CopyHelpFile() { fs::copy_file(VELDOR_BINARY_DIR "/VELDRHLP.HLP", Dir / "VELDRHLP.HLP"); }
};

TEST_F(HelpTest, TheHelpWindowsStatusLineNamesItsOwnKeysWhichReachIt) {
  CopyHelpFile();
  Key(kbF1);
  Check([&] {
    EXPECT_NE(Row(24).find("Alt+F1 Previous topic"), std::string::npos) << Row(24);
    EXPECT_NE(Row(24).find("Esc Close"), std::string::npos) << Row(24);
    EXPECT_EQ(Row(24).find("F3 Open"), std::string::npos) << "not the editor's keys: " << Row(24);
  });
  Key(kbTab);                          // the first link, followed
  Key(kbEnter);
  Check([&] { EXPECT_FALSE(Shows("VELDOR Help Contents")) << ScreenText(); });
  Key(kbAltF1);                        // and back: the key reaches the help window
  Check([&] { EXPECT_TRUE(Shows("VELDOR Help Contents")) << ScreenText(); });
  Key(kbEsc);
  Check([&] { EXPECT_FALSE(HelpActive); });
  Run();
}

TEST_F(HelpTest, F1OpensThePageOfTheCurrentContextOnce) {
  CopyHelpFile();
  EXPECT_EQ(LocateHelpFile(), "VELDRHLP.HLP") << "the current directory is looked at first";
  Key(kbF1);
  Check([&] {
    EXPECT_TRUE(HelpActive);
    EXPECT_TRUE(Shows("VELDOR Help Contents")) << ScreenText();
  });
  Key(kbF1);                           // inside the help window: not served again
  Check([&] {
    int HelpWindows = 0;
    // A help window is counted by its title row, which holds both " Help " and the double line of
    // the frame. The menu bar or status line may contain the word but not the frame, and so does
    // not count.
    for (int Y = 0; Y < 25; ++Y) HelpWindows += Row(Y).find(" Help ") != std::string::npos && Row(Y).find("\xCD") != std::string::npos;
    EXPECT_EQ(HelpWindows, 1) << ScreenText();
  });
  Key(kbEsc);
  Check([&] {
    EXPECT_FALSE(HelpActive);
    EXPECT_FALSE(Shows("VELDOR Help Contents"));
  });
  Key(kbAltF);
  Key(kbF1);                           // the highlighted entry's page: File, New
  Check([&] { EXPECT_TRUE(Shows("File, New")) << ScreenText(); });
  // One Esc for the help window, one for the File menu still open beneath it.
  Key(kbEsc);
  Key(kbEsc);
  Run();
}

TEST_F(HelpTest, F1OpensHelpDuringTheGenerationWaitWithoutEndingIt) {
  CopyHelpFile();
  WriteFile("CALC.GRM", ExprGrammar);
  Check([&] { OpenGrammar("CALC.GRM"); });
  // The wait ends on a key press, so F1 has to be taken for help before the wait sees it as that
  // key. The Enter further down shows that an ordinary key still ends it.
  Command(cmGenerate);
  Key(kbF1);
  Check([&] { EXPECT_TRUE(Shows("VELDOR Help Contents")) << ScreenText(); });
  Key(kbEsc);
  Check([&] {
    EXPECT_FALSE(Shows("VELDOR Help Contents"));
    EXPECT_TRUE(Shows("Click Mouse or Press Key")) << "still waiting";
  });
  Key(kbEnter);
  Check([&] { EXPECT_FALSE(Shows("Generating")); });
  Run();
}

TEST_F(HelpTest, F1InTheErrorBoxShowsThePageOnGenerationErrors) {
  CopyHelpFile();
  WriteFile("BAD.GRM", "prog A B .\r\n");
  Check([&] { OpenGrammar("BAD.GRM"); });
  Command(cmGenerate);
  Key(kbF1);
  Check([&] {
    EXPECT_TRUE(Shows("A rule's name is not followed by")) << "the message's entry\n" << ScreenText();
    EXPECT_FALSE(Shows("Generate stops at the first")) << "the page opens at the message, not at its top";
  });
  Key(kbEsc);
  Check([&] {
    EXPECT_FALSE(Shows("A rule's name is not followed by"));
    EXPECT_TRUE(Shows("Line 1, column 6.")) << "the box is still up\n" << ScreenText();
  });
  Key(kbEnter);
  Check([&] { EXPECT_FALSE(Shows("Line 1, column 6.")); });
  Run();
}

// The places are filled from the last to the first, so each new file has to win over those already
// there. Empty files will do, since the search does not look at their contents.
TEST_F(HelpTest, TheHelpFileIsLookedForHereThenBesideTheProgramThenInShare) {
  fs::create_directories(Dir / "bin");
  fs::create_directories(Dir / "share" / "veldor");
  fs::current_path(Dir / "bin");
  EXPECT_EQ(FindHelpFile((Dir / "bin").string()), "") << "in none of the three places";
  WriteFile("share/veldor/VELDRHLP.HLP", "");
  EXPECT_EQ(FindHelpFile((Dir / "bin").string()), (Dir / "bin").string() + "/../share/veldor/VELDRHLP.HLP");
  WriteFile("bin/VELDRHLP.HLP", "");
  // The current directory has to leave bin here; otherwise the file just written would be found as
  // the bare name, and the place beside the program would go untested.
  fs::current_path(Dir);
  EXPECT_EQ(FindHelpFile((Dir / "bin").string()), (Dir / "bin" / "VELDRHLP.HLP").string());
  WriteFile("VELDRHLP.HLP", "");
  EXPECT_EQ(FindHelpFile((Dir / "bin").string()), "VELDRHLP.HLP") << "the bare name when found here";
}

TEST_F(HelpTest, AHelpFileThatCannotBeReadIsReported) {
  WriteFile("VELDRHLP.HLP", "not a help file");
  Key(kbF1);
  Check([&] {
    EXPECT_TRUE(Shows("Could not open help file.")) << ScreenText();
    EXPECT_TRUE(Shows(" Error "));
  });
  Key(kbEnter);
  Check([&] {
    // The flag has to be cleared after a failed opening too, because F1 is not served while help
    // counts as active.
    EXPECT_FALSE(HelpActive);
    EXPECT_FALSE(Shows("Could not open help file."));
  });
  Run();
}

// ---- Save and Load desktop ------------------------------------------------------------------

TEST_F(WorkbenchTest, LoadDesktopReopensTheSavedWindowsInTheirPlaces) {
  WriteFile("A.GRM", "a = 'A' .\r\n\tb = 'B' .\r\n");
  WriteFile("B.GRM", "c = 'C' .\r\n");
  WriteFile("GONE.GRM", "g = 'G' .\r\n");
  Check([&] {
    TGrammarEditWindow* A = OpenGrammar("A.GRM");
    TRect Place(2, 1, 60, 15);
    A->Locate(Place);
    A->MoveCursorTo({2, 12});                         // the column as shown, after the tab
    OpenGrammar("GONE.GRM");
    OpenGrammar("B.GRM");
    Message(&App(), evCommand, cmNew, nullptr);       // untitled: not saved
  });
  Command(cmSaveDesktop);
  Check([&] {
    EXPECT_TRUE(fs::exists(Dir / "VELDOR.DSK"));
    // Removed only after saving, so the desktop file still names a window whose grammar can no
    // longer be opened. Loading has to report it and carry on with the others.
    fs::remove(Dir / "GONE.GRM");
  });
  Command(cmLoadDesktop);
  Check([&] { EXPECT_TRUE(Shows("Cannot find")) << ScreenText(); });
  Key(kbEnter);
  Check([&] {
    auto* B = Current();
    ASSERT_NE(B, nullptr);
    EXPECT_EQ(B->GrammarTitle(), (Dir / "B.GRM").string());
    // B was opened after A and lies on top of it. With GONE.GRM left out between them, A is the
    // next view below, so the stacking order is restored along with the places.
    auto* A = dynamic_cast<TGrammarEditWindow*>(B->NextView());
    ASSERT_NE(A, nullptr);
    EXPECT_EQ(A->GrammarTitle(), (Dir / "A.GRM").string());
    EXPECT_EQ(A->GetBounds().A, (TPoint{2, 1}));
    EXPECT_EQ(A->GetBounds().B, (TPoint{60, 15}));
    EXPECT_EQ(A->Editor->CurLine(), 1);
    EXPECT_EQ(A->Editor->CurColumn(), 11) << "after the tab and 'b =', where it was saved";
    int Grammars = 0;
    DeskTop->ForEach([&](TView* V) { Grammars += dynamic_cast<TGrammarEditWindow*>(V) != nullptr; });
    EXPECT_EQ(Grammars, 2) << "the untitled and the missing windows are not back";
    EXPECT_TRUE(TView::CommandEnabled(cmGenerate));
  });
  Run();
}

TEST_F(WorkbenchTest, LoadDesktopWithoutADesktopFileSaysSoAndClosesNothing) {
  WriteFile("A.GRM", "a = 'A' .\r\n");
  Check([&] { OpenGrammar("A.GRM"); });
  // Nothing has saved a desktop in this test. The file has to be tried before any window is
  // closed, or the user would lose the windows and get none back.
  Command(cmLoadDesktop);
  Check([&] { EXPECT_TRUE(Shows("Cannot read the desktop file")) << ScreenText(); });
  Key(kbEnter);
  Check([&] { EXPECT_NE(Current(), nullptr); });
  Run();
}

// Cancel on the question about a modified window stops the loading: the windows and the
// unsaved text stay as they were, and nothing is opened beside them.
TEST_F(WorkbenchTest, LoadDesktopStopsWhenTheUserCancelsAClose) {
  WriteFile("A.GRM", "a = 'A' .\r\n");
  WriteFile("B.GRM", "b = 'B' .\r\n");
  TGrammarEditWindow* A = nullptr;
  Check([&] {
    A = OpenGrammar("A.GRM");
    OpenGrammar("B.GRM");
  });
  // A desktop file that can be read is needed here, so that the cancelled question is what stops
  // the loading and not a missing file.
  Command(cmSaveDesktop);
  Check([&] {
    A->Select();
    A->Editor->InsertText("x", false);
  });
  Command(cmLoadDesktop);
  Check([&] { EXPECT_TRUE(Shows("modified. Save?")) << ScreenText(); });
  Key(kbEsc);
  Check([&] {
    int Grammars = 0;
    // The cast gives null for views of other kinds, so only grammar windows add to the count.
    // Reopening the saved ones beside those left open would make it more than 2.
    DeskTop->ForEach([&](TView* V) { Grammars += dynamic_cast<TGrammarEditWindow*>(V) != nullptr; });
    EXPECT_EQ(Grammars, 2) << "nothing reopened beside the windows left open";
    EXPECT_TRUE(A->Editor->Modified);
    EXPECT_EQ(A->Editor->Text(), "xa = 'A' .\r\n");
    // Clears the flag so that the changed text raises no further question when the run ends.
    A->Editor->Modified = false;
  });
  Run();
}

}  // namespace
