// One word per punctuation character, joined for a symbol of several.
#include "analysis/punctuation_names.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<char, std::string_view>, 31> Words{{
    {'!', "Bang"},      {'"', "Quote"},     {'#', "Hash"},      {'$', "Dollar"},
    {'%', "Percent"},   {'&', "Amp"},       {'\'', "Apostrophe"}, {'(', "LParen"},
    {')', "RParen"},    {'*', "Star"},      {'+', "Plus"},      {',', "Comma"},
    {'-', "Minus"},     {'.', "Dot"},       {'/', "Slash"},     {':', "Colon"},
    {';', "Semicolon"}, {'<', "Less"},      {'=', "Equal"},     {'>', "Greater"},
    {'?', "Question"},  {'@', "At"},        {'[', "LBracket"},  {'\\', "Backslash"},
    {']', "RBracket"},  {'^', "Caret"},     {'{', "LBrace"},    {'|', "Bar"},
    {'}', "RBrace"},    {'~', "Tilde"},     {' ', "Blank"},
}};

}  // namespace

std::string PunctuationWord(std::string_view Symbol) {
  std::string Name;
  for (char C : Symbol) {
    if ((C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z')) {
      Name += Name.empty() && C >= 'a' ? static_cast<char>(C - 'a' + 'A') : C;
      continue;
    }
    for (const auto& [Char, Word] : Words) {
      if (Char == C) Name += Word;
    }
  }
  return Name.empty() ? "Symbol" : Name;
}
