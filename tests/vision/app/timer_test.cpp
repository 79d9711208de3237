// Timers: the queue's deadlines and ids, and the program firing a timer once after a pause
// on the memory screen's clock, so a view can wait for the end of a burst of changes.
#include <vector>
#include <gtest/gtest.h>

#include "tests/support/app_driver.h"
#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/app/timer_queue.h"

namespace {

TEST(TimerQueue, DueTimersComeOutEarliestFirstAndOnlyOnce) {
  TTimerQueue queue;
  const TTimerId late = queue.Set(0, 300);
  const TTimerId early = queue.Set(10, 100);
  const TTimerId killed = queue.Set(0, 50);
  queue.Kill(killed);
  queue.Kill(0);  // no timer: ignored
  EXPECT_NE(late, 0u);
  EXPECT_NE(late, early);
  EXPECT_EQ(queue.UntilNext(0), 110);
  EXPECT_TRUE(queue.TakeDue(109).empty());
  EXPECT_EQ(queue.TakeDue(400), (std::vector<TTimerId>{early, late}));
  EXPECT_TRUE(queue.TakeDue(500).empty());
  EXPECT_EQ(queue.UntilNext(500), -1);
  const TTimerId overdue = queue.Set(0, 5);
  EXPECT_EQ(queue.UntilNext(100), 0);
  EXPECT_EQ(queue.TakeDue(100), std::vector<TTimerId>{overdue});
}

// Restarts its timer at every key, as a view that waits for a pause in typing does.
class PauseWatcher : public TView {
 public:
  PauseWatcher() : TView(TRect(0, 0, 1, 1)) {
    EventMask |= evBroadcast;
    Options |= ofSelectable;
  }
  void HandleEvent(TEvent& event) override {
    if (event.What == evKeyDown) {
      Application->KillTimer(Timer);
      Timer = Application->SetTimer(300);
      ClearEvent(event);
    } else if (event.What == evBroadcast && event.Command == cmTimerExpired &&
               TimerOf(event) == Timer) {
      ++Fired;
      Timer = 0;
    }
  }
  TTimerId Timer = 0;
  int Fired = 0;
};

TEST(ProgramTimers, ATimerRestartedByEveryKeyFiresOnceAfterThePause) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  auto* watcher = new PauseWatcher;
  DeskTop->Insert(watcher);
  watcher->Select();
  std::vector<int> fired;
  MemoryBackend& script = driver.Script();
  for (int key = 0; key < 3; ++key) {
    script.PushText("a");
    script.PushPause(200);  // shorter than the delay: the next key restarts the wait
  }
  script.PushCheck([&] { fired.push_back(watcher->Fired); });
  script.PushPause(150);    // 350 ms after the last key
  script.Push(TEvent());
  script.PushCheck([&] { fired.push_back(watcher->Fired); });
  script.PushPause(1000);
  script.Push(TEvent());
  script.PushCheck([&] { fired.push_back(watcher->Fired); });
  driver.Run(*app);
  EXPECT_EQ(fired, (std::vector<int>{0, 1, 1}));
}

}  // namespace
