// Orderly ending on SIGHUP and SIGTERM: the handler only sets a flag and writes a byte
// to a self-pipe; the event loop sees the flag, runs the emergency actions (saving
// unsaved text, restoring the terminal) and ends the program.
#pragma once

#include <functional>

void InstallTerminationHandlers();  // idempotent
bool TerminationRequested();
int TerminationFd();                 // read end of the self-pipe for poll(); -1 before install
void ClearTerminationRequest();      // drops the flag and drains the pipe
// Actions run by RunEmergencyActions, newest first; the id removes one again.
int AddEmergencyAction(std::function<void()> action);
void RemoveEmergencyAction(int id);
void RunEmergencyActions() noexcept;  // each action once; an action that throws is skipped
