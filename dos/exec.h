// Exec: runs a child program and waits for it, with DosError and DosExitCode.
// Make and the DOS shell run their child through it between SwapVectors calls.
#pragma once

#include <string>
#include <vector>

// DOS's error numbers for a program that could not be started.
constexpr int deNone = 0;             // the program started
constexpr int deFileNotFound = 2;     // no such file
constexpr int dePathNotFound = 3;     // a directory of the path is not one
constexpr int deAccessDenied = 5;     // not executable, or a directory
constexpr int deNotEnoughMemory = 8;  // no process, or the arguments do not fit
constexpr int deBadFormat = 11;       // not a program the system can load

// The error of the last Exec: deNone when the child started, else one of the above.
extern int DosError;

// Runs the program Path (a file name, never looked up on the PATH) with
// CommandTail as its arguments: each word reaches the child as one argument,
// exactly as given, and no shell ever reads them. The child inherits the
// terminal, the environment and the current directory; Exec waits for it to
// end, ignoring the terminal's interrupt and quit keys meanwhile so that only
// the child answers them. Sets DosError and DosExitCode.
void Exec(const std::string& Path, const std::vector<std::string>& CommandTail) noexcept;

// The last child's exit: its exit code in the low byte, and 1 in the high byte
// when a signal ended it (DOS's code for a Ctrl+Break ending); 0 after a failed Exec.
unsigned DosExitCode() noexcept;

// Swaps the run time's interrupt vectors with the saved ones around Exec.
// POSIX gives a child fresh signal handlers by itself, so there is nothing to swap.
void SwapVectors() noexcept;
