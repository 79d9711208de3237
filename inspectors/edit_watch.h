// TEditWatch: while a background run reads a copy of a grammar window's text, that window
// is looked at every few hundredths of a second; an edit stops the run at once, and once the
// typing has paused the run is asked for again on the text as it is then, so that what is
// finally shown describes the text in the window, never a stale one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "inspectors/background_run.h"
#include "vision/app/timer_queue.h"
#include "vision/views/view.h"

class TEditWatch {
public:
  explicit TEditWatch(TBackgroundRun& ARun) : Run(ARun) {}
  ~TEditWatch();
  TEditWatch(const TEditWatch&) = delete;
  TEditWatch& operator=(const TEditWatch&) = delete;

  // Follows the grammar window Serial (it answers cmFindGrammarWindow) while the run reads
  // its text as Text; Again asks for the run again, on the window's text of the moment.
  void Watch(uint32_t Serial, std::string Text, std::function<void()> Again);
  // Stops following: nothing more is asked for.
  void Forget();
  // Looks at the window now. When its text is no longer the one watched, the run is
  // cancelled and Again is due a pause after the last change; true then.
  bool Look();
  // Whether Again is due: the text changed and the typing has not paused yet.
  bool Edited() const { return PauseTimer != 0; }
  // To be called with each event of the owner's HandleEvent; true when it was one of the
  // watch's timers.
  bool HandleEvent(const TEvent& Event);

  static constexpr uint32_t LookMs = 50;     // how often the window is looked at
  static constexpr uint32_t PauseMs = 400;   // a pause in typing this long asks again

private:
  TBackgroundRun& Run;
  uint32_t Serial = 0;
  std::string Text;                    // the text the run reads, or the last one seen since
  std::function<void()> Again;
  TTimerId LookTimer = 0;
  TTimerId PauseTimer = 0;
};
