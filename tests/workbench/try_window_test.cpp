// The Try window on the workbench: opening it on the active grammar, runs after a pause and
// on F9, the grammar's own error, NAME.TRY read and written with the grammar's Save, Enter
// and F4 moving the cursors, the examples, the token classes, and closing with a changed input.
#include <gtest/gtest.h>

#include <algorithm>

#include "analysis/try_file.h"
#include "grammar/generation_state.h"
#include "inspectors/try_input_editor.h"
#include "inspectors/try_result_views.h"
#include "inspectors/try_window.h"
#include "tests/support/screen_dump.h"
#include "tests/support/snapshot.h"
#include "vision/app/desktop.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/grammar_edit_window.h"
#include "workbench_fixture.h"

namespace {

constexpr const char* StatementGrammar =
    "';' = PointVirgule .\r\n"
    "':=' = Affecte .\r\n"
    "'.' = Point .\r\n"
    "'=' = Egal .\r\n"
    "'<' = Inferieur .\r\n"
    "'+' = Plus .\r\n"
    "program    = PROGRAM IDENT ';' block '.' .\r\n"
    "block      = BEGIN statement { ';' statement } END .\r\n"
    "statement  = [ IDENT ':=' expression\r\n"
    "             | IF condition THEN statement\r\n"
    "             | block ] .\r\n"
    "expression = operand { '+' operand } .\r\n"
    "operand    = NUMBER | IDENT .\r\n"
    "condition  = expression relation expression .\r\n"
    "relation   = '=' | '<' .\r\n";

constexpr const char* Accepted = "PROGRAM p ; BEGIN x := 1 END .";
// THEN where a relation is due, at column 24.
constexpr const char* MissingRelation = "PROGRAM p ; BEGIN IF x THEN x := 1 END .";
constexpr uint32_t Pause = 500;        // more than the Try window waits for

class TryWindowTest : public WorkbenchTest {
protected:
  // STATEMNT.GRM opened in a grammar window and its Try window made (inside the script).
  void OpenTry(const std::string& Grammar = StatementGrammar) {
    WriteFile("STATEMNT.GRM", Grammar);
    Check([this] { GrammarWindow = OpenGrammar("STATEMNT.GRM"); });
    Screen->PushPause(0);              // an idle step: the menus see the command enabled
    Key(kbCtrlF9);
  }
  static TTryWindow* Try() { return dynamic_cast<TTryWindow*>(DeskTop->Current); }
  static TTryWindow* AnyTry() {
    return static_cast<TTryWindow*>(DeskTop->FirstThat(
        [](TView* View) { return dynamic_cast<TTryWindow*>(View) != nullptr; }));
  }
  void Type(const std::string& Text) { Screen->PushText(Text); }
  // The Try window and the status line below it (the grammar's title above holds the test's
  // own directory).
  std::string Snapshot() const {
    return ScreenSnapshot(*Screen, TRect(0, 1 + AnyTry()->GetBounds().A.Y, 80, 25));
  }
  // Runs the script, with the inputs' changes dropped before the end asks about them.
  void Finish() {
    Check([] {
      DeskTop->ForEach([](TView* View) {
        if (auto* Window = dynamic_cast<TTryWindow*>(View)) Window->InputChanged = false;
      });
    });
    Run();
  }

  TGrammarEditWindow* GrammarWindow = nullptr;
};

TEST_F(TryWindowTest, TryInputRunsTheActiveGrammarAfterAPauseAndAtOnceOnF9) {
  OpenTry();
  Check([&] {
    ASSERT_NE(Try(), nullptr) << ScreenText();
    EXPECT_EQ(Try()->Title, "Try [STATEMNT]");
    EXPECT_EQ(Try()->Grammar, static_cast<TGrammarSource*>(GrammarWindow));
    EXPECT_TRUE(Shows("Empty input")) << ScreenText();
    EXPECT_TRUE(Shows(" F9 Run ")) << "the window's own status line";
  });
  Type(MissingRelation);
  Check([&] { EXPECT_TRUE(Shows("Empty input")) << "no run while the typing goes on\n" << ScreenText(); });
  Screen->PushPause(Pause);
  Check([&] {
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::InputError) << ScreenText();
    EXPECT_TRUE(Shows("Error at 1:24")) << ScreenText();
    EXPECT_NE(Try()->Report.Detail.find("THEN"), std::string::npos) << Try()->Report.Detail;
    EXPECT_NE(Try()->Report.Detail.find("attendu"), std::string::npos) << Try()->Report.Detail;
    EXPECT_EQ(Try()->Report.ErrorInput, (TSourcePos{1, 24}));
    EXPECT_NE(Try()->Report.ErrorGrammar.Line, 0u) << "the decision has a place in the grammar";
    EXPECT_EQ(CheckSnapshot("workbench", "try_window_error", Snapshot()), "");
  });
  // "x" becomes "x = 1": the cursor goes back to the blank before THEN.
  Key(kbHome);
  for (int I = 0; I < 22; ++I) Key(kbRight);
  Type(" = 1");
  Key(kbF9);
  Command(cmZoom);                     // the tree's depth in sight
  Check([&] {
    EXPECT_EQ(Try()->Input->Text(), "PROGRAM p ; BEGIN IF x = 1 THEN x := 1 END .");
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::Accepted) << ScreenText();
    EXPECT_TRUE(Shows("Accepted"));
    EXPECT_TRUE(Shows("program")) << "the tree's root, the first rule\n" << ScreenText();
    EXPECT_TRUE(Shows("condition"));
    EXPECT_EQ(CheckSnapshot("workbench", "try_window_accepted", Snapshot()), "");
    const TTryReport& Report = Try()->Report;
    ASSERT_EQ(Report.Symbols.size(), 14u);
    EXPECT_EQ(Report.Symbols[1].Text, "1:9     IDENT p");
    EXPECT_EQ(Report.Symbols[7].Text, "1:26    NUMBER 1");
    ASSERT_FALSE(Report.Trace.empty());
    EXPECT_EQ(Report.Trace.front().Text, "main block (program)");
    EXPECT_EQ(Report.Trace.back().Text, "end of main block (program)");
  });
  Key(kbAltR);
  Check([&] { EXPECT_TRUE(Shows("    LisSymbole: IF  1:19")) << "the trace, indented by depth\n" << ScreenText(); });
  Finish();
}

// After a run that took longer than the typing can follow, the input no longer runs by itself
// after a pause: it says so, and F9 runs it.
TEST_F(TryWindowTest, AfterASlowRunTheInputWaitsForF9) {
  TTryWindow::QuickRunMs = -1;         // every run is too slow
  OpenTry();
  Type(MissingRelation);
  Screen->PushPause(Pause);
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    EXPECT_FALSE(Try()->RunsByItself);
    EXPECT_TRUE(Shows("Changed")) << ScreenText();
    EXPECT_TRUE(Shows("too long to follow the typing: F9 runs the input.")) << ScreenText();
    EXPECT_FALSE(Shows("Error at")) << "no run after the pause\n" << ScreenText();
  });
  Key(kbF9);
  Check([&] { EXPECT_TRUE(Shows("Error at 1:24")) << ScreenText(); });
  Finish();
}

// LisSymbole meets "#": the trace says error there, as veldorc --trace does, not the end.
TEST_F(TryWindowTest, TheTraceAtACharacterThatStartsNoSymbolSaysError) {
  OpenTry();
  Type("PROGRAM y ; BEGIN IF a < 1 THEN b := 2 # END .");
  Key(kbF9);
  Key(kbAltR);
  Key(kbTab);                          // to the lines, and to the last
  Key(kbEnd);
  Check([&] {
    const TTryReport& Report = Try()->Report;
    ASSERT_FALSE(Report.Trace.empty());
    EXPECT_EQ(Report.Trace.back().Text, "LisSymbole: error  1:40");
    EXPECT_EQ(Report.Trace.back().Input, (TSourcePos{1, 40}));
    EXPECT_TRUE(Shows("LisSymbole: error  1:40")) << ScreenText();
    EXPECT_FALSE(Shows("end of input")) << ScreenText();
  });
  Finish();
}

// Nested past the levels that indentation shows, the tree's lines show the depth instead:
// as wide at depth 40 as at 30.
TEST_F(TryWindowTest, ADeepTreeShowsItsDepthAsANumber) {
  OpenTry("'(' = ParG .\r\n')' = ParD .\r\ns = e .\r\ne = X | '(' e ')' .\r\n");
  Type(std::string(40, '(') + "X" + std::string(40, ')'));
  Key(kbF9);
  Key(kbAltT);
  Key(kbTab);                          // to the tree, and down to the innermost e
  for (int I = 0; I < 84; ++I) Key(kbDown);
  Check([&] {
    EXPECT_TRUE(Shows("[41] e, altern")) << ScreenText();
    EXPECT_TRUE(Shows("[42] X")) << ScreenText();
  });
  Key(kbAltR);
  for (int I = 0; I < 84; ++I) Key(kbDown);
  Check([&] {
    EXPECT_TRUE(Shows("[41] Traitee")) << ScreenText();
    EXPECT_TRUE(Shows("[42] LisSymbole:")) << ScreenText();
    EXPECT_TRUE(Shows("[41] end of Trait")) << ScreenText();
  });
  Finish();
}

TEST_F(TryWindowTest, AGrammarThatDoesNotGenerateShowsItsErrorAndF4GoesThere) {
  OpenTry("s = 'A' 'B'\r\n");
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::GrammarError) << ScreenText();
    EXPECT_TRUE(Shows("Grammar error")) << ScreenText();
    EXPECT_NE(Try()->Report.ErrorGrammar.Line, 0u);
  });
  Key(kbF4);
  Check([&] {
    EXPECT_EQ(DeskTop->Current, GrammarWindow) << "the grammar window comes to front";
    EXPECT_EQ(static_cast<uint32_t>(GrammarWindow->Editor->CurLine() + 1), AnyTry()->Report.ErrorGrammar.Line);
  });
  Finish();
}

TEST_F(TryWindowTest, TheGrammarIsReadFromTheWindowAsItStandsNotFromTheLastGeneration) {
  OpenTry();
  Type(Accepted);
  Key(kbF9);
  Check([&] {
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::Accepted) << ScreenText();
    // The first rule loses its full stop in the editor, unsaved and not generated.
    GrammarWindow->Editor->SetCurPtr(GrammarWindow->Editor->BufLen(), false);
    GrammarWindow->Editor->InsertText("program2 = 'A'", false);
  });
  Key(kbF9);
  Check([&] {
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::GrammarError) << ScreenText();
    EXPECT_EQ(RuleList, nullptr) << "no generation ran";
    GrammarWindow->Select();
    GrammarWindow->Editor->SetText(StatementGrammar);
  });
  Key(kbF6);                           // back to the Try window: it runs the mended text
  Check([&] {
    ASSERT_NE(Try(), nullptr) << ScreenText();
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::Accepted) << ScreenText();
  });
  Finish();
}

TEST_F(TryWindowTest, NameTryIsReadWhenTheWindowOpensAndWrittenWithTheGrammarsSave) {
  TTryFile Saved;
  Saved.Input = "PROGRAM q ; BEGIN END .";
  Saved.Classes["NUMBER"] = TTokenClass::Literal;
  WriteFile("STATEMNT.TRY", FormatTryFile(Saved));
  OpenTry();
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    EXPECT_EQ(Try()->Input->Text(), Saved.Input);
    EXPECT_EQ(Try()->Classes, Saved.Classes);
    EXPECT_FALSE(Try()->InputChanged);
    EXPECT_TRUE(Shows("Classes: IDENT=identifier ")) << ScreenText();
    EXPECT_FALSE(Shows("NUMBER=number")) << "NUMBER is a literal for this grammar";
  });
  Key(kbCtrlEnd);
  Type(" {end}");
  Key(kbF2);                           // in the Try window: the grammar's Save
  Check([&] {
    TTryFile Read = ParseTryFile(ReadFile("STATEMNT.TRY"));
    EXPECT_EQ(Read.Input, "PROGRAM q ; BEGIN END . {end}");
    EXPECT_EQ(Read.Classes, Saved.Classes);
    EXPECT_FALSE(Try()->InputChanged);
    GrammarWindow->Select();
  });
  Command(cmSaveAs);
  Check([&] { EXPECT_TRUE(Shows("Save file as")) << ScreenText(); });
  Type("OTHER.GRM");
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(ParseTryFile(ReadFile("OTHER.TRY")).Input, "PROGRAM q ; BEGIN END . {end}")
        << "the input follows the grammar to its new name";
    EXPECT_EQ(AnyTry()->Title, "Try [OTHER]");
  });
  Finish();
}

// A tab, which a NAME.TRY may hold, counts as the editor shows it: in the error's place
// and in the symbol that Enter selects.
TEST_F(TryWindowTest, ColumnsAfterATabAreTheEditorsColumns) {
  OpenTry();
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    Try()->Input->ReplaceText("\tPROGRAM p ; BEGIN\t#");
  });
  Key(kbF9);
  Check([&] { EXPECT_TRUE(Shows("Error at 1:33")) << ScreenText(); });
  Key(kbTab);                          // to the tree
  Key(kbHome);
  Key(kbDown);
  Key(kbDown);                         // program, PROGRAM, IDENT p
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(Try()->Input->SelStart, 9);
    EXPECT_EQ(Try()->Input->SelEnd, 10) << "the p, in column 17 after the tab";
  });
  Finish();
}

TEST_F(TryWindowTest, EnterShowsASymbolInTheInputAndF4ItsElementInTheGrammar) {
  OpenTry();
  Type(Accepted);
  Key(kbF9);
  Key(kbTab);                          // to the tree
  Key(kbDown);
  Key(kbDown);                         // program, PROGRAM, IDENT p
  Key(kbEnter);
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    EXPECT_EQ(Try()->Current, Try()->TreeView) << "the focus stays on the tree";
    EXPECT_EQ(Try()->Input->SelStart, 8);
    EXPECT_EQ(Try()->Input->SelEnd, 9) << "the p of PROGRAM p";
  });
  Key(kbF4);
  Check([&] {
    ASSERT_EQ(DeskTop->Current, GrammarWindow);
    EXPECT_EQ(GrammarWindow->Editor->CurLine(), 6) << "the rule program, on line 7";
    EXPECT_EQ(GrammarWindow->Editor->CurColumn(), 21) << "at its IDENT";
  });
  Key(kbF6);                           // back to the Try window
  Key(kbAltS);
  Key(kbEnd);
  Key(kbEnter);
  Check([&] {
    ASSERT_NE(Try(), nullptr) << ScreenText();
    EXPECT_EQ(Try()->Input->SelStart, 29) << "the full stop, the last symbol";
  });
  Finish();
}

TEST_F(TryWindowTest, ExamplesFillTheInputWithAShortestSentence) {
  OpenTry();
  Key(kbAltM);
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    ASSERT_GE(Try()->Examples.size(), 2u) << ScreenText();
    EXPECT_EQ(Try()->Examples.back().Text, "more ...");
    EXPECT_TRUE(Shows(Try()->Examples.front().Text)) << ScreenText();
  });
  Key(kbTab);                          // to the list
  Key(kbDown);                         // past the line that puts them all in
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(Try()->Input->Text(), AnyTry()->Input->Text());
    EXPECT_FALSE(Try()->Input->Text().empty());
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::Accepted) << ScreenText();
  });
  Finish();
}

// A grammar whose parser accepts none of its sentences: the page says why, F4 goes to the
// decision that refuses the shortest, and Enter on the notice leaves the input alone.
TEST_F(TryWindowTest, ExamplesSayWhyTheParserAcceptsNone) {
  OpenTry("'-' = Moins .\r\ns = alpha .\r\nalpha = { D '-' } D NUMBER .\r\n");
  Type("D");
  Key(kbAltM);
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    ASSERT_FALSE(Try()->Examples.empty());
    EXPECT_EQ(Try()->Examples.front().Grammar, (TSourcePos{3, 13}));
    EXPECT_TRUE(Shows("The generated parser accepts no sentence of the")) << ScreenText();
    EXPECT_TRUE(Shows("found \"1\", expected \"-\"")) << ScreenText();
  });
  Key(kbTab);
  Key(kbEnter);
  Check([&] { EXPECT_EQ(Try()->Input->Text(), "D"); });
  Finish();
}

// A grammar whose second sentence is longer than any input the search makes: the page
// lists the one found and says, below it, as veldorc --examples does, that the search
// reached its bound; the notice is no sentence: Enter on it leaves the input alone, and
// the first line puts in the one sentence only.
TEST_F(TryWindowTest, ExamplesSayWhenTheSearchReachedItsBound) {
  std::string Long;
  for (int I = 0; I < 65; ++I) Long += " 'A'";
  OpenTry("s = 'B' |" + Long + " .\r\n");
  Type("A");
  Key(kbAltM);
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    ASSERT_GE(Try()->Examples.size(), 3u) << ScreenText();
    EXPECT_EQ(Try()->Examples[1].Text, "B");
    std::string Notice;
    for (size_t I = 2; I < Try()->Examples.size(); ++I) {
      Notice += (Notice.empty() ? "" : " ") + Try()->Examples[I].Text;
    }
    EXPECT_EQ(Notice, "1 of the 5 sentences asked for found before the search reached its bound (66 inputs "
                      "of up to 64 symbols tried); there may be more.");
    EXPECT_TRUE(Shows("1 of the 5 sentences asked for found before the search")) << ScreenText();
  });
  Key(kbTab);                          // to the list
  Key(kbEnd);                          // the notice's last line
  Key(kbEnter);
  Check([&] { EXPECT_EQ(Try()->Input->Text(), "A"); });
  Key(kbHome);                         // the line that puts them all in
  Key(kbEnter);
  Check([&] {
    EXPECT_EQ(Try()->Input->Text(), "B");
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::Accepted) << ScreenText();
  });
  Finish();
}

// The page's first line puts every sentence it lists in the input, one a line; the run
// then says that each line is a sentence by itself.
TEST_F(TryWindowTest, ExamplesFillTheInputOneSentenceALine) {
  OpenTry();
  Key(kbAltM);
  Key(kbTab);
  Key(kbEnter);
  Check([&] {
    ASSERT_NE(Try(), nullptr);
    std::string Expected;
    for (const TTryLine& Line : Try()->Examples) {
      if (Line.Text.starts_with("PROGRAM")) Expected += (Expected.empty() ? "" : "\r\n") + Line.Text;
    }
    EXPECT_EQ(Try()->Input->Text(), Expected);
    EXPECT_EQ(std::count(Expected.begin(), Expected.end(), '\n'), 4) << "five sentences";
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::InputError);
    EXPECT_TRUE(Shows("Error at 2:1")) << ScreenText();
    EXPECT_TRUE(Shows("Each of the 5 lines is a sentence by itself; together they are not one."))
        << ScreenText();
  });
  Key(kbTab);                          // from the input back to the list
  Key(kbEnd);                          // "more ...", then all ten
  Key(kbEnter);
  Key(kbHome);
  Key(kbEnter);
  Check([&] {
    EXPECT_TRUE(Shows("Each of the 10 lines is a sentence by itself")) << ScreenText();
  });
  Finish();
}

TEST_F(TryWindowTest, AKeyWordsClassIsChangedInTheDialogAndKeptInNameTry) {
  OpenTry();
  Type("PROGRAM p ; BEGIN END .");
  Key(kbF9);
  Key(kbAltC);
  Check([&] { EXPECT_TRUE(Shows("Token classes")) << ScreenText(); });
  // BEGIN, END, IDENT, IF, NUMBER, PROGRAM, THEN in TSymbole's order.
  Key(kbDown);
  Key(kbDown);
  Key(kbAltL);                         // IDENT: Literal
  Key(kbEnter);
  Check([&] {
    ASSERT_NE(Try(), nullptr) << ScreenText();
    EXPECT_EQ(Try()->Classes.at("IDENT"), TTokenClass::Literal);
    EXPECT_EQ(Try()->Report.Verdict, TTryVerdict::InputError) << "p is no symbol now\n" << ScreenText();
    EXPECT_FALSE(Shows("IDENT=identifier"));
    EXPECT_TRUE(Try()->InputChanged);
  });
  Key(kbF2);
  Check([&] { EXPECT_EQ(ParseTryFile(ReadFile("STATEMNT.TRY")).Classes.at("IDENT"), TTokenClass::Literal); });
  Finish();
}

TEST_F(TryWindowTest, ClosingTheGrammarAsksForTheChangedInputAndCancelKeepsBoth) {
  OpenTry();
  Type("PROGRAM");
  Check([&] { GrammarWindow->Select(); });
  Command(cmClose);
  Check([&] { EXPECT_TRUE(Shows("has been modified. Save?")) << ScreenText(); });
  Key(kbEsc);
  Check([&] {
    EXPECT_NE(AnyTry(), nullptr) << "Cancel keeps the Try window";
    EXPECT_EQ(DeskTop->Current, GrammarWindow) << "and the grammar window";
  });
  Command(cmClose);
  Key('y');
  Check([&] {
    EXPECT_EQ(AnyTry(), nullptr);
    EXPECT_EQ(DeskTop->Current, nullptr) << ScreenText();
    EXPECT_EQ(ParseTryFile(ReadFile("STATEMNT.TRY")).Input, "PROGRAM");
  });
  Finish();
}

TEST_F(TryWindowTest, ATryWindowLeftWithoutItsGrammarRunsNothing) {
  OpenTry();
  Type("PROGRAM");
  Check([&] { GrammarWindow->Select(); });
  Command(cmCloseAll);                 // the grammar goes first, then the Try window asks
  Key(kbEsc);
  Check([&] {
    ASSERT_NE(AnyTry(), nullptr);
    EXPECT_EQ(AnyTry()->Grammar, nullptr);
    EXPECT_TRUE(Shows("No grammar")) << ScreenText();
  });
  Key(kbF9);
  Screen->PushPause(Pause);
  Check([&] { EXPECT_TRUE(Shows("No grammar")); });
  Command(cmClose);
  Key('n');
  Check([&] { EXPECT_EQ(AnyTry(), nullptr); });
  Finish();
}

TEST_F(TryWindowTest, ANameTryThatCannotBeReadIsReportedAndNeverWrittenOver) {
  std::filesystem::create_directory(Dir / "STATEMNT.TRY");
  OpenTry();
  Check([&] { EXPECT_TRUE(Shows("Cannot read")) << ScreenText(); });
  Key(kbEnter);
  Type("PROGRAM");
  Key(kbF2);
  Check([&] {
    ASSERT_NE(Try(), nullptr) << ScreenText();
    EXPECT_FALSE(Shows("Cannot write")) << "nothing is written over it\n" << ScreenText();
    EXPECT_TRUE(std::filesystem::is_directory(Dir / "STATEMNT.TRY"));
    EXPECT_FALSE(GrammarWindow->Editor->Modified) << "the grammar is saved all the same";
  });
  Finish();
}

TEST_F(TryWindowTest, AFailedWriteOfNameTryIsReportedAndTheInputStaysChanged) {
  OpenTry();
  Type("PROGRAM");
  Check([&] {
    std::filesystem::create_directories(Dir / "STATEMNT.TRY" / "in the way");
  });
  Key(kbF2);
  Check([&] { EXPECT_TRUE(Shows("Cannot write")) << ScreenText(); });
  Key(kbEnter);
  Check([&] {
    ASSERT_NE(Try(), nullptr) << ScreenText();
    EXPECT_TRUE(Try()->InputChanged) << "the changes are not lost";
  });
  Finish();
}

TEST_F(TryWindowTest, TryInputWantsAGrammarWindowInFront) {
  OpenTry();
  Key(kbCtrlF9);                       // from the Try window itself: it stays
  Check([&] {
    EXPECT_NE(Try(), nullptr);
    EXPECT_FALSE(Shows("Cannot try input.")) << ScreenText();
  });
  Key(kbF6);                           // the grammar window
  Key(kbCtrlF9);                       // its Try window comes to front, not a second one
  Check([&] {
    EXPECT_NE(Try(), nullptr);
    int Count = 0;
    DeskTop->ForEach([&](TView* View) { Count += dynamic_cast<TTryWindow*>(View) != nullptr; });
    EXPECT_EQ(Count, 1);
  });
  Finish();
}

}  // namespace
