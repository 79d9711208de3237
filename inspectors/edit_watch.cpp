// TEditWatch: a look timer while the run goes or an edit waits for its pause, and the pause
// timer that asks for the run again.
#include "inspectors/edit_watch.h"

#include "inspectors/inspector_commands.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/editors/edit_window.h"
#include "vision/editors/file_editor.h"

TEditWatch::~TEditWatch() {
  if (Application == nullptr) return;
  Application->KillTimer(LookTimer);
  Application->KillTimer(PauseTimer);
}

void TEditWatch::Watch(uint32_t ASerial, std::string AText, std::function<void()> AAgain) {
  Forget();
  Serial = ASerial;
  Text = std::move(AText);
  Again = std::move(AAgain);
  LookTimer = Application->SetTimer(LookMs);
}

void TEditWatch::Forget() {
  Application->KillTimer(LookTimer);
  Application->KillTimer(PauseTimer);
  LookTimer = PauseTimer = 0;
  Again = nullptr;
  Text.clear();
}

bool TEditWatch::Look() {
  if (!Again) return false;
  uint32_t Find = Serial;
  auto* Window = dynamic_cast<TEditWindow*>(Message(DeskTop, evBroadcast, cmFindGrammarWindow, &Find));
  if (Window == nullptr) return false;   // gone: the run's answer, or Again, says so
  std::string Now = Window->Editor->Text();
  if (Now == Text) return false;
  Run.Cancel();
  Text = std::move(Now);
  Application->KillTimer(PauseTimer);
  PauseTimer = Application->SetTimer(PauseMs);
  return true;
}

bool TEditWatch::HandleEvent(const TEvent& Event) {
  if (Event.What != evBroadcast || Event.Command != cmTimerExpired) return false;
  const TTimerId Timer = TimerOf(Event);
  if (Timer == 0) return false;
  if (Timer == LookTimer) {
    LookTimer = 0;
    if (!Run.Busy() && !Edited()) {    // the answer has come: nothing more to watch
      Forget();
      return true;
    }
    Look();
    LookTimer = Application->SetTimer(LookMs);
    return true;
  }
  if (Timer != PauseTimer) return false;
  PauseTimer = 0;
  std::function<void()> Ask = std::move(Again);
  Forget();
  Ask();
  return true;
}
