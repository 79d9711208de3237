// TLineCounter: turns positions in a grammar text into lines and columns.
// It finds where every line begins, and its first tab, once; the positions asked for mostly
// grow, so each answer then walks on from the line, and within a line from the column, of
// the last one.
// Columns are counted as the editor shows them: a tab goes on to the next multiple of 8.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "grammar/grammar_node.h"

class TLineCounter {
public:
  explicit TLineCounter(std::string_view AText);
  // Line and column of the character at Pos; a position past the end counts as the end.
  TSourcePos At(uint32_t Pos);

private:
  uint32_t ColumnOf(uint32_t Pos);     // from 0, on the line Current

  struct TLine {
    uint32_t Begin;                    // the position after the line end before it; 0 first
    uint32_t FirstColumn;              // the position at column 1: Begin, or the one after
                                       // the LF of a CR LF, which takes no column
    uint32_t FirstTab;                 // the first tab from Begin on (maybe on a later line),
  };                                   // or the text's length: before it, a column is a byte

  std::string_view Text;
  std::vector<TLine> Lines;            // in text order
  size_t Current = 0;                  // index in Lines of the last position asked for
  uint32_t WalkedTo = 0;               // the last position whose column was counted,
  uint32_t WalkedColumn = 0;           // and that column, from 0
};
