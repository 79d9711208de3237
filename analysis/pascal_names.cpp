// Identifiers and reserved words as Free Pascal reads them in Turbo Pascal mode.
#include "analysis/pascal_names.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

// The underscore counts as a letter, so it may begin a name. Bytes outside ASCII match no range,
// whatever the locale.
bool IsLetter(char C) { return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_'; }

bool IsBlank(char C) { return C == ' ' || (C >= '\t' && C <= '\r'); }

// Free Pascal's tokens of a short text: identifiers and single other characters, with the
// blanks and comments between them dropped. fpc 3.2 drops a NUL and the character after
// it, ending a token there (measured: SymbA^@B reads as SymbA, SymbA^@BC as SymbA C, and
// SymbA^@ takes the comma after it). False at an unclosed comment, a directive, or a NUL
// at the end.
bool Tokens(std::string_view Text, std::vector<std::string_view>& Out) {
  for (size_t I = 0; I < Text.size();) {
    const char C = Text[I];
    if (C == '\0') {
      if (I + 1 >= Text.size()) return false;
      I += 2;
    } else if (IsBlank(C)) {
      ++I;
    } else if (C == '{' || (C == '(' && I + 1 < Text.size() && Text[I + 1] == '*')) {
      const std::string_view Close = C == '{' ? "}" : "*)";
      const size_t Open = C == '{' ? 1 : 2;
      if (I + Open < Text.size() && Text[I + Open] == '$') return false;
      const size_t End = Text.find(Close, I + Open);
      if (End == std::string_view::npos) return false;
      I = End + Close.size();
    } else if (IsLetter(C)) {
      size_t End = I;
      while (End < Text.size() && (IsLetter(Text[End]) || (Text[End] >= '0' && Text[End] <= '9'))) {
        ++End;
      }
      Out.push_back(Text.substr(I, End - I));
      I = End;
    } else {
      Out.push_back(Text.substr(I, 1));
      ++I;
    }
  }
  return true;
}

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

std::string SoleIdentifier(std::string_view Text) {
  std::vector<std::string_view> Parts;
  if (!Tokens(Text, Parts) || Parts.size() != 1 || !IsPascalIdentifier(Parts[0])) return {};
  return std::string(Parts[0]);
}

std::string HeadingNameOf(std::string_view Name) {
  std::vector<std::string_view> Parts;
  if (!Tokens(Name, Parts) || Parts.size() % 2 == 0) return {};
  std::string Heading;
  for (size_t I = 0; I < Parts.size(); ++I) {
    if (I % 2 == 1 && Parts[I] != ".") return {};
    Heading.append(Parts[I]);
  }
  return IsHeadingName(Heading) ? Heading : std::string();
}

std::string PascalKey(std::string_view Name) {
  std::string Key(Name);
  for (char& C : Key) {
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  }
  return Key;
}
