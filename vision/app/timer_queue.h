// TTimerQueue: one-shot timers on a millisecond clock. TProgram keeps one and fires the
// due timers before each idle step; a view that waits for a pause (in typing, say) sets
// its timer again at every change, so that it fires once the changes stop.
#pragma once

#include <cstdint>
#include <vector>

using TTimerId = uint32_t;             // 0 is no timer

class TTimerQueue {
 public:
  // A timer due DelayMs after Now; its id is never 0 and not reused while it is set.
  TTimerId Set(uint64_t Now, uint32_t DelayMs);
  // Forgets the timer; an unknown id or 0 is ignored.
  void Kill(TTimerId Id);
  // Removes the timers due at Now and gives them back, earliest first.
  std::vector<TTimerId> TakeDue(uint64_t Now);
  // Milliseconds from Now to the earliest deadline (0 when one is due); -1 with no timer.
  int64_t UntilNext(uint64_t Now) const;
  bool Empty() const { return Timers.empty(); }

 private:
  struct TTimer {
    TTimerId Id;
    uint64_t Due;                      // clock reading at which it fires
  };
  std::vector<TTimer> Timers;          // few at a time: a plain list
  TTimerId LastId = 0;
};
