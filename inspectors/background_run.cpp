// TBackgroundRun: one worker thread at a time per run, its answer picked up by a short
// timer of the event loop, which keeps turning while the worker is busy.
#include "inspectors/background_run.h"

#include <chrono>
#include <thread>

#include "vision/app/program.h"

namespace {

constexpr uint32_t PollMs = 10;        // how often a finished run is looked for

// Whether a view other than the application runs modally: a dialog, the help window.
bool DialogUp() {
  TView* Top = Application->TopView();
  return Top != nullptr && Top != Application;
}

}  // namespace

uint32_t TBackgroundRun::QuickMs = 50;

// Shared by the worker, which fills it, and the run, which may have forgotten it.
struct TBackgroundRun::TShared {
  std::atomic<bool> Stop{false};       // set once the answer is no longer wanted
  std::mutex Lock;
  std::condition_variable Finished;
  bool Done = false;
  TRunAnswer Answer;
};

TBackgroundRun::~TBackgroundRun() {
  if (Going) Going->Stop = true;
  if (Application != nullptr) Application->KillTimer(PollTimer);
}

void TBackgroundRun::Start(TRunWork Work) {
  if (Going) {
    Going->Stop = true;                // its answer is dropped once it ends
    Waiting = std::move(Work);
    return;
  }
  Launch(std::move(Work));
  if (QuickMs == 0) return;            // no wait at all: the answer comes between events
  std::unique_lock<std::mutex> Hold(Going->Lock);
  const bool Quick = Going->Finished.wait_for(Hold, std::chrono::milliseconds(QuickMs),
                                              [this] { return Going->Done; });
  Hold.unlock();
  if (Quick) Deliver();
}

void TBackgroundRun::Launch(TRunWork Work) {
  Going = std::make_shared<TShared>();
  std::thread([Shared = Going, Work = std::move(Work)] {
    TRunAnswer Answer = Work(TStopToken(Shared->Stop));
    if (Shared->Stop) Answer = nullptr;  // stopped: what it found is not wanted
    std::lock_guard<std::mutex> Hold(Shared->Lock);
    Shared->Answer = std::move(Answer);
    Shared->Done = true;
    Shared->Finished.notify_all();
  }).detach();
  Application->KillTimer(PollTimer);
  PollTimer = Application->SetTimer(PollMs);
}

void TBackgroundRun::Cancel() {
  if (Going) Going->Stop = true;
  Going.reset();
  Waiting = nullptr;
  Application->KillTimer(PollTimer);
  PollTimer = 0;
}

bool TBackgroundRun::Busy() const { return Going != nullptr; }

// The finished run's answer shown, or, when another was asked for meanwhile, that one
// started and the stale answer dropped.
void TBackgroundRun::Deliver() {
  Application->KillTimer(PollTimer);
  PollTimer = 0;
  TRunAnswer Answer;
  {
    std::lock_guard<std::mutex> Hold(Going->Lock);
    Answer = std::move(Going->Answer);
  }
  Going.reset();
  if (Waiting) {
    TRunWork Next = std::move(Waiting);
    Waiting = nullptr;
    Start(std::move(Next));
    return;
  }
  if (Answer) Answer();
}

bool TBackgroundRun::HandleEvent(const TEvent& Event) {
  if (Event.What != evBroadcast || Event.Command != cmTimerExpired || PollTimer == 0 ||
      TimerOf(Event) != PollTimer)
    return false;
  bool Done = false;
  {
    std::lock_guard<std::mutex> Hold(Going->Lock);
    Done = Going->Done;
  }
  if (Done && !DialogUp()) Deliver();
  else PollTimer = Application->SetTimer(PollMs);
  return true;
}

void TBackgroundRun::Wait() {
  if (!Going) return;
  std::unique_lock<std::mutex> Hold(Going->Lock);
  Going->Finished.wait(Hold, [this] { return Going->Done; });
}

void TBackgroundRun::Finish() {
  while (Going) {
    Wait();
    Deliver();
  }
}
