// Debug, First/Follow: the sets of the active grammar window's current text in the
// First/Follow window. It shows the text as it was when asked for; asking again, from the
// grammar window or from a window that shows it (First/Follow, Messages), brings it up to date.
#pragma once

inline constexpr const char* FirstFollowNoGrammarText =
    "\x03" "Cannot show First/Follow.\x0D\x03" "A grammar window has to be active";
inline constexpr const char* FirstFollowNoMemoryText =
    "\x03" "Not enough memory for the First/Follow sets";

// The command, dispatched for cmFirstFollow.
void ShowFirstFollowSets();
