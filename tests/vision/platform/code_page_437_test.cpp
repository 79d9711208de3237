// Code page 437: the glyphs that matter on screen, the round trip of every byte, and
// UTF-8 decoding that drops what it cannot map.
#include <gtest/gtest.h>

#include <string>

#include "vision/platform/code_page_437.h"

namespace {

TEST(CodePage437Test, GlyphsOfNotableBytes) {
  struct Case {
    uint8_t byte;
    char32_t glyph;
  };
  const Case cases[] = {
      {0x00, U' '}, {0x01, U'☺'}, {0x07, U'•'}, {0x0D, U'♪'}, {0x18, U'↑'}, {0x1B, U'←'},
      {0x1F, U'▼'}, {0x41, U'A'}, {0x7F, U'⌂'}, {0x8A, U'è'}, {0xB0, U'░'}, {0xB1, U'▒'},
      {0xC4, U'─'}, {0xC9, U'╔'}, {0xCD, U'═'}, {0xD9, U'┘'}, {0xE1, U'ß'}, {0xF0, U'≡'},
      {0xFE, U'■'}, {0xFF, U'\u00A0'},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437ToUnicode(c.byte), c.glyph) << "byte " << int(c.byte);
  }
}

TEST(CodePage437Test, EveryByteButZeroRoundTrips) {
  for (int b = 1; b < 256; ++b) {
    const auto back = UnicodeToCp437(Cp437ToUnicode(static_cast<uint8_t>(b)));
    ASSERT_TRUE(back.has_value()) << b;
    EXPECT_EQ(*back, b);
  }
  // Byte 0 shows as a blank, and the blank maps back to the space.
  EXPECT_EQ(UnicodeToCp437(U' '), 0x20);
}

TEST(CodePage437Test, Utf8BothWays) {
  EXPECT_EQ(Cp437ToUtf8("\xC9\xCD[\xFE]\xBB \x8A\xF0"), "╔═[■]╗ è≡");
  EXPECT_EQ(Utf8ToCp437("╔═ è≡ β"), "\xC9\xCD \x8A\xF0 \xE1");
  // Characters without a byte, stray continuation bytes and cut sequences vanish.
  EXPECT_EQ(Utf8ToCp437("a€b"), "ab");
  EXPECT_EQ(Utf8ToCp437("a\x80" "b"), "ab");
  EXPECT_EQ(Utf8ToCp437("a\xE2\x95"), "a");
  EXPECT_EQ(Utf8ToCp437("x\xE2(y"), "x(y");
  EXPECT_EQ(Utf8ToCp437("😀!"), "!");
}

}  // namespace
