// The differential of the runnable program against veldorc --try: for one grammar, the
// program veldorc --runnable writes is compiled with fpc -Mtp and run on inputs made from
// the grammar's example sentences (as they are, with a symbol dropped, repeated or
// replaced, cut short, with comments, odd spacing, tabs, CR LF, long lines and symbols at
// the length limit), with and without -t and -s; its standard output, the last line of
// its standard error and its exit status must be those of veldorc --try (--tokens).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TRunnableFigures {
  int Grammars = 0;                    // grammars compared
  int Unchecked = 0;                   // passed over: veldorc --check finds an error
  int NotCompiled = 0;                 // fpc refused the runnable program
  int Warned = 0;                      // compiles whose output held a warning
  int Inputs = 0;                      // inputs run both ways
  int Runs = 0;                        // comparisons (an input with each set of options)
  int Agreed = 0;
  int Accepted = 0, Rejected = 0;      // how the agreeing runs ended
  int Loops = 0, Recursions = 0;       // of the rejected: a loop or recursion without end
  std::vector<std::string> Disagreements;  // one description each
  std::vector<std::string> Problems;   // compile failures and warnings, with fpc's words
};

class TRunnableDifferential {
public:
  // Works in a directory of its own under Dir, removed by the destructor; Veldorc is the
  // program to run.
  TRunnableDifferential(const std::string& Dir, std::string Veldorc);
  ~TRunnableDifferential();
  TRunnableDifferential(const TRunnableDifferential&) = delete;
  TRunnableDifferential& operator=(const TRunnableDifferential&) = delete;

  // Compares up to Inputs inputs of the grammar Text, named Name (NAME.GRM), drawn from
  // Seed; TryFile, when not empty, is written as its NAME.TRY. Unless Checked is false, a
  // grammar that veldorc --check finds an error in is passed over.
  void Compare(const std::string& Name, const std::string& Text, int Inputs, uint32_t Seed,
               TRunnableFigures& Figures, const std::string& TryFile = "", bool Checked = true);

private:
  std::string Work;
  std::string Veldorc;
};

// Compares each NAME.GRM of Dir (with its NAME.TRY when there is one), the seeds from Seed on.
void CompareDirectory(TRunnableDifferential& Differential, const std::string& Dir, int Inputs,
                      uint32_t& Seed, TRunnableFigures& Figures, bool Checked = true);

// A one-line summary of the figures.
std::string FiguresText(const TRunnableFigures& F);
