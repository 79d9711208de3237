// The editor inside a whole application on the memory screen: the standard editor dialogs in
// their words, the mouse, the terminal clipboard, and the modified question on quitting.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/app_driver.h"
#include "tests/support/test_files.h"
#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/editors/edit_window.h"
#include "vision/editors/editor_dialog.h"
#include "vision/editors/std_editor_dialog.h"
#include "vision/views/keys.h"

namespace fs = std::filesystem;

namespace {

// Drives a complete application from a queue of scripted input. Driver.Start builds a TEditorApp,
// Open inserts the windows, and the test queues keys, mouse events, commands and checks before
// Driver.Run plays them in order, so a check sees the screen as the input queued ahead of it left
// it. The queues given to Run end the application with cmQuit. EditorDialog and Clipboard are
// globals shared with the editors, so the application's lifetime brackets their use.
class TEditorApp : public TApplication {
public:
  explicit TEditorApp(std::unique_ptr<Backend> backend) : TApplication(std::move(backend)) {
    EditorDialog = StdEditorDialog;
  }
  // Runs before the base destructor takes the windows down. A Clipboard left set would dangle, and
  // the next application's Open would take it for a live editor and make no clipboard window.
  ~TEditorApp() override {
    EditorDialog = DefEditorDialog;
    Clipboard = nullptr;
  }
  // The clipboard window (hidden) and an edit window over the desktop; nullptr when refused.
  TEditWindow* Open(const std::string& fileName) {
    // Only the first successful insertion makes the clipboard; later calls reuse it.
    if (!Clipboard) {
      auto* clip = new TEditWindow(DeskTop->GetExtent(), "", wnNoNumber);
      clip->Hide();
      // A refused window leaves Clipboard null, and the edit window is still tried.
      if (InsertWindow(clip)) {
        Clipboard = clip->Editor;
        Clipboard->CanUndo = false;
      }
    }
    // Casting a null result gives null, which is what the missing-file test expects.
    return static_cast<TEditWindow*>(InsertWindow(new TEditWindow(DeskTop->GetExtent(), fileName, wnNoNumber)));
  }
};

class EditorApp : public ::testing::Test {
protected:
  void SetUp() override { WriteFileText(File, "alpha beta\r\ngamma\r\n"); }
  bool OnScreen(const std::string& text) const { return Driver.Find(text).X >= 0; }

  // Declaration order matters here: Dir is initialised from Temp, and File from Dir.
  AppDriver Driver{60, 20};
  TempDir Temp{"editorapp"};
  fs::path Dir = Temp.Path(), File = Dir / "CALC.GRM";
};

TEST_F(EditorApp, MouseDragSelectsAndCopyReachesTheTerminalClipboard) {
  auto app = Driver.Start<TEditorApp>();
  TEditWindow* w = app->Open(File.string());
  ASSERT_NE(w, nullptr);
  MemoryBackend& s = Driver.Script();
  TPoint beta{-1, -1};
  s.PushCheck([&] { beta = Driver.Find("beta"); });
  // The rest is queued from inside a check because PushDrag and PushClick take their coordinates
  // when they are pushed, and beta is only known once the text has been drawn.
  s.PushCheck([&] {
    ASSERT_GE(beta.X, 0);
    Driver.Script().PushDrag(beta, {beta.X + 4, beta.Y});
    Driver.Script().PushKey(kbCtrlIns);
    Driver.Script().PushCheck([&] {
      EXPECT_EQ(w->Editor->GetText(w->Editor->SelStart, w->Editor->SelEnd), "beta");
      EXPECT_EQ(Driver.Script().Clipboard(), "beta");
      EXPECT_EQ(Clipboard->Text(), "beta");
    });
    // "beta" starts at column 6 of its line, so X - 6 is column 0.
    Driver.Script().PushClick({beta.X - 6, beta.Y + 1});   // row of "gamma", column 0
    // Offset 12 is the 10 characters of "alpha beta" plus its CR and LF.
    Driver.Script().PushCheck([&] { EXPECT_EQ(w->Editor->CurPtr, 12); });
    Driver.Script().PushMouse(evMouseDown, {beta.X - 3, beta.Y + 1}, mbLeftButton, true);
    Driver.Script().PushMouse(evMouseUp, {beta.X - 3, beta.Y + 1});
    Driver.Script().PushCheck([&] {                       // a double click takes the word
      EXPECT_EQ(w->Editor->GetText(w->Editor->SelStart, w->Editor->SelEnd), "gamma");
    });
    Driver.Script().PushCommand(cmQuit);
  });
  Driver.Run(*app);
}

TEST_F(EditorApp, TheWheelScrollsWithoutMovingTheCursor) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "line " + std::to_string(i) + "\r\n";
  WriteFileText(File, text);
  auto app = Driver.Start<TEditorApp>();
  TEditWindow* w = app->Open(File.string());
  ASSERT_NE(w, nullptr);
  MemoryBackend& s = Driver.Script();
  s.PushWheel({10, 5}, mwDown);
  s.PushCheck([&] {
    // One wheel step scrolls three lines while the cursor stays at offset 0, now above the view.
    EXPECT_EQ(w->Editor->Delta.Y, 3);
    EXPECT_EQ(w->Editor->CurPtr, 0);
    EXPECT_TRUE(OnScreen("line 3 "));
  });
  s.PushCommand(cmQuit);
  Driver.Run(*app);
}

TEST_F(EditorApp, AMissingFileIsReportedAndRefused) {
  auto app = Driver.Start<TEditorApp>();
  MemoryBackend& s = Driver.Script();
  bool shown = false;
  // Queued before Open, because the error dialog runs inside Open and takes its input from this
  // script; Run is never called in this test. Enter closes the dialog.
  s.PushCheck([&] { shown = OnScreen("Error reading file"); });
  s.PushKey(kbEnter);
  EXPECT_EQ(app->Open((Dir / "NONE.GRM").string()), nullptr);
  EXPECT_TRUE(shown);
}

TEST_F(EditorApp, FindAndTheSearchFailedMessage) {
  auto app = Driver.Start<TEditorApp>();
  TEditWindow* w = app->Open(File.string());
  ASSERT_NE(w, nullptr);
  MemoryBackend& s = Driver.Script();
  s.PushKey(kbCtrlQ);
  s.PushText("f");
  s.PushCheck([&] { EXPECT_TRUE(OnScreen("Text to find")); });
  s.PushText("gamma");
  s.PushKey(kbEnter);
  s.PushCheck([&] { EXPECT_EQ(w->Editor->SelStart, 12); });
  // The text holds a single "gamma", so repeating the search from there finds nothing.
  s.PushKey(kbCtrlL);
  s.PushCheck([&] { EXPECT_TRUE(OnScreen("Search string not found.")); });
  s.PushKey(kbEnter);
  s.PushCommand(cmQuit);
  Driver.Run(*app);
}

TEST_F(EditorApp, QuittingAsksAndCancelKeepsTheApplication) {
  auto app = Driver.Start<TEditorApp>();
  TEditWindow* w = app->Open(File.string());
  ASSERT_NE(w, nullptr);
  MemoryBackend& s = Driver.Script();
  s.PushText("x");
  s.PushCommand(cmQuit);
  s.PushCheck([&] { EXPECT_TRUE(OnScreen("has been modified. Save?")); });
  s.PushKey(kbEsc);                                  // Cancel: still running
  s.PushCheck([&] { EXPECT_TRUE(OnScreen("xalpha")); });
  s.PushCommand(cmQuit);
  s.PushText("Y");                                   // Yes: saved, then the application ends
  Driver.Run(*app);
  // The new text replaces the file and the previous content is kept as CALC.BAK.
  EXPECT_EQ(FileText(File), "xalpha beta\r\ngamma\r\n");
  EXPECT_EQ(FileText(Dir / "CALC.BAK"), "alpha beta\r\ngamma\r\n");
  // The application object is still alive after Run returns, so w can still be read.
  EXPECT_FALSE(w->Editor->Modified);
}

TEST_F(EditorApp, SavingAnUntitledTextAsksForANameInTheFileDialog) {
  auto app = Driver.Start<TEditorApp>();
  TEditWindow* w = app->Open("");
  ASSERT_NE(w, nullptr);
  fs::path target = Dir / "NEW.GRM";
  MemoryBackend& s = Driver.Script();
  s.PushText("new text");
  // With no file name to write to, a plain save turns into the name dialog.
  s.PushCommand(cmSave);
  s.PushCheck([&] { EXPECT_TRUE(OnScreen("Save file as")); });
  s.PushText(target.string());
  s.PushKey(kbEnter);
  s.PushCheck([&] {
    EXPECT_EQ(FileText(target), "new text");
    EXPECT_EQ(w->Editor->FileName, target.string());
    EXPECT_TRUE(OnScreen("NEW.GRM"));                // the title follows the name
  });
  s.PushCommand(cmQuit);
  Driver.Run(*app);
}

}  // namespace
