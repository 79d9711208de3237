// TryIndent: blanks, then the depth as a number past the levels indentation shows.
#include "analysis/try_indent.h"

#include <algorithm>

std::string TryIndent(int Depth) {
  std::string Indent(static_cast<size_t>(std::clamp(Depth, 0, MaxIndentLevels)) * 2, ' ');
  if (Depth > MaxIndentLevels) Indent += "[" + std::to_string(Depth) + "] ";
  return Indent;
}
