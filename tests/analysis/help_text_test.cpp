// The help source as the help window draws it: every byte is a character of code page
// 437, so a box drawn in UTF-8, or text turned to UTF-8 twice, shows as rubbish; and the
// contents page leads to every tool of the Debug menu.
#include <gtest/gtest.h>

#include <iterator>

#include "tests/analysis/help_entries.h"

namespace {

std::string HelpSource() {
  std::ifstream In(VELDOR_SOURCE_DIR "/help/VELDRHLP.TXT", std::ios::binary);
  return {std::istreambuf_iterator<char>(In), std::istreambuf_iterator<char>()};
}

// Whether Text at I begins the UTF-8 form of a character of Latin-1 past ASCII: C2 or C3
// and a continuation byte, which code page 437 draws as two unrelated characters.
bool Utf8OfLatin1(const std::string& Text, size_t I) {
  const auto Byte = [&](size_t At) { return static_cast<unsigned char>(Text[At]); };
  return I + 1 < Text.size() && (Byte(I) == 0xC2 || Byte(I) == 0xC3) && Byte(I + 1) >= 0x80 &&
         Byte(I + 1) <= 0xBF;
}

TEST(HelpText, EveryPageIsCodePage437AsDrawn) {
  const std::string Text = HelpSource();
  ASSERT_FALSE(Text.empty());
  size_t Line = 1;
  for (size_t I = 0; I < Text.size(); ++I) {
    if (Text[I] == '\n') ++Line;
    EXPECT_FALSE(Utf8OfLatin1(Text, I)) << "line " << Line << " holds UTF-8, not code page 437";
  }
}

TEST(HelpText, TheCheckCatchesTextEncodedTwice) {
  // The diagram's terminal box, code page 437 C9 CD BB, read as Latin-1 and written as UTF-8.
  const std::string Twice = "\xC3\x89\xC3\x8D\xC2\xBB";
  EXPECT_TRUE(Utf8OfLatin1(Twice, 0));
  EXPECT_TRUE(Utf8OfLatin1(Twice, 4));
  EXPECT_FALSE(Utf8OfLatin1("\xC9\xCD\xBB \x82", 0));  // as drawn: box, blank, e acute
}

TEST(HelpText, ContentsLeadToEveryDebugTool) {
  const std::vector<std::string> Lines = TopicLines("Contents");
  for (const char* Target : {"TryInput", "SyntaxDiagram", "FirstFollow", "Inspectors"}) {
    bool Found = false;
    for (const std::string& L : Lines)
      Found = Found || L.find(std::string(":") + Target + "}") != std::string::npos;
    EXPECT_TRUE(Found) << "the contents do not link " << Target;
  }
}

}  // namespace
