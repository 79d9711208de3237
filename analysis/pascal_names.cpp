// Identifiers and reserved words as Free Pascal reads them in Turbo Pascal mode.
#include "analysis/pascal_names.h"

#include <algorithm>
#include <array>

namespace {

// The underscore counts as a letter, so it may begin a name. Bytes outside ASCII match no range,
// whatever the locale.
bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }

}  // namespace

bool IsPascalIdentifier(std::string_view Name) {
  if (Name.empty() || !IsLetter(Name[0])) return false;
  return std::all_of(Name.begin(), Name.end(),
                     [](char C) { return IsLetter(C) || (C >= '0' && C <= '9'); });
}

// The words fpc -Mtp refuses as a program's name.
bool IsReservedWord(std::string_view Name) {
  // PascalKey makes the name small before the search, so an entry with a capital would never
  // match. The array's size must grow with the list.
  static constexpr std::array<std::string_view, 54> Words = {
      "and", "array", "asm", "begin", "bitpacked", "case", "const", "constructor",
      "destructor", "div", "do", "downto", "else", "end", "exports", "file", "for",
      "function", "goto", "if", "implementation", "in", "inherited", "interface", "label",
      "library", "mod", "nil", "not", "object", "of", "or", "otherwise", "packed",
      "procedure", "program", "record", "repeat", "resourcestring", "set", "shl", "shr",
      "string", "then", "threadvar", "to", "type", "unit", "until", "uses", "var", "while",
      "with", "xor"};
  return std::find(Words.begin(), Words.end(), PascalKey(Name)) != Words.end();
}

bool IsHeadingName(std::string_view Name) {
  for (size_t From = 0;;) {
    // Without a further dot, find gives npos, which min cuts to the name's length; that marks the
    // last part.
    const size_t Dot = std::min(Name.find('.', From), Name.size());
    const std::string_view Part = Name.substr(From, Dot - From);
    // An empty part is no identifier, so ".A", "A..B" and "A." fail. For "A.", From becomes 2, the
    // name's length, where substr still gives an empty part.
    if (!IsPascalIdentifier(Part) || IsReservedWord(Part)) return false;
    if (Dot == Name.size()) return true;
    From = Dot + 1;
  }
}

std::string PascalKey(std::string_view Name) {
  std::string Key(Name);
  for (char& C : Key) {
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  }
  return Key;
}
