// Debug, First/Follow: the sets of the current text of the grammar in view (the active
// grammar window, or the grammar of the active window beside it) in the First/Follow
// window, which then follows that grammar as it is typed. They are computed on a worker
// thread; asking again brings them up to date at once.
#pragma once

#include "inspectors/background_run.h"

inline constexpr const char* FirstFollowNoGrammarText =
    "\x03" "Cannot show First/Follow.\x0D\x03" "A grammar window has to be active";
inline constexpr const char* FirstFollowNoMemoryText =
    "\x03" "Not enough memory for the First/Follow sets";

// The command, dispatched for cmFirstFollow.
void ShowFirstFollowSets();
// The command's run; its events come through the application's HandleEvent.
TBackgroundRun& FirstFollowRun();
