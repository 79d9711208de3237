// A program run as a child process for the try tests: its arguments, its working
// directory, its output and error streams into files, and a time limit.
#pragma once

#include <string>
#include <vector>

struct TChildRun {
  bool TimedOut = false;               // killed when the time was up
  bool Exited = false;                 // ended by exit, not by a signal
  int Status = -1;                     // the exit status when Exited
  std::string Out;                     // what it wrote on stdout
  std::string Err;                     // on stderr
};

// Runs Argv (Argv[0] looked up in PATH) in Dir ("" for this one) with stdin from
// /dev/null and a stack of 8 MiB; LimitMs of time before it is killed.
TChildRun RunChild(const std::vector<std::string>& Argv, const std::string& Dir, int LimitMs);
