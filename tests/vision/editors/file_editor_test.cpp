// TFileEditor on the test screen: loading and its refusals, the save questions and their
// answers, the .BAK rule, a failed save that keeps the text modified, and the emergency copies
// that an ending signal or a crash leaves behind, in a child process.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

#include "editor_fixture.h"
#include "tests/support/test_files.h"
#include "vision/platform/termination.h"
#include "vision/views/keys.h"

namespace fs = std::filesystem;

namespace {

class FileEditor : public ::testing::Test {
protected:
  TempDir Temp{"fileeditor"};
  fs::path Dir = Temp.Path(), File = Dir / "CALC.GRM";
};

TEST_F(FileEditor, LoadsWithCrLfAndSavesByteIdentical) {
  WriteFileText(File, "a\nb\r\n\tc");
  {
    TEditorScreen s(File.string());
    EXPECT_TRUE(s.Editor().IsValid);
    EXPECT_EQ(s.Editor().Text(), "a\r\nb\r\n\tc");
    EXPECT_EQ(s.Window->GetTitle(80), File.string());
    s.Command(cmSave);
    EXPECT_TRUE(s.Dialogs.Asked.empty());
  }
  EXPECT_EQ(FileText(File), "a\r\nb\r\n\tc");
  EXPECT_EQ(FileText(Dir / "CALC.BAK"), "a\nb\r\n\tc");
}

TEST_F(FileEditor, MissingAndOversizedFilesAreRefused) {
  {
    TEditorScreen s((Dir / "NONE.GRM").string());
    EXPECT_FALSE(s.Editor().IsValid);
    EXPECT_FALSE(s.Window->Valid(cmValid));
    ASSERT_EQ(s.Dialogs.Asked.size(), 1u);
    EXPECT_EQ(s.Dialogs.Asked[0].Dialog, edReadError);
    EXPECT_EQ(s.Dialogs.Asked[0].Text, (Dir / "NONE.GRM").string());
  }
  // One byte past the editor's limit is too large, by name; at the limit it loads.
  WriteFileText(File, std::string(65521, 'x'));
  {
    TEditorScreen s(File.string());
    EXPECT_FALSE(s.Window->Valid(cmValid));
    ASSERT_EQ(s.Dialogs.Asked.size(), 1u);
    EXPECT_EQ(s.Dialogs.Asked[0].Dialog, edFileTooLarge);
    EXPECT_EQ(s.Dialogs.Asked[0].Text, File.string());
  }
  WriteFileText(File, std::string(65520, 'x'));
  TEditorScreen s(File.string());
  EXPECT_TRUE(s.Window->Valid(cmValid));
  EXPECT_TRUE(s.Dialogs.Asked.empty());
}

TEST_F(FileEditor, TheModifiedQuestionAndItsThreeAnswers) {
  WriteFileText(File, "old");
  struct { uint16_t Answer; bool Valid; std::string OnDisk; bool Modified; } cases[] = {
      {cmYes, true, "xold", false},
      {cmNo, true, "old", false},
      {cmCancel, false, "old", true},
  };
  for (const auto& c : cases) {
    WriteFileText(File, "old");
    TEditorScreen s(File.string());
    s.Type("x");
    s.Dialogs.Answers = {c.Answer};
    EXPECT_EQ(s.Window->Valid(cmClose), c.Valid) << c.Answer;
    ASSERT_EQ(s.Dialogs.Asked.size(), 1u);
    EXPECT_EQ(s.Dialogs.Asked[0].Dialog, edSaveModify);
    EXPECT_EQ(s.Dialogs.Asked[0].Text, File.string());
    EXPECT_EQ(FileText(File), c.OnDisk) << c.Answer;
    EXPECT_EQ(s.Editor().Modified, c.Modified) << c.Answer;
  }
}

TEST_F(FileEditor, AnUntitledTextAsksThenTakesAName) {
  TEditorScreen s;
  EXPECT_EQ(s.Window->GetTitle(80), "Untitled");
  s.Type("rule");
  s.Dialogs.Answers = {cmYes, cmOK};
  s.Dialogs.SaveAsName = File.string();
  EXPECT_TRUE(s.Window->Valid(cmQuit));
  ASSERT_EQ(s.Dialogs.Asked.size(), 2u);
  EXPECT_EQ(s.Dialogs.Asked[0].Dialog, edSaveUntitled);
  EXPECT_EQ(s.Dialogs.Asked[1].Dialog, edSaveAs);
  EXPECT_EQ(FileText(File), "rule");
  EXPECT_EQ(s.Editor().FileName, File.string());
  EXPECT_EQ(s.Window->GetTitle(80), File.string());
  EXPECT_FALSE(fs::exists(Dir / "CALC.BAK"));
}

TEST_F(FileEditor, TheClipboardNeverAsksAndHidesOnClose) {
  TClipboardScreen s;
  ASSERT_TRUE(s.Editor().SetText("abc"));
  s.Editor().SetSelect(0, 3, false);
  s.Key(kbCtrlIns);
  EXPECT_TRUE(Clipboard->Modified);
  EXPECT_TRUE(s.ClipWindow->Valid(cmQuit));
  EXPECT_TRUE(s.Dialogs.Asked.empty());
  EXPECT_EQ(s.ClipWindow->GetTitle(80), "Clipboard");
  s.ClipWindow->Show();
  s.ClipWindow->Close();
  EXPECT_FALSE(s.ClipWindow->GetState(sfVisible));
  EXPECT_EQ(Clipboard, s.ClipWindow->Editor);
}

TEST_F(FileEditor, AWindowCannotShrinkBelowItsIndicatorAndScrollBar) {
  TEditorScreen s;
  TPoint min, max;
  s.Window->SizeLimits(min, max);
  EXPECT_EQ(min.X, 24);
  EXPECT_EQ(min.Y, 6);
  TRect tiny(0, 0, 10, 3);
  s.Window->Locate(tiny);
  EXPECT_EQ(s.Window->Size.X, 24);
  EXPECT_EQ(s.Window->Editor->Size.X, 22);
}

TEST_F(FileEditor, AFailedSaveKeepsTextModifiedAndFilesAsTheyWere) {
  WriteFileText(File, "old");
  WriteFileText(Dir / "CALC.BAK", "older");
  TEditorScreen s(File.string());
  s.Type("new ");
  ::chmod(File.c_str(), 0444);                       // a read-only file is not replaced
  bool unprivileged = ::geteuid() != 0;
  if (!unprivileged) {
    // Root may replace a read-only file: make it immutable instead.
    std::string chattr = "chattr +i '" + File.string() + "' 2>/dev/null";
    if (std::system(chattr.c_str()) != 0) GTEST_SKIP() << "needs chattr +i when running as root";
  }
  s.Dialogs.Answers = {cmOK};
  s.Command(cmSave);
  if (!unprivileged) std::system(("chattr -i '" + File.string() + "'").c_str());
  ASSERT_EQ(s.Dialogs.Asked.size(), 1u);
  EXPECT_EQ(s.Dialogs.Asked[0].Dialog, edCreateError);
  EXPECT_EQ(s.Dialogs.Asked[0].Text, File.string());
  EXPECT_EQ(s.Dialogs.Asked[0].Reason, unprivileged ? "Permission denied" : "Operation not permitted");
  EXPECT_TRUE(s.Editor().Modified);
  EXPECT_EQ(s.Editor().Text(), "new old");
  EXPECT_EQ(FileText(File), "old");
  EXPECT_EQ(FileText(Dir / "CALC.BAK"), "older");
  s.Dialogs.Answers = {cmCancel};
  EXPECT_FALSE(s.Window->Valid(cmQuit));             // quitting still asks
}

// A child edits two texts, gets the signal, and runs the emergency actions as the event
// loop does once it sees the request.
void EmergencyChild(const fs::path& file, int signal) {
  TEditorScreen named(file.string());
  named.Type("unsaved ");
  TEditorScreen untitled;
  untitled.Type("scratch");
  TEditorScreen clean(file.string());
  InstallTerminationHandlers();
  ::raise(signal);
  if (!TerminationRequested()) ::_exit(2);
  RunEmergencyActions();
  ::_exit(0);
}

// Runs Child in a process of its own with stderr in Dir/stderr.txt; its wait status.
template <typename F>
int InChild(const fs::path& Dir, F Child) {
  pid_t pid = ::fork();
  if (pid == 0) {
    const int err = ::open((Dir / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ::dup2(err, 2);
    fs::current_path(Dir);
    Child();
    ::_exit(3);
  }
  int status = 0;
  ::waitpid(pid, &status, 0);
  return status;
}

// Every signal that ends a program ends it through the emergency actions; a second ending
// keeps the first one's copies.
TEST_F(FileEditor, EndingSignalsLeaveEmergencyCopies) {
  for (int signal : {SIGHUP, SIGTERM, SIGINT, SIGQUIT, SIGUSR1, SIGALRM}) {
    WriteFileText(File, "saved\r\n");
    for (const char* copy : {"CALC.SAV", "CALC.SV1", "UNTITLED.SAV", "UNTITLED.SV1"}) fs::remove(Dir / copy);
    for (int time = 0; time < 2; ++time) {
      const int status = InChild(Dir, [&] { EmergencyChild(File, signal); });
      ASSERT_TRUE(WIFEXITED(status)) << signal;
      EXPECT_EQ(WEXITSTATUS(status), 0) << signal;
    }
    for (const char* copy : {"CALC.SAV", "CALC.SV1"})
      EXPECT_EQ(FileText(Dir / copy), "unsaved saved\r\n") << signal << " " << copy;
    for (const char* copy : {"UNTITLED.SAV", "UNTITLED.SV1"})
      EXPECT_EQ(FileText(Dir / copy), "scratch") << signal << " " << copy;
    EXPECT_EQ(FileText(File), "saved\r\n") << signal;
    EXPECT_EQ(FileText(Dir / "stderr.txt"),
              "Unsaved text of " + File.string() + " kept in " + (Dir / "CALC.SV1").string() +
                  "\nUnsaved text of Untitled kept in " + (Dir / "UNTITLED.SV1").string() + "\n")
        << signal;
    EXPECT_EQ(std::distance(fs::directory_iterator(Dir), fs::directory_iterator()), 6) << signal;
  }
}

// A crash: the handler itself writes the copies with plain system calls, says where they went,
// and the signal then ends the program as it would have.
TEST_F(FileEditor, CrashSignalsLeaveEmergencyCopies) {
  for (int signal : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE}) {
    WriteFileText(File, "saved\r\n");
    fs::remove(Dir / "CALC.SAV");
    fs::remove(Dir / "UNTITLED.SAV");
    const int status = InChild(Dir, [&] {
      TEditorScreen named(File.string());
      named.Type("unsaved ");
      TEditorScreen untitled;
      untitled.Type("scratch");
      const rlimit noCore{0, 0};       // no core file from the crash itself
      ::setrlimit(RLIMIT_CORE, &noCore);
      InstallTerminationHandlers();
      ::raise(signal);
    });
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer's handler, chained after ours, may report the crash and exit instead.
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) != 0)) << signal;
#else
    ASSERT_TRUE(WIFSIGNALED(status)) << signal;
    EXPECT_EQ(WTERMSIG(status), signal);
#endif
    EXPECT_EQ(FileText(Dir / "CALC.SAV"), "unsaved saved\r\n") << signal;
    EXPECT_EQ(FileText(Dir / "UNTITLED.SAV"), "scratch") << signal;
    // The smaller text first; a sanitizer's report may follow.
    const std::string said = "Unsaved text of Untitled kept in " + (Dir / "UNTITLED.SAV").string() +
                             "\nUnsaved text of " + File.string() + " kept in " +
                             (Dir / "CALC.SAV").string() + "\n";
    EXPECT_TRUE(FileText(Dir / "stderr.txt").starts_with(said)) << signal << ": " << FileText(Dir / "stderr.txt");
  }
}

}  // namespace
