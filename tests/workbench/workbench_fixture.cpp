// The workbench test fixture: a fresh directory, a fresh application, fresh shared state.
#include "workbench_fixture.h"

#include <fstream>
#include <sstream>

#include "grammar/generation_state.h"
#include "inspectors/first_follow_window.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/messages_window.h"
#include "vision/editors/file_editor.h"
#include "vision/app/desktop.h"
#include "vision/views/keys.h"
#include "workbench/commands.h"
#include "workbench/file_commands.h"
#include "workbench/grammar_edit_window.h"

namespace fs = std::filesystem;

namespace {

// The shared state of a generation as the program starts with it: no run, no error, the
// program style. A test's generation must not be the next test's "last run".
void ForgetLastRun() {
  CompiledWindow = nullptr;
  RuleList = nullptr;
  CurrentTree.reset();
  ClearGenError();
  OutputStyle = 0;
}

}  // namespace

TMessagesWindow* Messages() {
  return static_cast<TMessagesWindow*>(Message(DeskTop, evBroadcast, cmFindMessages, nullptr));
}

TFirstFollowWindow* FirstFollow() {
  return static_cast<TFirstFollowWindow*>(Message(DeskTop, evBroadcast, cmFindFirstFollow, nullptr));
}

TSourcePos CursorOf(TGrammarEditWindow* Window) {
  return {static_cast<uint32_t>(Window->Editor->CurLine() + 1),
          static_cast<uint32_t>(Window->Editor->CurColumn() + 1)};
}

void WorkbenchTest::SetUp() {
  OldDir = fs::current_path();
  // Under /tmp whatever $TMPDIR says, and of one length whatever the process id: the boxes
  // and titles that show the path are checked whole.
  Temp = std::make_unique<TempDir>("wb");
  Dir = Temp->Path();
  fs::current_path(Dir);
  ForgetLastRun();
  // The analyses' answers come at once however busy the machine, so that a script reads
  // them in order; the tests of the worker thread itself ask for none.
  TBackgroundRun::QuickMs = 60000;
  // Likewise the Try window's input runs a pause after the typing however long a run takes:
  // a machine busy enough to stretch its processor time must not stop it following.
  TTryWindow::QuickRunMs = 1e9;
  MakeApp();
}

void WorkbenchTest::TearDown() {
  Application_.reset();
  TBackgroundRun::QuickMs = QuickMsAsBuilt;
  TTryWindow::QuickRunMs = QuickRunMsAsBuilt;
  ForgetLastRun();
  fs::current_path(OldDir);
  Temp.reset();
}

void WorkbenchTest::MakeApp(int Width, int Height) {
  Application_.reset();
  auto Memory = std::make_unique<MemoryBackend>(Width, Height);
  Screen = Memory.get();
  Application_ = std::make_unique<TGrammarApp>(std::move(Memory));
}

TGrammarApp& WorkbenchTest::App() { return *Application_; }

std::string WorkbenchTest::ScreenText() const {
  std::string Text;
  for (int Y = 0; Y < Screen->Size().Y; ++Y) Text += Screen->RowText(Y) + "\n";
  return Text;
}

std::string WorkbenchTest::WriteFile(const std::string& Name, const std::string& Text) const {
  std::ofstream(Dir / Name, std::ios::binary) << Text;
  return (Dir / Name).string();
}

std::string WorkbenchTest::ReadFile(const std::string& Name) const {
  std::ifstream In(Dir / Name, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

TGrammarEditWindow* WorkbenchTest::Current() {
  return dynamic_cast<TGrammarEditWindow*>(DeskTop->Current);
}

TGrammarEditWindow* WorkbenchTest::OpenGrammar(const std::string& Name) {
  TGrammarEditWindow* Window = OpenGrammarWindow(NewWindowBounds(), (Dir / Name).string());
  EnableGrammarCommands();
  return Window;
}

void WorkbenchTest::GenerateAndConfirm() {
  Command(cmGenerate);
  Key(kbEnter);
}

void WorkbenchTest::OpenAndGenerate(const std::string& Name, const std::string& Text) {
  WriteFile(Name, Text);
  Check([this, Name] { Generated = OpenGrammar(Name); });
  GenerateAndConfirm();
}
