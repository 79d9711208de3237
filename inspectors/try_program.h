// The Try window's Program page: the program that Generate runnable wrote and Make
// compiled, run on the window's input (on its standard input, with -s and -t), its output
// and exit status shown beside the window's own verdict, with "same" or where they differ.
#pragma once

#include <string>
#include <vector>

#include "inspectors/try_report.h"

struct TProgramRun {
  bool Started = false;                // the program could be started
  bool Exited = false;                 // it ended by exit, not by a signal or the time limit
  int Status = -1;                     // its exit status when Exited
  std::string Out;                     // its standard output
  std::string Err;                     // its standard error
};

// The compiled program of the grammar whose file is GrammarPath: NAME beside it, where Make
// puts it; empty when there is none that can be run.
std::string CompiledProgram(const std::string& GrammarPath);
// Runs Program with -s -t on Input, given as its standard input; ended after LimitMs.
TProgramRun RunProgram(const std::string& Program, const std::string& Input, int LimitMs) noexcept;
// The page: the comparison with Report on the first line, then the program's error line,
// then its output, one line each.
std::vector<TTryLine> ProgramLines(const std::string& Program, const TProgramRun& Run,
                                   const TTryReport& Report);
