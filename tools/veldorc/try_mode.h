// veldorc --try and --examples: the grammar's parser run on an input file, and the
// shortest sentences it accepts.
#pragma once

#include <cstdint>
#include <string>

struct TTryModeOptions {
  std::string Input;                   // the input file; "-" for standard input
  bool Tokens = false;                 // print the symbols first, those never read marked
  bool Trace = false;                  // print the trace instead of the parse tree
  uint8_t Style = 0;                   // 0 program, 1 unit, as the grammar would generate
};

// Runs the grammar at Path on the input: the tree (or trace) on stdout; ExitDone when
// accepted, ExitGenError at the first error (last stderr line INPUT:LINE:COL: error: ...)
// or the grammar's own error, ExitTrouble for a refused name or an unreadable file.
int TryMode(const std::string& Path, const TTryModeOptions& Options);
// Prints up to Count shortest sentences of the grammar at Path, one a line.
int ExamplesMode(const std::string& Path, int Count, uint8_t Style);
