// TTimerQueue: the timers as a short list; the program asks it before every wait.
#include "vision/app/timer_queue.h"

#include <algorithm>

TTimerId TTimerQueue::Set(uint64_t Now, uint32_t DelayMs) {
  // Past the largest 32-bit id the counter wraps to 0, so the loop steps over 0 and over ids still
  // set: with timer 1 pending, the wrapped counter settles on 2.
  do {
    ++LastId;
  } while (LastId == 0 || std::any_of(Timers.begin(), Timers.end(),
                                      [this](const TTimer& T) { return T.Id == LastId; }));
  Timers.push_back({LastId, Now + DelayMs});
  return LastId;
}

void TTimerQueue::Kill(TTimerId Id) {
  std::erase_if(Timers, [Id](const TTimer& T) { return T.Id == Id; });
}

std::vector<TTimerId> TTimerQueue::TakeDue(uint64_t Now) {
  std::vector<TTimer> Due;
  std::erase_if(Timers, [&](const TTimer& T) {
    if (T.Due > Now) return false;
    Due.push_back(T);
    return true;
  });
  // Timers sharing a deadline stay in the order they were set, since the list is scanned front to
  // back and the sort is stable.
  std::stable_sort(Due.begin(), Due.end(),
                   [](const TTimer& A, const TTimer& B) { return A.Due < B.Due; });
  std::vector<TTimerId> Ids;
  Ids.reserve(Due.size());
  for (const TTimer& T : Due) Ids.push_back(T.Id);
  return Ids;
}

int64_t TTimerQueue::UntilNext(uint64_t Now) const {
  if (Timers.empty()) return -1;
  uint64_t Earliest = Timers.front().Due;
  for (const TTimer& T : Timers) Earliest = std::min(Earliest, T.Due);
  // The comparison must precede the unsigned subtraction: a deadline of 90 at Now 100 gives 0, not
  // a huge wrapped number.
  return Earliest <= Now ? 0 : static_cast<int64_t>(Earliest - Now);
}
