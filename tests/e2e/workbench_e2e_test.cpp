// A new user's session in a real terminal: type a grammar, save it, generate it, look at
// the inspectors, ask for help, compile, close everything and quit.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tmux_session.h"

namespace fs = std::filesystem;

namespace {

const std::string Veldor = VELDOR_BINARY_DIR "/veldor";

std::string ReadFile(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

class WorkbenchSession : public ::testing::Test {
protected:
  void SetUp() override {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    // Under /tmp whatever $TMPDIR says, and of one length whatever the process id: the
    // window titles and boxes show the whole path.
    char Template[] = "/tmp/veldor-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
  }
  void TearDown() override {
    Session.reset();
    if (!Dir.empty()) fs::remove_all(Dir);
  }

  // Program (the workbench, or a command that runs it) in the pane; the shell stays after it,
  // so that what it wrote on the restored screen and its exit status can be read.
  void Start(const std::string& Program = Veldor) {
    Session = std::make_unique<TTmuxSession>(
        "sh -c '" + Program + "; echo \"exit status $?\"; sleep 60'", Dir.string());
    ASSERT_TRUE(Session->WaitFor("F9 Generate")) << Session->Screen();
  }

  void NewGrammar(const std::string& FileName,
                  const std::vector<std::string>& Lines = {"';' = PointVirgule .", "phrase = 'LIRE' nom ';' .",
                                                           "nom = 'A' | 'B' ."}) {
    Session->Keys("M-f");
    ASSERT_TRUE(Session->WaitFor("Open New File")) << Session->Screen();
    Session->Keys("n");
    ASSERT_TRUE(Session->WaitFor("Untitled")) << Session->Screen();
    // Typed line by line as a user would, Enter after each line.
    for (const std::string& Line : Lines) {
      Session->Type(Line);
      Session->Keys("Enter");
    }
    Session->Keys("M-f");
    Session->Keys("a");
    ASSERT_TRUE(Session->WaitFor("Save file as")) << Session->Screen();
    Session->Type(FileName);
    Session->Keys("Enter");
    ASSERT_TRUE(Session->WaitFor((Dir / FileName).string())) << Session->Screen();
  }

  // A copy of the example FileName, opened through File/Open as a user would.
  void OpenExample(const std::string& FileName) {
    fs::copy_file(fs::path(VELDOR_SOURCE_DIR "/examples") / FileName, Dir / FileName);
    Session->Keys("F3");
    ASSERT_TRUE(Session->WaitFor("Open Grammar File")) << Session->Screen();
    Session->Type(FileName);
    Session->Keys("Enter");
    // The window's title: the name alone is in the dialog's input line and list already.
    ASSERT_TRUE(Session->WaitFor((Dir / FileName).string())) << Session->Screen();
  }

  void Generate() {
    Session->Keys("F9");
    ASSERT_TRUE(Session->WaitFor("Click Mouse or Press Key")) << Session->Screen();
    Session->Keys("Space");
    ASSERT_TRUE(Session->WaitUntilGone("Click Mouse or Press Key")) << Session->Screen();
  }

  void Quit() {
    Session->Keys("M-x");
    ASSERT_TRUE(Session->WaitFor("exit status 0")) << Session->Screen();
    EXPECT_NE(Session->Screen().find("Thank You for using VELDOR - release 2.0exit status 0"),
              std::string::npos)
        << "the message, with no line break after it\n" << Session->Screen();
  }

  // Quits without keeping an edit, so that no hang-up rescue writes into the directory.
  void QuitWithoutSaving() {
    Session->Keys("M-x");
    ASSERT_TRUE(Session->WaitFor("Save?")) << Session->Screen();
    Session->Keys("n");
    EXPECT_TRUE(Session->WaitFor("exit status 0")) << Session->Screen();
  }

  fs::path Dir;
  std::unique_ptr<TTmuxSession> Session;
};

TEST_F(WorkbenchSession, TypedGrammarGeneratesTheGoldenProgram) {
  Start();
  NewGrammar("EXEMPLE.GRM");
  Generate();
  EXPECT_EQ(ReadFile(Dir / "EXEMPLE.PAS"),
            ReadFile(VELDOR_SOURCE_DIR "/tests/grammar/golden/program/EXEMPLE.PAS"));
  EXPECT_TRUE(fs::exists(Dir / "EXEMPLE.GRM"));
  Quit();
}

TEST_F(WorkbenchSession, OptionsSwitchesToTheUnitStyle) {
  Start();
  NewGrammar("EXEMPLE.GRM");
  Session->Keys("M-g");
  Session->Keys("o");
  ASSERT_TRUE(Session->WaitFor("Generate Options")) << Session->Screen();
  Session->Keys("Down");
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("Generate Options")) << Session->Screen();
  Session->Keys("F9");
  ASSERT_TRUE(Session->WaitFor(" as : Unit")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("Click Mouse or Press Key")) << Session->Screen();
  EXPECT_EQ(ReadFile(Dir / "EXEMPLE.PAS"),
            ReadFile(VELDOR_SOURCE_DIR "/tests/grammar/golden/unit/EXEMPLE.PAS"));
  Quit();
}

TEST_F(WorkbenchSession, TheInspectorsShowTheLastGeneration) {
  Start();
  NewGrammar("EXEMPLE.GRM");
  Generate();
  Session->Keys("M-d");
  Session->Keys("p");
  ASSERT_TRUE(Session->WaitFor("Ponctuation [")) << Session->Screen();  // the frame cuts the title
  EXPECT_TRUE(Session->WaitFor(";     as PointVirgule")) << Session->Screen();
  Session->Keys("M-d");
  Session->Keys("k");
  ASSERT_TRUE(Session->WaitFor("Key Words [")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("LIRE")) << Session->Screen();
  Session->Keys("M-d");
  Session->Keys("s");
  ASSERT_TRUE(Session->WaitFor("Tree [EXEMPLE]")) << Session->Screen();  // shortened from the left
  Session->Keys("*");
  EXPECT_TRUE(Session->WaitFor("phrase")) << Session->Screen();
  Session->Keys("M-d");
  Session->Keys("s");
  EXPECT_TRUE(Session->WaitFor("already opened")) << Session->Screen();
  Session->Keys("Enter");
  Session->Keys("M-w");
  Session->Keys("o");                 // Close all
  EXPECT_TRUE(Session->WaitUntilGone("Tree [EXEMPLE]")) << Session->Screen();
  EXPECT_TRUE(Session->WaitUntilGone("EXEMPLE.GRM")) << Session->Screen();
  Quit();
}

TEST_F(WorkbenchSession, HelpOpensOnF1AndClosesWithEsc) {
  Start();
  Session->Keys("F1");
  ASSERT_TRUE(Session->WaitFor("VELDOR Help Contents")) << Session->Screen();
  Session->Keys("Escape");
  EXPECT_TRUE(Session->WaitUntilGone("VELDOR Help Contents")) << Session->Screen();
  Quit();
}

TEST_F(WorkbenchSession, TheErrorBoxSaysWhereAndF1ExplainsTheMessages) {
  Start();
  NewGrammar("BAD.GRM", {"prog = A ; B ."});
  Session->Keys("F9");
  ASSERT_TRUE(Session->WaitFor(">;< is not a metasymbol")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("Line 1, column 10.")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor(" 1:10 ")) << "the cursor is on the ';' while the box is up\n"
                                          << Session->Screen();
  Session->Keys("F1");                 // the page opens at the message's entry
  ASSERT_TRUE(Session->WaitFor("A sign outside quotes other than the")) << Session->Screen();
  EXPECT_TRUE(Session->WaitUntilGone("Generate stops at the first error"))
      << "the page is not at its top\n" << Session->Screen();
  Session->Keys("Tab");                // the page's one reference, at its end
  ASSERT_TRUE(Session->WaitFor("See The grammar notation.")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor("A grammar is a series of definitions")) << Session->Screen();
  Session->Keys("M-F1");               // and back, where the page was left
  ASSERT_TRUE(Session->WaitFor("See The grammar notation.")) << Session->Screen();
  EXPECT_TRUE(Session->WaitUntilGone("A grammar is a series of definitions")) << Session->Screen();
  Session->Keys("Escape");
  ASSERT_TRUE(Session->WaitUntilGone("See The grammar notation.")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("Line 1, column 10.")) << "the box is still up\n" << Session->Screen();
  Session->Keys("Enter");
  EXPECT_TRUE(Session->WaitUntilGone("Line 1, column 10.")) << Session->Screen();
  Quit();
}

TEST_F(WorkbenchSession, MakeCompilesTheGeneratedProgramWithFreePascal) {
  if (std::system("fpc -iV > /dev/null 2>&1") != 0) GTEST_SKIP() << "fpc is not installed";
  Start();
  NewGrammar("EXEMPLE.GRM");
  Generate();
  Session->Keys("M-g");
  Session->Keys("m");
  // No wait for Enter after a good compilation: the workbench comes back with the result.
  ASSERT_TRUE(Session->WaitFor("EXEMPLE.PAS compiled: EXEMPLE written, 0 errors, 1 warning", 60000))
      << Session->Screen();
  EXPECT_TRUE(fs::exists(Dir / "EXEMPLE"));
  EXPECT_NE(Session->Screen().find("warning"), std::string::npos) << Session->Screen();
  EXPECT_EQ(Session->Screen().find("Press Enter"), std::string::npos) << Session->Screen();
  Quit();
}

// A grammar whose code does not compile: rule term calls expr, the program's own block.
TEST_F(WorkbenchSession, MakeListsTheCompilersMessagesAndLeadsToTheirPlaces) {
  if (std::system("fpc -iV > /dev/null 2>&1") != 0) GTEST_SKIP() << "fpc is not installed";
  Start();
  NewGrammar("EXPR.GRM", {"'+' = Plus .", "'(' = LParen .", "')' = RParen .",
                          "expr = term { '+' term } .", "term = Number | '(' expr ')' ."});
  Generate();
  const std::string Code = ReadFile(Dir / "EXPR.PAS");
  const size_t Call = Code.find("Traiteexpr;");
  ASSERT_NE(Call, std::string::npos);
  const std::string Line = std::to_string(std::count(Code.begin(), Code.begin() + static_cast<long>(Call), '\n') + 1);
  Session->Keys("M-g");
  Session->Keys("m");
  ASSERT_TRUE(Session->WaitFor("Press Enter to return to VELDOR", 60000)) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor("EXPR.PAS not compiled: 1 error")) << Session->Screen();
  // Waited for too: the window's lines may still be on their way to the screen.
  EXPECT_TRUE(Session->WaitFor("EXPR.PAS:" + Line + ":7: error: Identifier not found \"Traiteexpr\""))
      << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("in the code of rule term, EXPR.GRM:5:1")) << Session->Screen();
  Session->Keys("Enter");              // the first message: the .PAS at its place
  ASSERT_TRUE(Session->WaitFor((Dir / "EXPR.PAS").string())) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor(" " + Line + ":7 ")) << "the cursor on the place\n" << Session->Screen();
  Session->Keys("S-F6");               // back to the Messages window, then the rule line
  ASSERT_TRUE(Session->WaitFor("EXPR.PAS not compiled")) << Session->Screen();
  Session->Keys("Down");
  Session->Keys("Enter");
  EXPECT_TRUE(Session->WaitFor(" 5:1 ")) << "the grammar's cursor on rule term\n" << Session->Screen();
  Quit();
}

// A compiler message on the last line of NAME.PAS (from a stand-in for fpc first on the
// PATH, which blames the file's last line) is listed with its place and the rule whose code
// it is in, and leads to that line.
TEST_F(WorkbenchSession, MakeLeadsAMessageOnTheLastLineToItsPlace) {
  fs::create_directories(Dir / "bin");
  std::ofstream(Dir / "bin" / "fpc") << "#!/bin/sh\n"
                                        "for last; do :; done\n"
                                        "echo \"$(basename \"$last\")($(wc -l < \"$last\"),3) Error: Illegal expression\"\n"
                                        "exit 1\n";
  fs::permissions(Dir / "bin" / "fpc", fs::perms(0755));
  Start("env -u COMSPEC PATH=" + (Dir / "bin").string() + ":" + std::getenv("PATH") + " " + Veldor);
  OpenExample("EXPR.GRM");
  Generate();
  const std::string Code = ReadFile(Dir / "EXPR.PAS");
  const std::string Last = std::to_string(std::count(Code.begin(), Code.end(), '\n'));
  Session->Keys("M-g");
  Session->Keys("m");
  ASSERT_TRUE(Session->WaitFor("Press Enter to return to VELDOR", 60000)) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor("EXPR.PAS not compiled: 1 error")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("EXPR.PAS:" + Last + ":3: error: Illegal expression")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("in the code of rule calcul, EXPR.GRM:13:1")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("line " + Last + ": End.")) << "the line, as the detail\n" << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor((Dir / "EXPR.PAS").string())) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor(" " + Last + ":3 ")) << "the cursor on the last line\n" << Session->Screen();
}

// Check grammar as a learner meets it: two faults typed in, each message followed to its
// place, both mended, checked again to an empty list, then generated and compiled.
TEST_F(WorkbenchSession, CheckFindsTwoFaultsEnterShowsEachAndTheMendedGrammarCompiles) {
  if (std::system("fpc -iV > /dev/null 2>&1") != 0) GTEST_SKIP() << "fpc is not installed";
  Start();
  // autre is used but never defined (3:19); nom is defined a second time (4:1, first at 3:1).
  NewGrammar("FAUTES.GRM", {"';' = PointVirgule .", "phrase = 'LIRE' nom ';' .", "nom = 'A' | 'B' | autre .",
                            "nom = 'C' ."});
  Session->Keys("M-F9");
  ASSERT_TRUE(Session->WaitFor("Messages")) << Session->Screen();
  ASSERT_TRUE(Session->WaitFor(" in FAUTES.GRM")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("1 error")) << Session->Screen();
  // The messages in the order of their places; Enter on each puts the cursor there, which
  // the grammar window's indicator shows; F6 goes back to Messages.
  for (const char* Place : {" 3:1 ", " 3:19 ", " 4:1 "}) {
    Session->Keys("Enter");
    ASSERT_TRUE(Session->WaitFor(std::string("═") + Place)) << Place << "\n" << Session->Screen();
    Session->Keys("F6");
    ASSERT_TRUE(Session->WaitFor("Enter Shows the Place, F4 Previews")) << Session->Screen();
    Session->Keys("Down");
  }
  // Mend both: the second nom becomes the missing rule autre.
  Session->Keys("Up");
  Session->Keys("Enter");              // back on 4:1
  ASSERT_TRUE(Session->WaitFor("═ 4:1 ")) << Session->Screen();
  Session->Keys("C-y");
  Session->Type("autre = 'C' .");
  Session->Keys("M-F9");
  ASSERT_TRUE(Session->WaitFor("No problems found in FAUTES.GRM")) << Session->Screen();
  Session->Keys("F2");                 // the grammar window is still the active one
  Generate();
  Session->Keys("M-g");
  Session->Keys("m");
  for (int Waited = 0; Waited < 60000 && !fs::exists(Dir / "FAUTES"); Waited += 100) usleep(100000);
  EXPECT_TRUE(fs::exists(Dir / "FAUTES")) << Session->Screen();
  ASSERT_TRUE(Session->WaitFor("Generate  Debug  Options", 30000)) << Session->Screen();
  Quit();
}

// Quick fixes as a learner meets them: the left-recursive expression grammar typed in,
// checked, its fix previewed and applied, undone to the very text typed, then every left
// recursion fixed at once and the first rule given a caller; checked again to no finding,
// the input 1+2+3 accepted, generated and compiled.
TEST_F(WorkbenchSession, QuickFixesTurnTheLeftRecursiveGrammarIntoOneThatCompiles) {
  if (std::system("fpc -iV > /dev/null 2>&1") != 0) GTEST_SKIP() << "fpc is not installed";
  Start();
  NewGrammar("EXPR.GRM", {"'+' = Plus .", "'*' = Times .", "'(' = LParen .", "')' = RParen .",
                          "expr = expr '+' term | term .", "term = term '*' factor | factor .",
                          "factor = Number | '(' expr ')' ."});
  const std::string Typed = ReadFile(Dir / "EXPR.GRM");
  Session->Keys("M-F9");
  ASSERT_TRUE(Session->WaitFor("Left recursion in expr")) << Session->Screen();
  // The generation's error first, then the warning, marked as fixable, and the conflict
  // that the left recursion makes, which its removal mends; the note is not marked.
  EXPECT_TRUE(Session->WaitFor("warning\u2666""5:8 ")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("warning\u2666""5:24 ")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("note    5:8 ")) << Session->Screen();
  Session->Keys("Down");               // past the note on what is not checked, and the error
  Session->Keys("Down");
  Session->Keys("F4");
  ASSERT_TRUE(Session->WaitFor("Quick fix")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("remove the left recursion of `expr`")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("expr = term { '+' term } .")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("left recursion: 2 before, 1 after")) << Session->Screen();
  Session->Keys("F1");                 // the fix's own help page
  EXPECT_TRUE(Session->WaitFor("Example: list = list ',' NAME | NAME .")) << Session->Screen();
  Session->Keys("Escape");
  ASSERT_TRUE(Session->WaitUntilGone("Example: list")) << Session->Screen();
  Session->Keys("Enter");              // Apply
  ASSERT_TRUE(Session->WaitUntilGone("Quick fix")) << Session->Screen();
  ASSERT_TRUE(Session->WaitFor("Left recursion in term")) << "checked again\n" << Session->Screen();
  // Undone in the grammar window, in one step, to the text as typed and saved.
  Session->Keys("F6");
  Session->Keys("M-BSpace");
  ASSERT_TRUE(Session->WaitFor("expr = expr '+' term | term .")) << Session->Screen();
  Session->Keys("F2");
  for (int Waited = 0; Waited < 5000 && ReadFile(Dir / "EXPR.GRM") != Typed; Waited += 100) usleep(100000);
  EXPECT_EQ(ReadFile(Dir / "EXPR.GRM"), Typed);
  // All of this kind, then the call of the first rule.
  Session->Keys("M-F9");
  ASSERT_TRUE(Session->WaitFor("Left recursion in expr")) << Session->Screen();
  Session->Keys("Down");
  Session->Keys("Down");
  Session->Keys("F4");
  ASSERT_TRUE(Session->WaitFor("All of this kind")) << Session->Screen();
  Session->Keys("M-k");
  ASSERT_TRUE(Session->WaitFor("term = factor { '*' factor } .")) << Session->Screen();
  ASSERT_TRUE(Session->WaitFor("calls the first rule `expr`")) << Session->Screen();
  Session->Keys("F4");
  ASSERT_TRUE(Session->WaitFor("add a first rule `exprstart` that calls `expr`")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor("No problems found in EXPR.GRM")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("exprstart = expr .")) << Session->Screen();
  Session->Keys("F2");
  Session->Keys("C-F9");
  ASSERT_TRUE(Session->WaitFor("Try [EXPR]")) << Session->Screen();
  Session->Type("1+2+3");
  Session->Keys("F9");
  ASSERT_TRUE(Session->WaitFor("Accepted")) << Session->Screen();
  Session->Keys("M-F3");               // closed, its input kept beside the grammar
  ASSERT_TRUE(Session->WaitFor("modified. Save?")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("Try [EXPR]")) << Session->Screen();
  Generate();
  Session->Keys("M-g");
  Session->Keys("m");
  for (int Waited = 0; Waited < 60000 && !fs::exists(Dir / "EXPR"); Waited += 100) usleep(100000);
  EXPECT_TRUE(fs::exists(Dir / "EXPR")) << Session->Screen();
  ASSERT_TRUE(Session->WaitFor("0 errors", 30000)) << Session->Screen();
}

TEST_F(WorkbenchSession, TryInputShowsTheErrorAtItsPlaceThenAcceptedAndTheTree) {
  Start();
  OpenExample("STATEMNT.GRM");
  Session->Keys("M-d");
  Session->Keys("t");
  ASSERT_TRUE(Session->WaitFor("Try [STATEMNT]")) << Session->Screen();
  ASSERT_TRUE(Session->WaitFor("Empty input")) << Session->Screen();
  // THEN where the condition wants its relation: the error stands at column 24.
  Session->Type("PROGRAM p; BEGIN IF x  THEN WRITE(x) END.");
  ASSERT_TRUE(Session->WaitFor("Error at 1:24")) << "after a pause in typing\n" << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("attendu")) << Session->Screen();
  for (int I = 0; I < 19; ++I) Session->Keys("Left");
  Session->Type("< 9");
  Session->Keys("F9");
  ASSERT_TRUE(Session->WaitFor("Accepted")) << Session->Screen();
  EXPECT_NE(Session->Screen().find("STATEMNT.GRM "), std::string::npos) << "the grammar beside it\n" << Session->Screen();
  Session->Keys("F5");                 // zoomed: the tree's depth in sight
  EXPECT_TRUE(Session->WaitFor("condition")) << "the tree\n" << Session->Screen();
  Session->Keys("F2");                 // saves the grammar and the input beside it
  for (int Waited = 0; Waited < 5000 && !fs::exists(Dir / "STATEMNT.TRY"); Waited += 100) usleep(100000);
  EXPECT_NE(ReadFile(Dir / "STATEMNT.TRY").find("PROGRAM p; BEGIN IF x < 9 THEN WRITE(x) END."),
            std::string::npos);
  Quit();
}

TEST_F(WorkbenchSession, TheSyntaxDiagramFollowsTheCursorTheLinksAndTheEdits) {
  Start();
  OpenExample("STATEMNT.GRM");
  Session->Keys("M-d");
  Session->Keys("y");
  ASSERT_TRUE(Session->WaitFor("Syntax diagram [STATEMNT]")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("PROGRAM")) << "the first rule, before the cursor moves";
  Session->Keys("M-w");
  Session->Keys("t");                  // tile: the text and the diagram side by side
  Session->Keys("F6");
  // WordStar keys are single bytes: no escape sequence to be split on a busy machine.
  for (int Line = 1; Line < 18; ++Line) Session->Keys("C-x");  // line 18: block = ...
  ASSERT_TRUE(Session->WaitFor("╢ BEGIN ╟")) << "the cursor is in block\n" << Session->Screen();
  Session->Keys("F6");
  Session->Keys("Tab");                // block = BEGIN statement ...: the rule name statement
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor("╢ IF ╟")) << "statement followed\n" << Session->Screen();
  Session->Keys("BSpace");
  ASSERT_TRUE(Session->WaitFor("╢ BEGIN ╟")) << "back to block\n" << Session->Screen();
  EXPECT_TRUE(Session->WaitUntilGone("╢ IF ╟")) << Session->Screen();
  Session->Keys("F6");
  Session->Keys("C-q");
  Session->Keys("d");                  // the end of the line
  Session->Keys("C-s");
  Session->Type("FINI ");              // block = ... END FINI .
  ASSERT_TRUE(Session->WaitFor("╢ FINI ╟")) << "drawn anew after the pause\n" << Session->Screen();
  QuitWithoutSaving();
}

// The syntax diagram window and the grammar window above it come back whole, where they
// were, after the terminal shrinks to 20x5 and grows back: frame, scroll bars, last line.
TEST_F(WorkbenchSession, TheSyntaxDiagramComesBackWholeAfterTheTerminalShrinks) {
  Start();
  OpenExample("EXPR.GRM");
  Session->Keys("M-d");
  Session->Keys("y");
  ASSERT_TRUE(Session->WaitFor("Tab next box")) << Session->Screen();
  const std::string Before = Session->SteadyScreen();
  Session->Resize(20, 5);
  ASSERT_TRUE(Session->WaitUntilGone("Window")) << Session->Screen();  // the menu bar is cut
  Session->Resize(80, 25);
  EXPECT_TRUE(Session->WaitForScreen(Before)) << "before:\n" << Before << "after:\n"
                                              << Session->Screen();
  Quit();
}

// The Examples page of a grammar whose second sentence is longer than any input the search
// makes, and of a grammar of thousands of key words read at every step: the first says
// under its one sentence that the search reached its bound, in veldorc's words; the second
// lists the five sentences and offers more, with no such note.
TEST_F(WorkbenchSession, TheExamplesPageSaysWhenTheSearchReachedItsBound) {
  std::string Long = "s = 'B' |";
  for (int I = 0; I < 65; ++I) Long += " 'A'";
  std::ofstream(Dir / "LONG.GRM") << Long << " .\n";
  std::string Words = "s = b { b } E .\nb = 'K0'";
  for (int I = 1; I < 3000; ++I) Words += " | 'K" + std::to_string(I) + "'";
  std::ofstream(Dir / "WIDE.GRM") << Words << " .\n";
  Start(Veldor + " LONG.GRM");
  ASSERT_TRUE(Session->WaitFor((Dir / "LONG.GRM").string())) << Session->Screen();
  Session->Keys("C-F9");
  ASSERT_TRUE(Session->WaitFor("Try [LONG]")) << Session->Screen();
  Session->Keys("M-m");
  Session->Keys("F5");                 // zoomed: the whole page in sight
  ASSERT_TRUE(Session->WaitFor("1 of the 5 sentences asked for found before the search")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("reached its bound (66 inputs of up to 64 symbols tried);")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("there may be more.")) << Session->Screen();
  EXPECT_EQ(Session->Screen().find("more ..."), std::string::npos) << Session->Screen();
  Session->Keys("F3");
  ASSERT_TRUE(Session->WaitFor("Open Grammar File")) << Session->Screen();
  Session->Type("WIDE.GRM");
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor((Dir / "WIDE.GRM").string())) << Session->Screen();
  Session->Keys("C-F9");
  ASSERT_TRUE(Session->WaitFor("Try [WIDE]")) << Session->Screen();
  Session->Keys("M-m");
  Session->Keys("F5");
  ASSERT_TRUE(Session->WaitFor("K4 E")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("more ...")) << Session->Screen();
  EXPECT_EQ(Session->Screen().find("reached its bound"), std::string::npos) << Session->Screen();
  Quit();
}

// The windows of a grammar (Messages, First/Follow, Try) through a terminal shrunk past
// their least size and grown back: each is whole and where it was.
TEST_F(WorkbenchSession, TheGrammarsWindowsComeBackWholeAfterTheTerminalShrinks) {
  Start();
  OpenExample("EXPR.GRM");
  Session->Keys("M-F9");
  ASSERT_TRUE(Session->WaitFor("No problems found in EXPR.GRM")) << Session->Screen();
  Session->Keys("M-d");
  Session->Keys("f");
  ASSERT_TRUE(Session->WaitFor("First/Follow [EXPR]")) << Session->Screen();
  Session->Keys("C-F9");
  ASSERT_TRUE(Session->WaitFor("Try [EXPR]")) << Session->Screen();
  const std::string Before = Session->SteadyScreen();
  Session->Resize(12, 5);
  ASSERT_TRUE(Session->WaitUntilGone("Window")) << Session->Screen();  // the menu bar is cut
  Session->Resize(80, 25);
  EXPECT_TRUE(Session->WaitForScreen(Before)) << "before:\n" << Before << "after:\n"
                                              << Session->Screen();
  Quit();
}

// A FIFO named like a grammar or like the generated file is refused with the ordinary
// messages at once; the workbench never waits for its other end.
TEST_F(WorkbenchSession, AFifoIsRefusedNotWaitedOn) {
  ASSERT_EQ(mkfifo((Dir / "PIPE.GRM").c_str(), 0600), 0);
  Start();
  Session->Keys("F3");
  ASSERT_TRUE(Session->WaitFor("Open Grammar File")) << Session->Screen();
  Session->Type("PIPE.GRM");
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor("Error reading file")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("PIPE.GRM")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("Error reading file")) << Session->Screen();
  NewGrammar("EXEMPLE.GRM");
  ASSERT_EQ(mkfifo((Dir / "EXEMPLE.PAS").c_str(), 0600), 0);
  Session->Keys("F9");
  ASSERT_TRUE(Session->WaitFor("Not a regular file")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("Cannot write")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("Not a regular file")) << Session->Screen();
  Quit();
}

// Under a file-size limit a write that passes it fails like one on a full disk: an error box,
// the text and the files as they were, no temporary file left, and at the end the copies
// that fit are still written, the smaller first.
TEST_F(WorkbenchSession, AFileSizeLimitIsAWriteErrorAndLosesNothing) {
  if (std::system("prlimit --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "prlimit is not installed";
  fs::create_directories(Dir / "home");
  fs::create_directories(Dir / "tmp");
  std::ofstream(Dir / "EXEMPLE.PAS", std::ios::binary) << "an earlier program";
  Start("sh -c \"echo \\$\\$ > veldor.pid; HOME=" + (Dir / "home").string() + " TMPDIR=" +
        (Dir / "tmp").string() + " exec prlimit --fsize=1000 " + Veldor + " 2> stderr.txt\"");
  NewGrammar("EXEMPLE.GRM");                      // 68 bytes: within the limit
  const std::string Saved = ReadFile(Dir / "EXEMPLE.GRM");
  Session->Keys("F9");                            // the program is 1,062 bytes
  ASSERT_TRUE(Session->WaitFor("File too large")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("Cannot write")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("File too large")) << Session->Screen();
  EXPECT_EQ(ReadFile(Dir / "EXEMPLE.PAS"), "an earlier program") << "the earlier output stands";
  Session->Type("{" + std::string(1200, 'x') + "}");
  Session->Keys("F2");
  ASSERT_TRUE(Session->WaitFor("Error writing file")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("File too large")) << "the system's reason\n" << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("Error writing file")) << Session->Screen();
  EXPECT_EQ(ReadFile(Dir / "EXEMPLE.GRM"), Saved) << "the saved grammar stays as it was";
  Session->Keys("M-f");
  Session->Keys("n");
  ASSERT_TRUE(Session->WaitFor("Untitled")) << Session->Screen();
  Session->Type("small");
  ASSERT_TRUE(Session->WaitFor("small")) << Session->Screen();
  std::ifstream PidFile(Dir / "veldor.pid");
  pid_t Pid = 0;
  PidFile >> Pid;
  ASSERT_GT(Pid, 0);
  kill(Pid, SIGTERM);
  ASSERT_TRUE(Session->WaitFor("exit status 1")) << Session->Screen();
  EXPECT_EQ(Session->Format("#{alternate_on} #{mouse_any_flag} #{mouse_button_flag} #{mouse_sgr_flag}"),
            "0 0 0 0") << "the terminal as the shell had it";
  EXPECT_EQ(ReadFile(Dir / "UNTITLED.SAV"), "small");
  EXPECT_FALSE(fs::exists(Dir / "EXEMPLE.SAV"));
  EXPECT_NE(ReadFile(Dir / "stderr.txt").find("Unsaved text of " + (Dir / "EXEMPLE.GRM").string() +
                                                " could not be kept"),
            std::string::npos)
      << ReadFile(Dir / "stderr.txt");
  for (const fs::path& Place : {Dir, Dir / "home", Dir / "tmp"})
    for (const auto& Entry : fs::recursive_directory_iterator(Place))
      EXPECT_EQ(Entry.path().string().find(".SAV."), std::string::npos) << "temporary file left: " << Entry.path();
  for (const auto& Entry : fs::directory_iterator(Dir))
    EXPECT_FALSE(Entry.path().filename().string().starts_with(".EXEMPLE")) << Entry.path();
}

// F9 never writes over the grammar through a link: NAME.PAS a symbolic or a hard link to
// NAME.GRM is refused with an error box that says why, and the grammar stays as it was.
TEST_F(WorkbenchSession, GenerateRefusesAnOutputThatIsTheGrammar) {
  Start();
  OpenExample("LISTS.GRM");
  OpenExample("EXPR.GRM");
  const std::string Grammar = ReadFile(Dir / "EXPR.GRM");
  const std::string Other = ReadFile(Dir / "LISTS.GRM");
  // The grammar itself, and another open grammar that its window shows unchanged.
  for (const std::string Target : {"EXPR.GRM", "LISTS.GRM"}) {
    for (bool Hard : {false, true}) {
      fs::remove(Dir / "EXPR.PAS");
      if (Hard) fs::create_hard_link(Dir / Target, Dir / "EXPR.PAS");
      else fs::create_symlink(Target, Dir / "EXPR.PAS");
      Session->Keys("F9");
      ASSERT_TRUE(Session->WaitFor("It is the grammar file")) << Session->Screen();
      EXPECT_TRUE(Session->WaitFor("Cannot write")) << Session->Screen();
      EXPECT_TRUE(Session->WaitFor((Dir / "EXPR.PAS").string())) << Session->Screen();
      Session->Keys("Enter");
      ASSERT_TRUE(Session->WaitUntilGone("It is the grammar file")) << Session->Screen();
      EXPECT_EQ(ReadFile(Dir / "EXPR.GRM"), Grammar) << Target << (Hard ? " hard link" : " symbolic link");
      EXPECT_EQ(ReadFile(Dir / "LISTS.GRM"), Other) << Target << (Hard ? " hard link" : " symbolic link");
    }
  }
  fs::remove(Dir / "EXPR.PAS");
  Generate();
  EXPECT_TRUE(ReadFile(Dir / "EXPR.PAS").starts_with("Program EXPR;"));
  EXPECT_EQ(ReadFile(Dir / "EXPR.GRM"), Grammar);
}

// F2 over a grammar of another owner with the set-user-id and set-group-id bits: the new file
// keeps that owner, group and whole mode.
TEST_F(WorkbenchSession, SaveKeepsTheOwnerGroupAndWholeMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  Start();
  OpenExample("EXPR.GRM");
  const fs::path Grammar = Dir / "EXPR.GRM";
  ASSERT_EQ(chown(Grammar.c_str(), 65534, 65534), 0);
  ASSERT_EQ(chmod(Grammar.c_str(), 06750), 0);
  Session->Type("x");
  Session->Keys("F2");
  for (int Wait = 0; Wait < 100 && !ReadFile(Grammar).starts_with("x"); ++Wait) usleep(100000);
  EXPECT_TRUE(ReadFile(Grammar).starts_with("x@ EXPR.GRM"));
  struct stat St {};
  ASSERT_EQ(stat(Grammar.c_str(), &St), 0);
  EXPECT_EQ(St.st_mode & 07777, 06750u);
  EXPECT_EQ(St.st_uid, 65534u);
  EXPECT_EQ(St.st_gid, 65534u);
}

// F2 while NAME.BAK is a directory: the box names the backup and its reason, and the grammar
// on disk stays as it was.
TEST_F(WorkbenchSession, ASaveWhoseBackupFailsNamesTheBackup) {
  Start();
  OpenExample("EXPR.GRM");
  const std::string Grammar = ReadFile(Dir / "EXPR.GRM");
  fs::create_directory(Dir / "EXPR.BAK");
  Session->Type("x");
  Session->Keys("F2");
  ASSERT_TRUE(Session->WaitFor("Error writing file")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor((Dir / "EXPR.BAK").string())) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("Is a directory")) << Session->Screen();
  EXPECT_EQ(ReadFile(Dir / "EXPR.GRM"), Grammar);
  // Ended here, the text given up: the hang-up of the session's end would otherwise keep it.
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("Error writing file")) << Session->Screen();
  Session->Keys("M-x");
  ASSERT_TRUE(Session->WaitFor("Save?")) << Session->Screen();
  Session->Keys("n");
  EXPECT_TRUE(Session->WaitFor("exit status 0")) << Session->Screen();
}

// Save desktop never writes over an open grammar that VELDOR.DSK names through a link: the box
// says so and the grammar stays; without the link the desktop file is written as before.
TEST_F(WorkbenchSession, SaveDesktopRefusesADesktopFileThatIsAnOpenGrammar) {
  Start();
  OpenExample("EXPR.GRM");
  const std::string Grammar = ReadFile(Dir / "EXPR.GRM");
  for (bool Hard : {false, true}) {
    fs::remove(Dir / "VELDOR.DSK");
    if (Hard) fs::create_hard_link(Dir / "EXPR.GRM", Dir / "VELDOR.DSK");
    else fs::create_symlink("EXPR.GRM", Dir / "VELDOR.DSK");
    Session->Keys("M-o");
    ASSERT_TRUE(Session->WaitFor("Save desktop")) << Session->Screen();
    Session->Keys("s");
    ASSERT_TRUE(Session->WaitFor("It is the grammar file")) << Session->Screen();
    EXPECT_TRUE(Session->WaitFor("Cannot write VELDOR.DSK")) << Session->Screen();
    Session->Keys("Enter");
    ASSERT_TRUE(Session->WaitUntilGone("It is the grammar file")) << Session->Screen();
    EXPECT_EQ(ReadFile(Dir / "EXPR.GRM"), Grammar) << (Hard ? "hard link" : "symbolic link");
  }
  fs::remove(Dir / "VELDOR.DSK");
  Session->Keys("M-o");
  ASSERT_TRUE(Session->WaitFor("Save desktop")) << Session->Screen();
  Session->Keys("s");
  for (int Wait = 0; Wait < 100 && !fs::exists(Dir / "VELDOR.DSK"); ++Wait) usleep(100000);
  EXPECT_NE(ReadFile(Dir / "VELDOR.DSK").find(" " + (Dir / "EXPR.GRM").string() + "\n"), std::string::npos);
  EXPECT_EQ(ReadFile(Dir / "EXPR.GRM"), Grammar);
}

// Save desktop over what is no regular file: the box gives the true reason, never waits on a
// FIFO, and the thing named stays what it was.
TEST_F(WorkbenchSession, SaveDesktopSaysWhyItCannotWrite) {
  Start();
  OpenExample("EXPR.GRM");
  const struct {
    bool Fifo;
    const char* Reason;
  } Cases[] = {{true, "Not a regular file"}, {false, "Is a directory"}};
  for (const auto& C : Cases) {
    fs::remove_all(Dir / "VELDOR.DSK");
    if (C.Fifo) ASSERT_EQ(mkfifo((Dir / "VELDOR.DSK").c_str(), 0644), 0);
    else fs::create_directory(Dir / "VELDOR.DSK");
    Session->Keys("M-o");
    ASSERT_TRUE(Session->WaitFor("Save desktop")) << Session->Screen();
    Session->Keys("s");
    ASSERT_TRUE(Session->WaitFor("Cannot write VELDOR.DSK")) << Session->Screen();
    EXPECT_TRUE(Session->WaitFor(C.Reason)) << Session->Screen();
    Session->Keys("Enter");
    ASSERT_TRUE(Session->WaitUntilGone("Cannot write VELDOR.DSK")) << Session->Screen();
    EXPECT_EQ(fs::is_fifo(Dir / "VELDOR.DSK"), C.Fifo);
    EXPECT_EQ(fs::is_directory(Dir / "VELDOR.DSK"), !C.Fifo);
  }
}

// NAME.TRY that cannot be read (a FIFO): an input typed then has nowhere to go, so Alt+X asks
// before it is lost; No keeps the workbench and the input, Yes ends it.
TEST_F(WorkbenchSession, QuittingAsksBeforeLosingATryInputThatCannotBeKept) {
  ASSERT_EQ(mkfifo((Dir / "EXPR.TRY").c_str(), 0644), 0);
  Start();
  OpenExample("EXPR.GRM");
  Session->Keys("C-F9");
  ASSERT_TRUE(Session->WaitFor("It is left as it is.")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone("It is left as it is.")) << Session->Screen();
  Session->Type("1 + 2");
  ASSERT_TRUE(Session->WaitFor("1 + 2")) << Session->Screen();
  Session->Keys("M-x");
  ASSERT_TRUE(Session->WaitFor("The input cannot be kept in")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("Close it all the same?")) << Session->Screen();
  Session->Keys("n");
  ASSERT_TRUE(Session->WaitUntilGone("Close it all the same?")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("1 + 2")) << Session->Screen();
  Session->Keys("M-x");
  ASSERT_TRUE(Session->WaitFor("Close it all the same?")) << Session->Screen();
  Session->Keys("y");
  EXPECT_TRUE(Session->WaitFor("exit status 0")) << Session->Screen();
  EXPECT_TRUE(fs::is_fifo(Dir / "EXPR.TRY"));
}

// NAME.TRY a link to another open grammar: saving the Try input says so and writes nothing,
// so the grammar its window shows stays on disk.
TEST_F(WorkbenchSession, SavingTheTryInputRefusesAnotherOpenGrammarBehindIt) {
  Start();
  OpenExample("LISTS.GRM");
  OpenExample("EXPR.GRM");
  const std::string Other = ReadFile(Dir / "LISTS.GRM");
  for (bool Hard : {false, true}) {
    fs::remove(Dir / "EXPR.TRY");
    if (Hard) fs::create_hard_link(Dir / "LISTS.GRM", Dir / "EXPR.TRY");
    else fs::create_symlink("LISTS.GRM", Dir / "EXPR.TRY");
    Session->Keys("C-F9");
    ASSERT_TRUE(Session->WaitFor("Try [")) << Session->Screen();
    Session->Type("1 + 2");
    ASSERT_TRUE(Session->WaitFor("1 + 2")) << Session->Screen();
    Session->Keys("F2");
    ASSERT_TRUE(Session->WaitFor("open in another window")) << Session->Screen();
    EXPECT_TRUE(Session->WaitFor((Dir / "LISTS.GRM").string())) << Session->Screen();
    Session->Keys("Enter");
    ASSERT_TRUE(Session->WaitUntilGone("open in another window")) << Session->Screen();
    EXPECT_EQ(ReadFile(Dir / "LISTS.GRM"), Other) << (Hard ? "hard link" : "symbolic link");
    Session->Keys("M-F3");   // the Try window closes, its input unsaved
    if (Session->WaitFor("Save?", 2000)) Session->Keys("n");
    ASSERT_TRUE(Session->WaitUntilGone("Try [")) << Session->Screen();
  }
}

// Saving the Try input writes no fixed temporary name: a link planted at NAME.TRY.tmp is
// neither followed nor removed, and NAME.TRY gets the input with nothing else left behind.
TEST_F(WorkbenchSession, SavingTheTryInputFollowsNoPlantedLink) {
  std::ofstream(Dir / "OTHER.GRM", std::ios::binary) << "other = 'O' .\r\n";
  fs::create_symlink("OTHER.GRM", Dir / "EXPR.TRY.tmp");
  Start();
  OpenExample("EXPR.GRM");
  Session->Keys("C-F9");
  ASSERT_TRUE(Session->WaitFor("Try [")) << Session->Screen();
  Session->Type("1 + 2");
  ASSERT_TRUE(Session->WaitFor("1 + 2")) << Session->Screen();
  Session->Keys("F2");
  for (int Wait = 0; Wait < 100 && !fs::exists(Dir / "EXPR.TRY"); ++Wait) usleep(100000);
  EXPECT_TRUE(ReadFile(Dir / "EXPR.TRY").ends_with("\r\n1 + 2")) << ReadFile(Dir / "EXPR.TRY");
  EXPECT_EQ(ReadFile(Dir / "OTHER.GRM"), "other = 'O' .\r\n");
  EXPECT_TRUE(fs::is_symlink(Dir / "EXPR.TRY.tmp"));
  std::vector<std::string> Names;
  for (const auto& Entry : fs::directory_iterator(Dir)) Names.push_back(Entry.path().filename());
  std::sort(Names.begin(), Names.end());
  EXPECT_EQ(Names, (std::vector<std::string>{"EXPR.BAK", "EXPR.GRM", "EXPR.TRY", "EXPR.TRY.tmp",
                                              "OTHER.GRM"}));
}

// A NUL in the grammar is shown as ^@ in F9's error box and in the Try window's report, not
// drawn as whatever the terminal makes of it.
TEST_F(WorkbenchSession, TheErrorBoxShowsANulAsCaretAt) {
  std::ofstream(Dir / "NUL.GRM", std::ios::binary) << std::string("s = 'A' \0 .\r\n", 13);
  Start();
  Session->Keys("F3");
  ASSERT_TRUE(Session->WaitFor("Open Grammar File")) << Session->Screen();
  Session->Type("NUL.GRM");
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor((Dir / "NUL.GRM").string())) << Session->Screen();
  Session->Keys("F9");
  ASSERT_TRUE(Session->WaitFor(">^@< is not a metasymbol")) << Session->Screen();
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitUntilGone(">^@< is not a metasymbol")) << Session->Screen();
  Session->Keys("C-F9");
  ASSERT_TRUE(Session->WaitFor("Try [")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("1:9: >^@< is not a metasymbol")) << Session->Screen();
}

// A file past the editor's limit is called too large, with the limit and how it is counted
// (a file of 65,000 bytes with bare line feeds passes it as CR LF); it is not a lack of memory.
TEST_F(WorkbenchSession, AFileTooLargeForTheEditorSaysSo) {
  std::ofstream(Dir / "BIG.GRM", std::ios::binary) << std::string(65521, ' ');
  std::string Lines;
  for (int I = 0; I < 1000; ++I) Lines += std::string(64, 'x') + "\n";
  std::ofstream(Dir / "LINES.GRM", std::ios::binary) << Lines;
  Start();
  for (const std::string Name : {"BIG.GRM", "LINES.GRM"}) {
    Session->Keys("F3");
    ASSERT_TRUE(Session->WaitFor("Open Grammar File")) << Session->Screen();
    Session->Type(Name);
    Session->Keys("Enter");
    ASSERT_TRUE(Session->WaitFor("too large")) << Name << "\n" << Session->Screen();
    EXPECT_TRUE(Session->WaitFor("more than 65,520")) << Session->Screen();
    EXPECT_TRUE(Session->WaitFor("CR LF line ends.")) << Session->Screen();
    EXPECT_EQ(Session->Screen().find("Not enough memory"), std::string::npos) << Session->Screen();
    Session->Keys("Enter");
    ASSERT_TRUE(Session->WaitUntilGone("too large")) << Session->Screen();
  }
}

// A dialog, a message box, the help window and a menu keep their size through a terminal
// shrunk to 20x5 and are whole again, where they were, when it grows back.
TEST_F(WorkbenchSession, DialogsComeBackWholeAfterTheTerminalShrinks) {
  ASSERT_EQ(mkfifo((Dir / "PIPE.GRM").c_str(), 0600), 0);
  Start();
  struct TCase {
    std::vector<std::string> Open;   // keys, or text to type after a "type:" mark
    std::string Shown;
  };
  for (const TCase& C : std::vector<TCase>{{{"F3"}, "Open Grammar File"},
                                           {{"F3", "type:PIPE.GRM", "Enter"}, "Error reading file"},
                                           {{"F1"}, "VELDOR Help Contents"},
                                           {{"M-f"}, "Change dir..."}}) {
    for (const std::string& Key : C.Open) {
      if (Key.starts_with("type:")) Session->Type(Key.substr(5));
      else Session->Keys(Key);
    }
    ASSERT_TRUE(Session->WaitFor(C.Shown)) << C.Shown << "\n" << Session->Screen();
    const std::string Before = Session->SteadyScreen();
    Session->Resize(20, 5);
    ASSERT_TRUE(Session->WaitUntilGone("Window")) << Session->Screen();  // the menu bar is cut
    Session->Resize(80, 25);
    EXPECT_TRUE(Session->WaitForScreen(Before)) << C.Shown << "\nbefore:\n" << Before << "after:\n"
                                                << Session->Screen();
    // Once its effect shows, the lone Esc has been read: the next key cannot join it. The
    // file dialog closed before the error box came up, so one Esc each.
    Session->Keys("Escape");
    ASSERT_TRUE(Session->WaitUntilGone(C.Shown)) << Session->Screen();
    EXPECT_EQ(Session->Screen().find("Open Grammar File"), std::string::npos) << Session->Screen();
  }
  Quit();
}

// Generate runnable, Make, and the compiled program run from the Try window on its input,
// beside the window's own verdict; F9's style and the unit option are left as they were.
TEST_F(WorkbenchSession, GenerateRunnableMakeAndTheProgramRunFromTheTryWindow) {
  if (std::system("fpc -iV > /dev/null 2>&1") != 0) GTEST_SKIP() << "fpc is not installed";
  Start();
  OpenExample("EXPR.GRM");
  Session->Keys("S-F9");
  ASSERT_TRUE(Session->WaitFor("Click Mouse or Press Key")) << Session->Screen();
  EXPECT_NE(Session->Screen().find("as : Program"), std::string::npos) << Session->Screen();
  Session->Keys("Space");
  ASSERT_TRUE(Session->WaitUntilGone("Click Mouse or Press Key")) << Session->Screen();
  EXPECT_NE(ReadFile(Dir / "EXPR.PAS").find("procedure LisSymbole;"), std::string::npos);
  EXPECT_NE(ReadFile(Dir / "EXPR.PAS").find("if TypeSymboleEst(SymbPointVirgule) then"),
            std::string::npos);
  Session->Keys("M-g");
  Session->Keys("m");
  ASSERT_TRUE(Session->WaitFor("EXPR.PAS compiled: EXPR written, 0 errors, 0 warnings", 60000))
      << Session->Screen();
  Session->Keys("F6");
  Session->Keys("C-F9");
  ASSERT_TRUE(Session->WaitFor("Try [EXPR]")) << Session->Screen();
  Session->Type("1+2*(3-x)");
  Session->Keys("'\\;'");  // tmux would take a ";" at the end of the text as its own
  ASSERT_TRUE(Session->WaitFor("Accepted")) << Session->Screen();
  Session->Keys("M-p");
  ASSERT_TRUE(Session->WaitFor("-s -t: exit 0; same: both accept the input")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("1:2 SymbPlus \"+\"")) << "its symbols\n" << Session->Screen();
  Session->Keys("BSpace");
  Session->Keys("BSpace");
  ASSERT_TRUE(Session->WaitFor("Error at 1:9")) << Session->Screen();
  Session->Keys("M-p");
  ASSERT_TRUE(Session->WaitFor("-s -t: exit 1; same: both stop at the same error")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("<stdin>:1:9: error: found end of input, expected \"*\"")) << Session->Screen();
  Session->Keys("M-x");
  ASSERT_TRUE(Session->WaitFor("EXPR.TRY has")) << Session->Screen();
  Session->Keys("n");                  // the input is not kept
  Quit();
}

}  // namespace

namespace {

// The windows that belong to a grammar, as a learner meets them.
class GrammarWindowsSession : public WorkbenchSession {
protected:
  // F6 until the active window's title (its frame's top holds "[■]") holds Title.
  bool Activate(const std::string& Title) {
    for (int Tries = 0; Tries < 6; ++Tries) {
      const std::string Screen = Session->SteadyScreen();
      std::istringstream Rows(Screen);
      for (std::string Row; std::getline(Rows, Row);)
        if (Row.find("[\xE2\x96\xA0]") != std::string::npos && Row.find(Title) != std::string::npos) return true;
      Session->Keys("F6");
    }
    return false;
  }

  void QuitUntitledWithoutSaving() {
    Session->Keys("M-x");
    ASSERT_TRUE(Session->WaitFor("Save untitled file?")) << Session->Screen();
    Session->Keys("n");
    EXPECT_TRUE(Session->WaitFor("exit status 0")) << Session->Screen();
  }

  // File/New, and a grammar whose rule u is used but never defined, at 2:5.
  void NewGrammarWithAnUndefinedRule() {
    Session->Keys("M-f");
    Session->Keys("n");
    ASSERT_TRUE(Session->WaitFor("Untitled")) << Session->Screen();
    Session->Type("s = A t .");
    Session->Keys("Enter");
    Session->Type("t = u | B .");
  }
};

TEST_F(GrammarWindowsSession, MessagesAndFirstFollowFollowTheSaveAsOfAnUntitledGrammar) {
  Start();
  NewGrammarWithAnUndefinedRule();
  Session->Keys("Enter");
  Session->Keys("M-F9");
  ASSERT_TRUE(Session->WaitFor("1 error in Untitled")) << Session->Screen();
  Session->Keys("M-d");
  Session->Keys("f");
  ASSERT_TRUE(Session->WaitFor("First/Follow [Untitled]")) << Session->Screen();
  ASSERT_TRUE(Activate("Untitled ")) << Session->Screen();
  Session->Keys("F2");
  ASSERT_TRUE(Session->WaitFor("Save file as")) << Session->Screen();
  Session->Type("T1.GRM");
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor((Dir / "T1.GRM").string())) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("First/Follow [T1]")) << Session->Screen();
  ASSERT_TRUE(Activate("Messages")) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("1 error in T1.GRM")) << Session->Screen();
  Session->Keys("Enter");
  EXPECT_TRUE(Session->WaitFor(" 2:5 ")) << "the cursor on u in T1.GRM\n" << Session->Screen();
  EXPECT_EQ(Session->Screen().find("no longer open"), std::string::npos) << Session->Screen();
  Quit();
}

// After Make, the Messages window names its own keys, and Check works from it.
TEST_F(GrammarWindowsSession, AfterMakeTheMessagesShowTheirKeysAndCheckWorksFromThem) {
  if (std::system("fpc -iV > /dev/null 2>&1") != 0) GTEST_SKIP() << "fpc is not installed";
  Start();
  OpenExample("EXPR.GRM");
  Generate();
  Session->Keys("M-g");
  Session->Keys("m");
  ASSERT_TRUE(Session->WaitFor("EXPR.PAS compiled", 60000)) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("Enter Opens the File at the Message's Place")) << Session->Screen();
  EXPECT_EQ(Session->Screen().find("Make EXE/TPU"), std::string::npos) << Session->Screen();
  Session->Keys("M-F9");
  EXPECT_TRUE(Session->WaitFor("No problems found in EXPR.GRM")) << Session->Screen();
  EXPECT_EQ(Session->Screen().find("has to be active"), std::string::npos) << Session->Screen();
  Quit();
}

// A rule typed right after Alt+F9 on bench/scale's wide repetition sets at 64 KiB, with
// VELDOR_QUICK_WAIT=0 (the workbench never waits for the check, as when a check outlasts the
// quick wait): "Checking" is shown, the keys, sent with Alt+F9 in one write, are handled at
// once in the editor while the check runs, the edit stops it, and the findings that come are
// of the edited text, where the new key word Q makes the loop's first symbol number 814; the
// stale check said 813.
TEST_F(GrammarWindowsSession, AnEditTypedDuringALongCheckIsHandledAtOnceAndTheFindingsAreOfTheEditedText) {
  const std::string Make = "python3 " VELDOR_SOURCE_DIR "/bench/scale/families.py 64 " + Dir.string() +
                           " wide_repetition_sets > /dev/null";
  ASSERT_EQ(std::system(Make.c_str()), 0) << "python3 cannot write the grammar";
  const std::string Name = "wide_repetition_sets.GRM";
  Start("VELDOR_QUICK_WAIT=0 " + Veldor);
  Session->Keys("F3");
  ASSERT_TRUE(Session->WaitFor("Open Grammar File")) << Session->Screen();
  Session->Type(Name);
  Session->Keys("Enter");
  ASSERT_TRUE(Session->WaitFor((Dir / Name).string())) << Session->Screen();
  Session->Keys("C-Home Down");
  ASSERT_TRUE(Session->WaitFor(" 2:1 ")) << Session->Screen();
  Session->Keys("M-F9 z z Space = Space Q Space . Enter");
  bool Checking = false, Answered = false;
  for (int Polls = 0; Polls < 1500 && !Answered; ++Polls) {
    const std::string Screen = Session->Screen();
    const bool Says = Screen.find("Checking " + Name + " ...") != std::string::npos;
    Checking = Checking || Says;
    Answered = !Says && Screen.find("symbol number 81") != std::string::npos;
    if (!Answered) usleep(20000);
  }
  ASSERT_TRUE(Answered) << "the findings came\n" << Session->Screen();
  const std::string Screen = Session->SteadyScreen();
  EXPECT_TRUE(Checking) << "the check said it was going";
  EXPECT_NE(Screen.find("\xE2\x95\x91zz = Q ."), std::string::npos) << "the rule in the editor\n" << Screen;
  EXPECT_NE(Screen.find(" 3:1 "), std::string::npos) << "the cursor below it\n" << Screen;
  EXPECT_NE(Screen.find("symbol number 814 of TSymbole"), std::string::npos) << "the edited text's\n" << Screen;
  EXPECT_EQ(Screen.find("symbol number 813"), std::string::npos) << "no stale finding\n" << Screen;
  QuitWithoutSaving();
}

// Two lines put in above the rules: First/Follow follows, and Enter on a rule's line goes to
// where the rule is now.
TEST_F(GrammarWindowsSession, FirstFollowFollowsLinesPutInAboveAndEnterLandsOnTheRule) {
  Start();
  OpenExample("EXPR.GRM");
  Session->Keys("M-d");
  Session->Keys("f");
  ASSERT_TRUE(Session->WaitFor("addop  15:1")) << Session->Screen();
  ASSERT_TRUE(Activate("EXPR.GRM ")) << Session->Screen();
  Session->Keys("C-Home");
  Session->Type("@ one @");
  Session->Keys("Enter");
  Session->Type("@ two @");
  Session->Keys("Enter");
  EXPECT_TRUE(Session->WaitFor("addop  17:1")) << "the sets of the text as it is now\n" << Session->Screen();
  ASSERT_TRUE(Activate("First/Follow [EXPR]")) << Session->Screen();
  for (int I = 0; I < 7; ++I) Session->Keys("Down");    // the heading, then two rules of three lines
  Session->Keys("Enter");
  EXPECT_TRUE(Session->WaitFor(" 17:1 ")) << "the cursor on addop\n" << Session->Screen();
  QuitWithoutSaving();
}

// Text put in before a message's place on its own line: the place moves with it, and Enter
// lands on the name the message is about.
TEST_F(GrammarWindowsSession, AMessageFollowsTextPutInBeforeItOnItsLine) {
  Start();
  NewGrammarWithAnUndefinedRule();
  Session->Keys("M-F9");
  ASSERT_TRUE(Session->WaitFor("2:5     rule `u` is used")) << Session->Screen();
  ASSERT_TRUE(Activate("Untitled ")) << Session->Screen();
  Session->Keys("Home");
  for (int I = 0; I < 4; ++I) Session->Keys("Right");
  Session->Type("v | ");
  EXPECT_TRUE(Session->WaitFor("2:9     rule `u` is used")) << Session->Screen();
  ASSERT_TRUE(Activate("Messages")) << Session->Screen();
  Session->Keys("Enter");
  EXPECT_TRUE(Session->WaitFor(" 2:9 ")) << "the cursor on u\n" << Session->Screen();
  QuitUntitledWithoutSaving();
}

// A line put in above a message's line and a tab before its text, in one go (one write of
// the terminal, so the Messages window sees both edits at once): the message follows its text.
TEST_F(GrammarWindowsSession, AMessageFollowsItsLineChangedAndMovedAtOnce) {
  Start();
  NewGrammarWithAnUndefinedRule();
  Session->Keys("M-F9");
  ASSERT_TRUE(Session->WaitFor("2:5     rule `u` is used")) << Session->Screen();
  ASSERT_TRUE(Activate("Untitled ")) << Session->Screen();
  Session->Keys("Home");
  Session->Keys("Enter Tab");
  EXPECT_TRUE(Session->WaitFor("3:13    rule `u` is used")) << Session->Screen();
  ASSERT_TRUE(Activate("Messages")) << Session->Screen();
  Session->Keys("Enter");
  EXPECT_TRUE(Session->WaitFor(" 3:13 ")) << "the cursor on u\n" << Session->Screen();
  QuitUntitledWithoutSaving();
}

// The scene that hid the answer: a grammar, its diagram, another grammar opened over the
// diagram, then Check with nothing to report.
TEST_F(GrammarWindowsSession, CheckWithNothingToReportStaysInSightOverOtherWindows) {
  Start();
  OpenExample("STATEMNT.GRM");
  Session->Keys("M-d");
  Session->Keys("y");
  ASSERT_TRUE(Session->WaitFor("Syntax diagram [STATEMNT]")) << Session->Screen();
  OpenExample("EXPR.GRM");
  Session->Keys("M-F9");
  EXPECT_TRUE(Session->WaitFor("No problems found in EXPR.GRM")) << Session->Screen();
  Quit();
}

}  // namespace
