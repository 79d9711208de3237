// Lays out the text of a static text or message box: character 3 at the start
// of a line centres it, character 13 breaks a line, long lines wrap at blanks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

inline constexpr char kCentreMark = 3;
inline constexpr char kLineBreak = 13;

struct TextLine {
  std::string Text;  // the characters of the row, without marks
  bool Centred;      // drawn in the middle of the row
};

// Splits text into rows of at most width characters. A centred line stays
// centred on every row it wraps to; blanks at a wrap are dropped.
std::vector<TextLine> WrapText(std::string_view text, int width);
