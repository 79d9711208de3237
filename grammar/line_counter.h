// TLineCounter: turns positions in a grammar text into lines and columns.
// Positions asked for mostly grow, so it counts on from the last one it was asked for.
#pragma once

#include <cstdint>
#include <string_view>

#include "grammar/grammar_node.h"

class TLineCounter {
public:
  explicit TLineCounter(std::string_view AText) : Text(AText) {}
  // Line and column of the character at Pos; a position past the end counts as the end.
  TSourcePos At(uint32_t Pos);

private:
  std::string_view Text;               // the scanner's copy of the grammar
  uint32_t CountedTo = 0;              // position whose place is in Here
  TSourcePos Here{1, 1};
  char Previous = '\0';                // the character before CountedTo
};
