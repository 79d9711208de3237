// TBackgroundRun: an analysis run on a worker thread over a copy of its input, its answer
// handed back to the user interface's thread between events, so that no key waits on it.
// A run asked for while one is going asks that one to stop, waits for it and replaces any
// other waiting one; the answer of a run that has been replaced or cancelled is never shown.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>

#include "analysis/stop_token.h"
#include "vision/app/timer_queue.h"
#include "vision/views/view.h"

// What a run hands back: called on the user interface's thread when it is shown.
using TRunAnswer = std::function<void()>;
// The work itself, on the worker thread: it reads only what it captured, and looks at the
// token now and then: once it is set, the answer is no longer wanted.
using TRunWork = std::function<TRunAnswer(TStopToken)>;

class TBackgroundRun {
public:
  TBackgroundRun() = default;
  ~TBackgroundRun();                   // a run still going is stopped, never waited on
  TBackgroundRun(const TBackgroundRun&) = delete;
  TBackgroundRun& operator=(const TBackgroundRun&) = delete;

  // Runs Work. The user interface waits for it up to QuickMs, so that a quick answer is
  // shown at once; a slower one is shown by HandleEvent once it is there.
  void Start(TRunWork Work);
  // Forgets the run going, asking it to stop, and the one waiting: neither answer is shown.
  void Cancel();
  // Whether a run is going or waiting whose answer is still to be shown.
  bool Busy() const;
  // To be called with each event of the owner's HandleEvent: shows a finished answer at
  // the run's timer, once no dialog is up (it would show behind the dialog, or take the
  // focus from it). True when the event was that timer.
  bool HandleEvent(const TEvent& Event);
  // Blocks until the run going has finished; its answer is still to be shown.
  void Wait();
  // Blocks until the run going and the one waiting have finished, then shows the answer.
  void Finish();

  // How long Start waits for a quick answer; the same for every run. 0: never, every answer
  // comes between events.
  static uint32_t QuickMs;

private:
  struct TShared;
  void Launch(TRunWork Work);
  void Deliver();

  std::shared_ptr<TShared> Going;      // the run on the worker thread, if any
  TRunWork Waiting;                    // the run asked for while one was going
  TTimerId PollTimer = 0;
};
