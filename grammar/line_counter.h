// TLineCounter: turns positions in a grammar text into lines and columns.
// It finds where every line begins, and its first tab, once; the positions asked for mostly
// grow, so each answer then walks on from the line, and within a line from the column, of
// the last one.
// Columns are counted as the editor shows them: a tab goes on to the next multiple of 8.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "grammar/grammar_node.h"

class TLineCounter {
public:
  explicit TLineCounter(std::string_view AText);
  // Line and column of the character at Pos; a position past the end counts as the end.
  // Inline: the parser asks once per node, mostly a little further on the same line.
  TSourcePos At(uint32_t Pos) {
    Pos = std::min(Pos, static_cast<uint32_t>(Text.size()));
    if (Pos < Lines[Current].Begin) FindLineBack(Pos);
    while (Lines[Current + 1].Begin <= Pos) ++Current;
    return {static_cast<uint32_t>(Current + 1), ColumnOf(Pos) + 1};
  }

private:
  struct TLine {
    uint32_t Begin;                    // the position after the line end before it; 0 first
    uint32_t FirstColumn;              // the position at column 1: Begin, or the one after
                                       // the LF of a CR LF, which takes no column
    uint32_t FirstTab;                 // the first tab from Begin on (maybe on a later line),
  };                                   // or the text's length: before it, a column is a byte

  void FindLineBack(uint32_t Pos);     // sets Current to the line of a position before it
  // From 0, on the line Current. Before the line's first tab the column is the distance
  // from the first column.
  uint32_t ColumnOf(uint32_t Pos) {
    const TLine& L = Lines[Current];
    if (Pos <= L.FirstColumn) return 0;
    if (Pos <= L.FirstTab) return Pos - L.FirstColumn;
    return ColumnPastTab(Pos);
  }
  uint32_t ColumnPastTab(uint32_t Pos);

  std::string_view Text;
  std::vector<TLine> Lines;            // in text order, then one that begins past any position
  size_t Current = 0;                  // index in Lines of the last position asked for
  uint32_t WalkedTo = 0;               // the last position whose column was counted past a
  uint32_t WalkedColumn = 0;           // tab, and that column, from 0
};
