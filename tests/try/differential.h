// The differential test of the try run: for one grammar, inputs made from its example
// sentences (as they are, with a symbol dropped, repeated or replaced, cut short) and
// random ones, each run by the try run and by the compiled parser, which must end alike:
// accepted or not, after as many LisSymbole calls, with the same error text; a loop of
// the run a time-out of the program, an endless recursion a crash of its stack.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/try/pascal_harness.h"

struct TDifferentialFigures {
  int Grammars = 0;                    // grammars compared
  int NotGenerated = 0;                // grammar texts passed over: they do not generate
  int NotCompiled = 0;                 // generated, but fpc refuses the code (left out)
  int Runs = 0;                        // inputs run both ways
  int Agreed = 0;                      // of those, the runs that ended alike
  int Accepted = 0, Errors = 0, Loops = 0, Recursions = 0;  // how the agreeing runs ended
  int ExpectedLists = 0;               // errors whose expected symbols were tried one by one
  int SymbolsTried = 0;                // program runs with a symbol put at an error's place
  std::vector<std::string> Disagreements;  // one description each
  std::vector<std::string> CompileFailures; // the grammars fpc refused, with the first error
};

// Compares up to Inputs inputs of the grammar Text (named Name in the reports), drawn from
// Seed, in the harness; adds the outcome to Figures. Of the runs that end at an error, the
// first ExpectedLists have their expected symbols proved as well: each symbol of the
// grammar, and the end, put at the error's place in the program's input, must be read on
// (or, for the end, accepted) exactly when the try run lists it.
void CompareGrammar(const std::string& Name, const std::string& Text, int Inputs, uint32_t Seed,
                    TPascalHarness& Harness, TDifferentialFigures& Figures,
                    int ExpectedLists = 0);
