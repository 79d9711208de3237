// TDrawBuffer: one line of cells that a view fills and hands to WriteLine/WriteBuf;
// also the ~hot~ text helpers shared by menus, labels and buttons.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "vision/platform/screen_buffer.h"

class TDrawBuffer {
 public:
  static constexpr int MaxViewWidth = 1024;

  // Writing stops at the end of the buffer. A zero character or attribute keeps the
  // cell's present one.
  void moveChar(int indent, char c, uint8_t attr, int count);
  int moveStr(int indent, std::string_view str, uint8_t attr);  // returns the cells written
  // ~ toggles between the low byte of attrs (normal) and the high byte (hot letters).
  int moveCStr(int indent, std::string_view str, uint16_t attrs);
  void moveBuf(int indent, const TCell* source, int count);
  void putChar(int indent, char c);
  void putAttribute(int indent, uint8_t attr);

  const TCell* Data() const { return Cells.data(); }
  const TCell& operator[](int index) const { return Cells[static_cast<size_t>(index)]; }

 private:
  std::array<TCell, MaxViewWidth> Cells{};
};

int CStrLen(std::string_view str);      // length without the ~ marks
char HotKey(std::string_view str);      // the upper-cased character after the first ~, or 0
