// TDiagramPicture: a diagram drawn in the box characters of code page 437, cell by cell,
// each cell marked with what it belongs to so that a window can colour it. The syntax
// diagram window shows it; tests read it as text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "analysis/diagram_layout.h"

enum class TDiagramCell : uint8_t {
  Blank,
  Track,                               // track lines and marks
  Terminal,                            // a terminal's box and text
  RuleName,                            // a rule name's box and text
};

struct TDiagramPicture {
  int Width = 0, Height = 0;
  std::vector<uint8_t> Chars;          // code page 437, row by row
  std::vector<TDiagramCell> Cells;     // the same cells: what each belongs to

  uint8_t CharAt(int X, int Y) const { return Chars[Index(X, Y)]; }
  TDiagramCell CellAt(int X, int Y) const { return Cells[Index(X, Y)]; }
  // One row as code page 437 bytes, trailing blanks kept.
  std::string Row(int Y) const;

private:
  size_t Index(int X, int Y) const {
    return static_cast<size_t>(Y) * static_cast<size_t>(Width) + static_cast<size_t>(X);
  }
};

// Terminals in double-lined boxes, rule names in single-lined ones, the track in single
// lines whose junctions join up; a start and an end tick, and "◄" on the way back of a loop.
TDiagramPicture DrawDiagram(const TDiagram& Diagram);
