// WrapText: centring marks, line breaks and wrapping at blanks.
#include "vision/dialogs/text_layout.h"

#include <gtest/gtest.h>

namespace {

struct WrapCase {
  const char* text;
  int width;
  std::vector<TextLine> expected;
};

// Gives one string for all rows, such as "^[one]^[two]", with the caret marking centred rows. The
// brackets make empty rows and trailing blanks visible in a failure.
std::string Show(const std::vector<TextLine>& lines) {
  std::string out;
  for (const TextLine& l : lines) out += (l.Centred ? "^" : "") + ("[" + l.Text + "]");
  return out;
}

TEST(WrapText, TableOfCases) {
  // A blank at a break is dropped, even where it would fit, as at width 8. Blanks at the end of a
  // text that fits are kept. CR LF is one break, two CRs leave an empty row, and a centring mark
  // holds for all rows wrapped from its line.
  const std::vector<WrapCase> cases = {
      {"Hello", 10, {{"Hello", false}}},
      {"\x03" "Cannot perform Generation.\r\x03.GRM file required", 34,
       {{"Cannot perform Generation.", true}, {".GRM file required", true}}},
      {"one two three", 7, {{"one two", false}, {"three", false}}},
      {"one two three", 8, {{"one two", false}, {"three", false}}},
      {"\x03" "one two three", 5, {{"one", true}, {"two", true}, {"three", true}}},
      {"abcdefghij", 4, {{"abcd", false}, {"efgh", false}, {"ij", false}}},
      {"a\r\rb", 5, {{"a", false}, {"", false}, {"b", false}}},
      {"a\r\nb", 5, {{"a", false}, {"b", false}}},
      {"\x03" "centred\rplain", 20, {{"centred", true}, {"plain", false}}},
      {"Done.            ", 20, {{"Done.            ", false}}},
      {"abc   def", 5, {{"abc", false}, {"def", false}}},
      {"", 5, {{"", false}}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(Show(WrapText(c.text, c.width)), Show(c.expected))
        << "text \"" << c.text << "\" width " << c.width;
  }
}

TEST(WrapText, NoRowIsWiderThanTheWidth) {
  const std::string text = "The quick brown fox jumps over the extraordinarily lazy dog";
  // The longest word has 15 letters, so smaller widths also test splitting inside a word.
  for (int width = 1; width < 20; ++width) {
    for (const TextLine& line : WrapText(text, width)) {
      EXPECT_LE(static_cast<int>(line.Text.size()), width) << "width " << width;
    }
  }
  // A width of 0 gives no rows at all, unlike an empty text, which gives one.
  EXPECT_TRUE(WrapText(text, 0).empty());
}

}  // namespace
