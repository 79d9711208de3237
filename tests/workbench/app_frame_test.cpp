// The application frame: what shows at start, which commands are greyed, the hints, the
// palette, and which commands each step enables and greys.
#include <gtest/gtest.h>

#include <span>

#include "grammar/generation_state.h"
#include "vision/app/desktop.h"
#include "vision/editors/edit_window.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/file_commands.h"
#include "workbench/grammar_edit_window.h"
#include "workbench_fixture.h"

namespace {

// Together with the next list this fixes the state at start. A command that is newly greyed or
// enabled at start belongs in one of the two.
const uint16_t GreyedAtStart[] = {cmSave, cmSaveAs, cmSaveAll, cmCloseAll, cmGenerate,
                                  cmSyntaxTree, cmPonctuation, cmKeyWords, cmMake,
                                  cmCheckGrammar, cmFirstFollow, cmTryInput, cmSyntaxDiagram};
const uint16_t AvailableAtStart[] = {cmHelp, cmOpen, cmNew, cmChangeDir, cmDosShell, cmQuit,
                                     cmAbout, cmVideoMode, cmSaveDesktop, cmLoadDesktop,
                                     cmShowClipboard, cmOutputStyle};
// These need an open grammar window, even a new and empty one, but no generation.
const uint16_t GrammarCommands[] = {cmSaveAll, cmCloseAll, cmGenerate, cmCheckGrammar, cmFirstFollow,
                                    cmTryInput, cmSyntaxDiagram};
// These work on the result of a generation, so they stay greyed with a grammar merely open.
const uint16_t GeneratedCommands[] = {cmSyntaxTree, cmPonctuation, cmKeyWords, cmMake};

// The span takes lists of any length. EXPECT does not stop at the first mismatch, so a failure
// names each wrong command and the step it happened after.
void ExpectEnabled(std::span<const uint16_t> Commands, bool Enabled, const char* When) {
  for (uint16_t Command : Commands)
    EXPECT_EQ(TView::CommandEnabled(Command), Enabled) << "command " << Command << " " << When;
}

TEST_F(WorkbenchTest, StartShowsTheMenusTheFourKeysAndAnEmptyDesktop) {
  Check([&] {
    // The ≡ menu title appears in the row as the single byte 0xF0. The space after the escape
    // matters: a hexadecimal digit there would be read as part of it.
    EXPECT_EQ(Row(0).substr(0, 54), "  \xF0  File  Edit  Generate  Debug  Options  Window     ") << ScreenText();
    EXPECT_EQ(Row(24).substr(0, 38), " F1 Help  F2 Save  F3 Open  F9 Generat") << ScreenText();
    EXPECT_EQ(DeskTop->Current, nullptr);
    for (uint16_t C : GreyedAtStart) EXPECT_FALSE(TView::CommandEnabled(C)) << C;
    for (uint16_t C : AvailableAtStart) EXPECT_TRUE(TView::CommandEnabled(C)) << C;
    ASSERT_NE(App().ClipboardWindow, nullptr);
    // The clipboard window exists from the start but is hidden, which is why the desktop can have
    // no current view at the same time.
    EXPECT_FALSE(App().ClipboardWindow->GetState(sfVisible));
    EXPECT_EQ(Clipboard, App().ClipboardWindow->Editor);
    EXPECT_FALSE(Clipboard->CanUndo);
    EXPECT_EQ(CompiledWindow, nullptr);
    EXPECT_EQ(OutputStyle, 0);
  });
  Key(kbF9);                           // greyed on the status line: nothing happens
  Key(kbF2);
  Check([&] {
    EXPECT_FALSE(Shows("Cannot perform Generation.")) << ScreenText();
    EXPECT_EQ(DeskTop->Current, nullptr);
  });
  Run();
}

TEST_F(WorkbenchTest, ThePaletteIsTheColourOneFollowedByTheHelpColours) {
  const TPalette* Palette = App().GetPalette();
  // 127 application colours and the 8 of the help make 135. The palette counts from 1, so the help
  // colours are entries 128 to 135.
  ASSERT_EQ(Palette->Size(), 135);
  for (int I = 1; I <= 127; ++I) EXPECT_EQ((*Palette)[I], CAppColor[I]) << I;
  const uint8_t Help[] = {0x37, 0x3F, 0x3A, 0x13, 0x13, 0x30, 0x3E, 0x1E};
  for (int I = 0; I < 8; ++I) EXPECT_EQ((*Palette)[128 + I], Help[I]) << 128 + I;
  App().AppPalette = apMonochrome;
  // The same pointer is expected, not just equal colours: switching to monochrome must not select
  // another palette.
  EXPECT_EQ(App().GetPalette(), Palette) << "no monochrome variant";
}

TEST_F(WorkbenchTest, MenuEntriesShowTheirHintBesideF1Help) {
  // Opening the File menu highlights New. Down then reaches Open, and each Right moves to the
  // first entry of the next menu, so the hints below follow the order of the menus.
  Key(kbAltF);
  Check([&] {
    EXPECT_TRUE(Shows("New")) << ScreenText();
    EXPECT_NE(Row(24).find("F1 Help"), std::string::npos) << Row(24);
    EXPECT_EQ(Row(24).find("F2 Save"), std::string::npos) << "menus carry contexts of 1000 and above";
    EXPECT_NE(Row(24).find("Open New File"), std::string::npos) << Row(24);
  });
  Key(kbDown);
  Check([&] { EXPECT_NE(Row(24).find("Open (Grammar) File"), std::string::npos) << Row(24); });
  Key(kbRight);
  Check([&] { EXPECT_NE(Row(24).find("Undo Last Edit Operation"), std::string::npos) << Row(24); });
  Key(kbRight);
  Check([&] { EXPECT_NE(Row(24).find("Generate Code from Grammar File"), std::string::npos) << Row(24); });
  // Two Escs are sent to leave the menus completely; only then does the status line show its
  // ordinary keys again.
  Key(kbEsc);
  Key(kbEsc);
  Check([&] { EXPECT_NE(Row(24).find("F9 Generate"), std::string::npos) << Row(24); });
  Run();
}

TEST_F(WorkbenchTest, RightAndMiddleClicksAreIgnoredEverywhere) {
  Screen->PushClick({3, 0}, mbRightButton);   // on the ≡ menu title
  Check([&] { EXPECT_EQ(Row(24).find("Copyright"), std::string::npos) << "no menu opened"; });
  // Both buttons together are ignored as well, so the left button counts only when pressed alone.
  Screen->PushClick({3, 0}, mbLeftButton | mbRightButton);
  Check([&] { EXPECT_EQ(Row(24).find("Copyright"), std::string::npos); });
  Screen->PushClick({22, 24}, mbRightButton);  // on "F3 Open" of the status line
  Check([&] { EXPECT_FALSE(Shows("Open Grammar File")) << ScreenText(); });
  // The same places are clicked with the left button now. This proves that the coordinates hit the
  // menu title and the status key, so that nothing happening before was due to the button.
  Screen->PushClick({3, 0}, mbLeftButton);
  Check([&] { EXPECT_NE(Row(24).find("Copyright & Version Information"), std::string::npos) << ScreenText(); });
  Key(kbEsc);
  Screen->PushClick({22, 24}, mbLeftButton);
  Check([&] { EXPECT_TRUE(Shows("Open Grammar File")) << "a left click works the key"; });
  Key(kbEsc);
  Run();
}

TEST_F(WorkbenchTest, AnUnservedCommandIsClearedByTheDispatcher) {
  Check([&] {
    // No part of the application handles this number. The event is given to HandleEvent directly
    // so that its state can be read afterwards.
    TEvent Event = MakeCommandEvent(999);
    App().HandleEvent(Event);
    EXPECT_EQ(Event.What, evNothing);
  });
  Run();
}

// ---- enabling -------------------------------------------------------------------------------

TEST_F(WorkbenchTest, EnablingFollowsNewGenerateCloseAll) {
  WriteFile("EXPR.GRM", ExprGrammar);
  Command(cmNew);
  Check([&] { ExpectEnabled(GrammarCommands, true, "after New"); });
  Check([&] {
    ExpectEnabled(GeneratedCommands, false, "before a generation");
    // Replaces the empty new window as the current one, so that the generation below has a real
    // grammar to work on.
    OpenGrammar("EXPR.GRM");
  });
  GenerateAndConfirm();
  Check([&] { ExpectEnabled(GeneratedCommands, true, "after a generation"); });
  Command(cmCloseAll);
  Check([&] {
    ExpectEnabled(GrammarCommands, false, "after Close all");
    ExpectEnabled(GeneratedCommands, false, "after Close all");
  });
  Run();
}

TEST_F(WorkbenchTest, ClosingTheLastWindowGreysTheGrammarCommands) {
  WriteFile("A.GRM", ExprGrammar);
  WriteFile("B.GRM", ExprGrammar);
  // Filled in by a check and used by later ones. The checks play inside Run, so the variable has
  // to live in the test body and not inside one of them.
  TGrammarEditWindow* A = nullptr;
  Check([&] {
    A = OpenGrammar("A.GRM");
    OpenGrammar("B.GRM");
  });
  // B was opened last and is therefore the current window. The generation and the key words window
  // below belong to it, not to A.
  GenerateAndConfirm();                // B
  Command(cmKeyWords);
  // cmClose goes to the current window, which is the key words window at this point, so A is
  // selected first.
  Check([&] { A->Select(); });
  Command(cmClose);
  Check([&] {
    ExpectEnabled(GrammarCommands, true, "with B and its key words left");
    ExpectEnabled(GeneratedCommands, true, "with B and its key words left");
    ASSERT_NE(DeskTop->Current, nullptr);
    EXPECT_TRUE(Shows("Key Words [B]")) << ScreenText();
  });
  Check([&] {
    // Select brings the view to the front, and NextView then goes on from its new place. The walk
    // ends because B is the only grammar window left; two of them would keep changing places.
    for (TView* V = DeskTop->First(); V != nullptr; V = V->NextView())
      if (dynamic_cast<TGrammarEditWindow*>(V) != nullptr) V->Select();
  });
  Command(cmClose);                    // B closes, and its key words with it
  Check([&] {
    EXPECT_EQ(DeskTop->Current, nullptr) << ScreenText();
    ExpectEnabled(GrammarCommands, false, "after the last window");
    ExpectEnabled(GeneratedCommands, false, "after the last window");
    EXPECT_EQ(CompiledWindow, nullptr);
  });
  Run();
}

}  // namespace
