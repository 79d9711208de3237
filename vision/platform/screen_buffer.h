// TScreenBuffer: the framework's screen, cells of one code-page-437 byte and one
// attribute, plus the caret; views draw into it and a backend presents it.
#pragma once

#include <cstdint>
#include <vector>

#include "vision/objects/point.h"

struct TCell {
  uint8_t Char = ' ';   // code page 437 byte
  uint8_t Attr = 0x07;  // background in the high nibble, foreground in the low one

  friend constexpr bool operator==(TCell a, TCell b) = default;
};

enum class TCaretShape : uint8_t { Hidden, Underline, Block };

class TScreenBuffer {
 public:
  TScreenBuffer(int width, int height);

  int Width() const { return WidthValue; }
  int Height() const { return HeightValue; }
  void Resize(int width, int height);   // contents become blank, every row dirty

  const TCell& At(int x, int y) const;  // x, y must be inside
  void Put(int x, int y, TCell cell);   // ignored outside; marks the row dirty when it changes
  void Fill(TCell cell);

  bool RowDirty(int y) const;
  void MarkAllDirty();
  void ClearDirty();                    // called by a backend once it has presented the rows

  TPoint CaretPos;                              // set by the focused view's ResetCursor
  TCaretShape CaretShape = TCaretShape::Hidden;

 private:
  int WidthValue;
  int HeightValue;
  std::vector<TCell> Cells;
  std::vector<bool> Dirty;
};
