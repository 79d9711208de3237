// The symbol names Free Pascal 3.2 gives the procedures of a generated file, as its
// assembler sees them, and whether they stay apart: fpc cuts a symbol at 255 characters,
// and the assembler refuses the line of a procedure's label much past that.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/generated_code.h"

// Where the labels of a file go wrong: Procedure is the index in Code.Procedures of the
// rule procedure whose label is too long or meets another's, or -1 for the frame's own
// procedures; Length is that label's length.
struct TLabelTrouble {
  bool Found = false;
  int Procedure = -1;
  size_t Length = 0;
};

// Heading is the program's or unit's name as Pascal reads it.
TLabelTrouble FindLabelTrouble(const TGeneratedCode& Code, std::string_view Heading, bool Unit);
