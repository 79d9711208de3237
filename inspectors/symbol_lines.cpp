// Fixed-column lines for the list boxes: a field is padded with blanks or cut to its width.
#include "inspectors/symbol_lines.h"

#include <algorithm>

namespace {

std::string Field(std::string_view Text, size_t Width) {
  std::string Out(Text.substr(0, Width));
  Out.resize(Width, ' ');
  return Out;
}

std::string CutTo(std::string Line, int MaxLen) {
  size_t Max = static_cast<size_t>(std::max(MaxLen, 0));
  if (Line.size() > Max) Line.resize(Max);
  return Line;
}

}  // namespace

std::string PonctuationLine(std::string_view Symbol, std::string_view Name, int MaxLen) {
  return CutTo(Field(Symbol, 5) + " as " + Field(Name, 19), MaxLen);
}

std::string KeyWordLine(std::string_view Name, int MaxLen) {
  return CutTo(Field(Name, 30), MaxLen);
}
