// The generation run: the order of its steps as the front end sees them, the output file
// it makes, leaves or keeps after each kind of ending, and the name check.
#include "grammar/generation_run.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "grammar/generation_state.h"
#include "tests/grammar/file_bytes.h"
#include "tests/grammar/grammar_fixture.h"

namespace {

namespace fs = std::filesystem;

// Records every step of the run as one line.
class TRecordingUI : public TGenerationUI {
public:
  explicit TRecordingUI(TGrammarSource* AWindow) : Window(AWindow) {}
  // Hands back whatever the test passed in; a null pointer plays the case of no grammar window, as
  // RefusalsChangeNothing uses it.
  TGrammarSource* FindGrammar() override { return Window; }
  void OpenProgress(const std::string& FileText, const std::string& DirText) override {
    // Each callback adds one string holding its arguments, so comparing Steps with a list checks
    // the calls, their order and their texts at once.
    Steps.push_back("open " + FileText + " from " + DirText);
  }
  void ShowProgress(const std::string& Text, bool WaitHint) override {
    Steps.push_back("show [" + Text + "]" + (WaitHint ? " hint" : ""));
  }
  void WaitForKeyOrClick() override { Steps.push_back("wait"); }
  void CloseProgress() override { Steps.push_back("close"); }
  void ShowError(const std::string& Text) override { Steps.push_back("error " + Text); }
  // The second argument is left out of the step, so the expected lines depend on the path alone.
  void ShowOutputFailure(const std::string& Path, const std::string&) override {
    Steps.push_back("output failure " + Path);
  }
  void RefreshInspectors() override { Steps.push_back("refresh"); }
  void EnableCommands() override { Steps.push_back("enable"); }

  std::vector<std::string> Steps;

private:
  // Not owned: the window must outlive the run that is given this object.
  TGrammarSource* Window;
};

// Each test runs in a directory of its own, the current one while it runs.
class GenerationRun : public ::testing::Test {
protected:
  void SetUp() override {
    // mkdtemp writes the directory's name over the X's, so this has to be a writable array and not
    // a pointer to a literal.
    char Template[] = "/tmp/veldor-run-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
    Previous = fs::current_path();
    fs::current_path(Dir);
    // A global that outlives each test; every run starts from program style unless the test sets
    // another.
    OutputStyle = 0;
  }
  void TearDown() override {
    // Steps out of the directory before it is deleted, so that the next test does not start in one
    // that is gone.
    fs::current_path(Previous);
    fs::remove_all(Dir);
  }

  fs::path Dir;
  fs::path Previous;
};

const std::string Exemple =
    "';' = PointVirgule .\r\nphrase = 'LIRE' nom ';' .\r\nnom = 'A' | 'B' .\r\n";

TEST_F(GenerationRun, SuccessfulRunWritesIntoTheCurrentDirectory) {
  TGrammarFixture Window(Exemple, "/ELSEWHERE/WORK/EXEMPLE.GRM");
  TRecordingUI UI(&Window);
  EXPECT_EQ(RunGeneration(UI), TGenerationOutcome::Done);
  // The title's directory is only shown: the file itself is looked for in Dir, the current
  // directory.
  EXPECT_EQ(UI.Steps, (std::vector<std::string>{
                          "open EXEMPLE.PAS from /ELSEWHERE/WORK/",
                          "show [Building Tree ...]",
                          "show [Writing Code ... ]",
                          "show [Done.            ] hint",
                          "wait",
                          "close",
                          "refresh",
                          "enable",
                      }));
  const std::string Output = ReadBytes(Dir / "EXEMPLE.PAS");
  EXPECT_TRUE(Output.starts_with("Program EXEMPLE;\r\ntype TString80 = String[80];\r\n"));
  EXPECT_TRUE(Output.ends_with("  End.\r\n"));
  EXPECT_EQ(Window.KeyWordsList->Count(), 3);
  EXPECT_EQ(CompiledWindow, &Window);
}

TEST_F(GenerationRun, UnitStyle) {
  TGrammarFixture Window(Exemple, "/W/EXEMPLE.GRM");
  TRecordingUI UI(&Window);
  // Has to come after SetUp, which sets the style back to 0.
  OutputStyle = 1;
  EXPECT_EQ(RunGeneration(UI), TGenerationOutcome::Done);
  OutputStyle = 0;
  EXPECT_TRUE(ReadBytes(Dir / "EXEMPLE.PAS").starts_with("Unit EXEMPLE;\r\n"));
}

TEST_F(GenerationRun, RefusalsChangeNothing) {
  TGrammarFixture Earlier("s = X .", "/W/EARLIER.GRM");
  TRecordingUI First(&Earlier);
  ASSERT_EQ(RunGeneration(First), TGenerationOutcome::Done);
  // Kept as an address: a refused run that rebuilt the tree would leave RuleList pointing
  // elsewhere.
  TGrammarNode* const Rules = RuleList;
  // In turn: another extension, none, lower case, .GRM before the real end, and .GRM in the
  // directory part only.
  for (const char* Title : {"/W/NOTES.TXT", "Untitled", "/W/CALC.grm", "/W/CALC.GRM.BAK", "/W.GRM/CALC"}) {
    TGrammarFixture Window("s = X .", Title);
    TRecordingUI UI(&Window);
    EXPECT_EQ(RunGeneration(UI), TGenerationOutcome::Refused) << Title;
    EXPECT_EQ(UI.Steps, (std::vector<std::string>{std::string("error ") + NameRefusalText})) << Title;
    EXPECT_EQ(CompiledWindow, &Earlier);
    EXPECT_EQ(RuleList, Rules);
  }
  TRecordingUI NoWindow(nullptr);
  EXPECT_EQ(RunGeneration(NoWindow), TGenerationOutcome::Refused);
  EXPECT_EQ(NoWindow.Steps.size(), 1u);
  // The literal is split after \x03 because a hex escape takes every hex digit that follows, and
  // the C of Cannot is one. The second \x03 is followed by a dot and needs no split.
  EXPECT_EQ(std::string(NameRefusalText), "\x03" "Cannot perform Generation.\r\x03.GRM file required");
}

TEST_F(GenerationRun, TreeErrorLeavesTheOutputFileAlone) {
  {
    // The inner block closes the stream, so the bytes are on disk before the run starts.
    std::ofstream Earlier(Dir / "CALC.PAS", std::ios::binary);
    Earlier << "earlier output";
  }
  TGrammarFixture Window("s = X ] .", "/W/CALC.GRM");
  TRecordingUI UI(&Window);
  EXPECT_EQ(RunGeneration(UI), TGenerationOutcome::TreeError);
  EXPECT_EQ(UI.Steps, (std::vector<std::string>{"open CALC.PAS from /W/", "show [Building Tree ...]",
                                                "close", "error \x03] expected"}));
  EXPECT_EQ(ReadBytes(Dir / "CALC.PAS"), "earlier output");
  // With no file there beforehand, a failed tree must not create one either.
  TGrammarFixture Fresh("s = [ X .", "/W/FRESH.GRM");
  TRecordingUI FreshUI(&Fresh);
  EXPECT_EQ(RunGeneration(FreshUI), TGenerationOutcome::TreeError);
  EXPECT_FALSE(fs::exists(Dir / "FRESH.PAS"));
}

TEST_F(GenerationRun, WriteErrorLeavesAPartlyWrittenFile) {
  // No rule defines c, yet the tree is built; the error comes up only while code is being written,
  // when the output file already exists.
  TGrammarFixture Window("s = 'A' a | b .\r\na = c .\r\nb = 'B' .", "/W/PART.GRM");
  TRecordingUI UI(&Window);
  EXPECT_EQ(RunGeneration(UI), TGenerationOutcome::WriteError);
  // An assertion that stops the test, since entries 3 and 4 are read next.
  ASSERT_EQ(UI.Steps.size(), 5u);
  EXPECT_EQ(UI.Steps[3], "close");
  // Six characters of "error " and the \x03 that begins the message; its wording is not compared
  // here.
  EXPECT_EQ(UI.Steps[4].substr(0, 7), "error \x03");
  EXPECT_TRUE(GenError);
  const std::string Output = ReadBytes(Dir / "PART.PAS");
  EXPECT_TRUE(Output.starts_with("Program PART;\r\n"));
  EXPECT_NE(Output.find("procedure Traiteb;\r\n"), std::string::npos);  // a heading, no body
  EXPECT_EQ(Output.find("begin {Traiteb}"), std::string::npos);
}

TEST_F(GenerationRun, OutputThatCannotBeCreatedIsReported) {
  // A directory holding the output's name makes creating the file fail whatever the user's
  // permissions.
  fs::create_directory(Dir / "BUSY.PAS");
  TGrammarFixture Window("s = X .", "/W/BUSY.GRM");
  TRecordingUI UI(&Window);
  EXPECT_EQ(RunGeneration(UI), TGenerationOutcome::OutputFailed);
  // There is no "Writing Code" step: the output is opened after the tree is built and before that
  // text is shown.
  EXPECT_EQ(UI.Steps, (std::vector<std::string>{"open BUSY.PAS from /W/", "show [Building Tree ...]",
                                                "close", "output failure " + (Dir / "BUSY.PAS").string()}));
}

}  // namespace
