// The fixed texts of the generated Pascal and of the writers' errors, and how grammar
// text is put into a Pascal comment or string literal. Used by the code writers alone.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>

// Errors found while writing.
inline constexpr std::string_view NoRuleText = "No rule to generate";
inline constexpr std::string_view TooLargeText = "Generated code too large";

// Deepest nesting of rule procedures, and of open terminal tests in one procedure.
inline constexpr int MaxNesting = 1000;

// Most bytes of rule procedures written for one grammar. Each bracket group repeats the
// first symbols of the rules it begins with, so the output can grow with the square of
// the grammar; far below this bound a parser is already too large to compile.
inline constexpr std::size_t MaxOutputSize = std::size_t{16} << 20;

// The comment word before a symbol read: "LisSymbole après ", è in code page 437.
inline constexpr std::string_view ReadAfterText = "LisSymbole apr\x8A" "s ";

// Whether Text holds C. A loop, not memchr: the texts are mostly a few characters long.
inline bool Holds(std::string_view Text, char C) {
  for (char Each : Text) {
    if (Each == C) return true;
  }
  return false;
}

// The pieces joined into one string.
std::string Cat(std::initializer_list<std::string_view> Pieces);

// Appends the pieces of a text as one Pascal comment: {text}, or (*text*) when the text
// holds "}", with every "*)" inside it written "* )".
void AppendComment(std::string& Out, std::initializer_list<std::string_view> Text);

// Appends Text to Literal with every apostrophe doubled, as inside a Pascal string.
void AppendQuoted(std::string& Literal, std::string_view Text);
