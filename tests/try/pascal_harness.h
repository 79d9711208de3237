// The generated parser as a program that runs: its LisSymbole filled to read TSymbole
// ordinals from a file, its AfficheErreur and the case statements' Writeln to report the
// first error and stop, and the end of the main block to check that the input is all read.
// Compiled with Free Pascal in Turbo Pascal mode (fpc -Mtp), then run once per input.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// How a run of the compiled parser ended.
enum class TPascalEnd : uint8_t {
  Accepted,                            // the main block ended at SymbFin
  Error,                               // AfficheErreur, Writeln, or input left at the end
  Timeout,                             // still running when the time was up: a loop
  Crash,                               // ended by a signal or a run-time error: the stack
};

struct TPascalRun {
  TPascalEnd End = TPascalEnd::Crash;
  uint32_t Reads = 0;                  // LisSymbole calls made
  std::string Text;                    // the error's text
};

// The generated code with the harness written into it; empty when the code has not the
// frame it expects.
std::string HarnessSource(const std::string& Code);

class TPascalHarness {
public:
  // Works in a directory of its own under Dir, removed again by the destructor.
  explicit TPascalHarness(const std::string& Dir);
  ~TPascalHarness();
  TPascalHarness(const TPascalHarness&) = delete;
  TPascalHarness& operator=(const TPascalHarness&) = delete;

  // Compiles the harnessed Code; false, with Log set to the compiler's output, when it fails.
  bool Compile(const std::string& Code, std::string& Log);
  // Runs the program on the TSymbole ordinals; Limit in milliseconds.
  TPascalRun Run(const std::vector<int>& Ordinals, int LimitMs);

private:
  std::string Work;                    // the directory of this harness
};

// fpc can be run.
bool HaveFreePascal();
