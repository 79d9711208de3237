// Debug, First/Follow: the sets of the current text of the grammar in view (the active
// grammar window, or the grammar of the active window beside it) in the First/Follow
// window, which then follows that grammar as it is typed. They are computed on a worker
// thread; asking again brings them up to date at once, and an edit while they are being
// computed stops the run, which is made again on the new text once the typing pauses.
#pragma once

#include "inspectors/background_run.h"

inline constexpr const char* FirstFollowNoGrammarText =
    "\x03" "Cannot show First/Follow.\x0D\x03" "A grammar window has to be active";
inline constexpr const char* FirstFollowNoMemoryText =
    "\x03" "Not enough memory for the First/Follow sets";

// The command, dispatched for cmFirstFollow.
void ShowFirstFollowSets();
// The command's run.
TBackgroundRun& FirstFollowRun();
// The events of the run and of its look at the grammar's text, through the application's
// HandleEvent; true when the event was theirs.
bool HandleFirstFollowEvent(const TEvent& Event);
// Forgets the run going and one due after an edit.
void CancelFirstFollow();
