// The application's own services: a dialog run with a data record in and out,
// and the DOS shell around a suspended screen.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <gtest/gtest.h>

#include "tests/support/app_driver.h"
#include "tests/support/test_files.h"
#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/dialog.h"

namespace {

// A control whose data record is one int.
class NumberView : public TView {
 public:
  NumberView() : TView(TRect(1, 1, 5, 2)) {}
  // The record is untyped memory: both copies move exactly DataSize bytes, so the caller's record
  // must be an int.
  void GetData(void* rec) override { std::memcpy(rec, &Value, sizeof Value); }
  void SetData(void* rec) override { std::memcpy(&Value, rec, sizeof Value); }
  std::size_t DataSize() override { return sizeof Value; }
  int Value = 0;
};

class NumberDialog : public TDialog {
 public:
  NumberDialog(bool valid, bool* destroyed)
      : TDialog(TRect(10, 5, 40, 12), "Number"), IsValid(valid), Destroyed(destroyed) {
    Number = new NumberView;
    Insert(Number);
  }
  // The flag belongs to the test and must outlive the dialog.
  ~NumberDialog() override { *Destroyed = true; }
  bool Valid(uint16_t command) override {
    // IsValid false refuses only cmValid; every other command is left to TDialog.
    return (command != cmValid || IsValid) && TDialog::Valid(command);
  }
  NumberView* Number;
  bool IsValid;
  bool* Destroyed;
};

constexpr uint16_t cmRunDialog = 150;

// Runs its dialog from a command handler, as an application does.
class DialogApp : public TApplication {
 public:
  using TApplication::TApplication;
  void HandleEvent(TEvent& event) override {
    TApplication::HandleEvent(event);
    if (event.What == evCommand && event.Command == cmRunDialog) {
      // Record is handed in as the dialog's data and may be changed by the call. The pointer is
      // cleared afterwards because the dialog no longer exists by then, as the test checks through
      // its flag.
      Result = ExecuteDialog(Dialog, &Record);
      Dialog = nullptr;
      // Marks the command as handled, so it is not offered to anything else.
      ClearEvent(event);
    }
  }
  NumberDialog* Dialog = nullptr;
  int Record = 7;
  uint16_t Result = 0;
};

TEST(Application, ExecuteDialogPassesTheRecordInAndOutUnlessCancelled) {
  const struct {
    const char* name;
    bool valid;
    uint16_t ending;  // command that ends the dialog
    uint16_t result;
    int seenInside;   // the control's value while the dialog runs; -1: it never ran
    int recordAfter;
  } cases[] = {
      {"OK", true, cmOK, cmOK, 7, 42},
      {"Cancel", true, cmCancel, cmCancel, 7, 7},
      {"not valid", false, cmOK, cmCancel, -1, 7},
  };
  for (const auto& c : cases) {
    AppDriver driver;
    auto app = driver.Start<DialogApp>();
    bool destroyed = false;
    app->Dialog = new NumberDialog(c.valid, &destroyed);
    // Taken before the run, so the check below does not depend on app->Dialog, which the handler
    // resets.
    NumberView* number = app->Dialog->Number;
    int seenInside = -1;
    driver.Script().PushCommand(cmRunDialog);
    driver.Script().PushCheck([&] {
      // In the "not valid" case the dialog is gone before this check runs and number points to
      // nothing. Returning here leaves seenInside at -1.
      if (destroyed) return;
      seenInside = number->Value;
      // A value other than the 7 passed in shows the way back: after OK the record holds 42, after
      // Cancel still 7.
      number->Value = 42;
    });
    driver.Script().PushCommand(c.ending);
    driver.Run(*app);
    EXPECT_EQ(app->Result, c.result) << c.name;
    EXPECT_EQ(seenInside, c.seenInside) << c.name;
    EXPECT_EQ(app->Record, c.recordAfter) << c.name;
    EXPECT_TRUE(destroyed) << c.name;
  }
}

class ShellApp : public TApplication {
 public:
  using TApplication::TApplication;
  void WriteShellMsg() override {
    ++Messages;
    // The cast relies on the driver having started the application on a MemoryBackend.
    SuspendedWhileWriting = static_cast<MemoryBackend&>(Screen()).Suspended();
  }
  int Messages = 0;
  bool SuspendedWhileWriting = false;
};

TEST(Application, DosShellRunsTheInterpreterOnTheSuspendedScreen) {
  const char* saved = std::getenv("COMSPEC");
  // The value is copied because setenv below may make the pointer from getenv stale. From then on
  // saved only tells whether the variable was set at all.
  const std::string savedComspec = saved != nullptr ? saved : "";
  TempDir temp("dosshell");
  const std::string marker = (temp.Path() / "dos_shell_ran").string();
  const std::string script = (temp.Path() / "dos_shell_test.sh").string();
  {
    std::FILE* f = std::fopen(script.c_str(), "w");
    ASSERT_NE(f, nullptr);
    // The script's one effect is the marker file, which proves at the end that it was run.
    std::fprintf(f, "#!/bin/sh\ntouch '%s'\n", marker.c_str());
    std::fclose(f);
  }
  // The script needs the execute permission to be started as a program.
  ASSERT_EQ(chmod(script.c_str(), 0755), 0);
  setenv("COMSPEC", script.c_str(), 1);

  AppDriver driver;
  auto app = driver.Start<ShellApp>();
  driver.Script().PushCommand(cmDosShell);
  bool resumed = false;
  int suspends = 0;
  // This check is queued behind cmDosShell, so it sees the screen after the shell has ended:
  // resumed, with one suspension counted.
  driver.Script().PushCheck([&] {
    resumed = !driver.Script().Suspended();
    suspends = driver.Script().SuspendCount();
  });
  driver.Run(*app);

  // A variable that was not set before is removed again, not set to an empty text, so later tests
  // in this process find the environment unchanged.
  if (saved != nullptr) setenv("COMSPEC", savedComspec.c_str(), 1);
  else unsetenv("COMSPEC");
  EXPECT_EQ(app->Messages, 1);
  EXPECT_TRUE(app->SuspendedWhileWriting);
  EXPECT_EQ(suspends, 1);
  EXPECT_TRUE(resumed);
  EXPECT_EQ(access(marker.c_str(), F_OK), 0) << "the interpreter did not run";
}

}  // namespace
