// How the program ends on a signal. A signal that ends a program (SIGHUP, SIGINT, SIGQUIT,
// SIGTERM, SIGUSR1, SIGALRM, ...) only sets a flag and writes a byte to a self-pipe; the
// event loop sees the flag, runs the emergency actions (saving unsaved text, restoring the
// terminal) and ends the program. SIGPIPE and SIGXFSZ are ignored, so the write fails and is
// reported. A crash (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, ...) runs the crash steps in
// the handler itself, then takes the signal's own action.
#pragma once

#include <functional>
#include <string>

void InstallTerminationHandlers();  // idempotent
bool TerminationRequested();
int TerminationFd();                 // read end of the self-pipe for poll(); -1 before install
void ClearTerminationRequest();      // drops the flag and drains the pipe
// Actions run by RunEmergencyActions, newest first; the id removes one again.
int AddEmergencyAction(std::function<void()> action);
void RemoveEmergencyAction(int id);
// Each action once (an action that throws is skipped), then the reports on stderr.
void RunEmergencyActions() noexcept;
// A line for stderr once every emergency action has run and the terminal is the shell's again.
void ReportAfterRestore(std::string line) noexcept;

// The crash steps: plain functions that use async-signal-safe calls only and never block.
// The terminal's reset runs first, then the rescue of unsaved text; nullptr drops a step.
using TCrashStep = void (*)() noexcept;
void SetCrashReset(TCrashStep step) noexcept;
void SetCrashRescue(TCrashStep step) noexcept;
