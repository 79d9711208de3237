// TDrawBuffer: filling one line of cells; the ~hot~ text helpers.
#include "vision/views/draw_buffer.h"

#include <algorithm>
#include <cctype>

// Fills a fixed array of cells with runs, strings and copied cells, clipping at column 0 and at
// MaxViewWidth. A negative indent drops the leading cells and leaves the rest in their proper
// columns. Nothing reaches the screen from here; a view passes the finished line on. The free
// functions at the end read the same ~ marks as the marked-string writer, so a measured length
// agrees with what gets written.
void TDrawBuffer::moveChar(int indent, char c, uint8_t attr, int count) {
  const int end = std::min(indent + count, MaxViewWidth);
  for (int i = std::max(indent, 0); i < end; ++i) {
    TCell& cell = Cells[static_cast<size_t>(i)];
    if (c != 0) {
      cell.Char = static_cast<uint8_t>(c);
    }
    if (attr != 0) {
      cell.Attr = attr;
    }
  }
}

int TDrawBuffer::moveStr(int indent, std::string_view str, uint8_t attr) {
  int written = 0;
  for (char c : str) {
    const int i = indent + written;
    if (i >= MaxViewWidth) {
      break;
    }
    if (i >= 0) {
      TCell& cell = Cells[static_cast<size_t>(i)];
      cell.Char = static_cast<uint8_t>(c);
      if (attr != 0) {
        cell.Attr = attr;
      }
    }
    // Characters left of column 0 are counted too, because the next column is indent + written;
    // otherwise clipped text would slide right.
    ++written;
  }
  return written;
}

int TDrawBuffer::moveCStr(int indent, std::string_view str, uint16_t attrs) {
  const auto normal = static_cast<uint8_t>(attrs & 0xFF);
  const auto hot = static_cast<uint8_t>(attrs >> 8);
  bool inHot = false;
  int written = 0;
  for (char c : str) {
    if (c == '~') {
      inHot = !inHot;
      continue;
    }
    const int i = indent + written;
    if (i >= MaxViewWidth) {
      break;
    }
    if (i >= 0) {
      // Replaces character and attribute together, so a zero byte in attrs is stored here, unlike
      // in moveStr.
      Cells[static_cast<size_t>(i)] = TCell{static_cast<uint8_t>(c), inHot ? hot : normal};
    }
    ++written;
  }
  return written;
}

void TDrawBuffer::moveBuf(int indent, const TCell* source, int count) {
  for (int k = 0; k < count; ++k) {
    const int i = indent + k;
    if (i >= MaxViewWidth) {
      break;
    }
    if (i >= 0) {
      Cells[static_cast<size_t>(i)] = source[k];
    }
  }
}

void TDrawBuffer::putChar(int indent, char c) {
  if (indent >= 0 && indent < MaxViewWidth) {
    Cells[static_cast<size_t>(indent)].Char = static_cast<uint8_t>(c);
  }
}

void TDrawBuffer::putAttribute(int indent, uint8_t attr) {
  if (indent >= 0 && indent < MaxViewWidth) {
    Cells[static_cast<size_t>(indent)].Attr = attr;
  }
}

int CStrLen(std::string_view str) {
  // "~F~ile" has six characters, two of them marks, which gives 4.
  return static_cast<int>(str.size() - static_cast<size_t>(std::count(str.begin(), str.end(), '~')));
}

char HotKey(std::string_view str) {
  const size_t at = str.find('~');
  // A mark that ends the string has no letter after it.
  if (at == std::string_view::npos || at + 1 >= str.size()) {
    return 0;
  }
  return static_cast<char>(std::toupper(static_cast<unsigned char>(str[at + 1])));
}
