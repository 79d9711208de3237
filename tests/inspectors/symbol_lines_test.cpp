// The fixed-column lines of the punctuation and key-word list boxes.
#include <gtest/gtest.h>

#include <string>

#include "inspectors/symbol_lines.h"

namespace {

// Compares whole strings, so trailing blanks count as much as the text. A punctuation line is the
// symbol cut or padded to 5 columns, " as ", and the name cut or padded to 19: 5 + 4 + 19 = 28.
// MaxLen then cuts the finished line, so 10 leaves one letter of the name and 0 leaves nothing.
TEST(SymbolLines, PonctuationFillsFiveAndNineteenColumns) {
  struct Case {
    const char* Symbol;
    const char* Name;
    int MaxLen;
    std::string Line;
  } Cases[] = {
      {";", "PointVirgule", 255, ";     as PointVirgule       "},
      {":=", "Affectation", 255, ":=    as Affectation        "},
      {"<<<<<<", "X", 255, "<<<<< as X                  "},
      {"+", "AVeryLongPunctuationName", 255, "+     as AVeryLongPunctuatio"},
      {"", "", 255, "      as                    "},
      {";", "PointVirgule", 10, ";     as P"},
      {";", "PointVirgule", 0, ""},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(PonctuationLine(C.Symbol, C.Name, C.MaxLen), C.Line)
        << C.Symbol << " / " << C.Name << " / " << C.MaxLen;
}

// The lengths lie below, at and above the limits of 5 and 19.
TEST(SymbolLines, EveryPonctuationLineIsTwentyEightWide) {
  for (const char* Symbol : {"", "+", "12345", "123456789"})
    for (const char* Name : {"", "N", "1234567890123456789", "12345678901234567890123"})
      EXPECT_EQ(PonctuationLine(Symbol, Name, 255).size(), 28u) << Symbol << " " << Name;
}

TEST(SymbolLines, KeyWordFillsThirtyColumns) {
  EXPECT_EQ(KeyWordLine("BEGIN", 255), "BEGIN                         ");
  EXPECT_EQ(KeyWordLine(std::string(40, 'K'), 255), std::string(30, 'K'));
  EXPECT_EQ(KeyWordLine("BEGIN", 28), "BEGIN                       ");
  // The two bytes are padded to 30 columns before the cut to 3, which leaves one blank.
  EXPECT_EQ(KeyWordLine("\x80\x9A", 3), "\x80\x9A ") << "code page 437 bytes count one column each";
}

}  // namespace
