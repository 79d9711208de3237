// ShortenedFromLeft: texts that fit stay; longer ones keep their end behind "...".
#include "vision/views/shortened_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ShortenedText, KeepsTheEndBehindTheMark) {
  struct TCase {
    std::string Text;
    int Width;
    std::string Shown;
  };
  const std::vector<TCase> Cases = {
      {"/home/me/CALC.GRM", 17, "/home/me/CALC.GRM"},   // fits exactly
      {"/home/me/CALC.GRM", 16, "...e/me/CALC.GRM"},
      {"VERYLONGGRAMMAR.PAS", 14, "...GRAMMAR.PAS"},
      {"ABCDEF", 4, "...F"},
      {"ABCDEF", 3, "DEF"},                               // no room for the mark
      {"ABCDEF", 1, "F"},
      {"ABCDEF", 0, ""},
      {"ABCDEF", -2, ""},
      {"", 5, ""},
  };
  for (const TCase& C : Cases) {
    const std::string Shown = ShortenedFromLeft(C.Text, C.Width);
    EXPECT_EQ(Shown, C.Shown) << C.Text << " in " << C.Width;
    EXPECT_LE(static_cast<int>(Shown.size()), std::max(C.Width, 0));
  }
}

}  // namespace
