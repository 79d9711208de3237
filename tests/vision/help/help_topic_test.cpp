// THelpTopic's layout: wrapping at blanks, lines kept as written, and where
// cross references land once the text is wrapped.
#include "vision/help/help_topic.h"

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Lines(const THelpTopic& topic) {
  std::vector<std::string> lines;
  for (int i = 0; i < topic.NumLines(); ++i) lines.push_back(topic.GetLine(i));
  return lines;
}

TEST(HelpTopic, WrapsAtBlanksKeepsLinesAsWritten) {
  struct Case {
    bool wrap;
    std::string text;
    int width;
    std::vector<std::string> lines;
  } cases[] = {
      {true, "one two three four", 9, {"one two", "three", "four"}},
      {true, "one two three four", 18, {"one two three four"}},
      {true, "exactly nine", 7, {"exactly", "nine"}},         // the blank at the width breaks
      {true, "a   b", 2, {"a", "b"}},                         // runs of blanks vanish at a break
      {true, "abcdefghij", 4, {"abcd", "efgh", "ij"}},        // too long a word is cut
      {false, "  kept   as written and long", 10, {"  kept   as written and long"}},
      {false, "", 10, {""}},
  };
  for (const Case& c : cases) {
    THelpTopic topic;
    topic.AddParagraph(c.wrap, c.text);
    topic.SetWidth(c.width);
    EXPECT_EQ(Lines(topic), c.lines) << "\"" << c.text << "\" at width " << c.width;
  }
}

TEST(HelpTopic, CrossRefsFollowTheWrappedText) {
  THelpTopic topic;
  topic.AddParagraph(false, " Heading");                  // offsets 0..7
  topic.AddParagraph(true, "see the grammar notation and the menus");  // from 8
  topic.AddCrossRef({100, 8 + 8, 16});                    // "grammar notation"
  topic.AddCrossRef({200, 8 + 33, 5});                    // "menus"
  topic.AddCrossRef({300, 1, 7});                         // "Heading"
  topic.SetWidth(16);  // the break before "notation" would split a reference

  EXPECT_EQ(Lines(topic), (std::vector<std::string>{" Heading", "see the", "grammar notation", "and the menus"}));
  struct Expected {
    int x, y;
    uint8_t length;
    uint16_t ref;
  } expected[] = {{0, 2, 16, 100}, {8, 3, 5, 200}, {1, 0, 7, 300}};
  for (int i = 0; i < topic.NumCrossRefs(); ++i) {
    int x = -1, y = -1;
    uint8_t length = 0;
    uint16_t ref = 0;
    topic.GetCrossRef(i, x, y, length, ref);
    EXPECT_EQ(x, expected[i].x) << "ref " << i;
    EXPECT_EQ(y, expected[i].y) << "ref " << i;
    EXPECT_EQ(length, expected[i].length) << "ref " << i;
    EXPECT_EQ(ref, expected[i].ref) << "ref " << i;
  }
  EXPECT_EQ(topic.LongestLine(), 16);
}

TEST(HelpTopic, ReflowsForANewWidth) {
  THelpTopic topic;
  topic.AddParagraph(true, "alpha beta gamma");
  topic.AddCrossRef({7, 6, 4});
  topic.SetWidth(6);
  EXPECT_EQ(topic.NumLines(), 3);
  topic.SetWidth(40);
  EXPECT_EQ(Lines(topic), std::vector<std::string>{"alpha beta gamma"});
  int x = 0, y = 0;
  uint8_t length = 0;
  uint16_t ref = 0;
  topic.GetCrossRef(0, x, y, length, ref);
  EXPECT_EQ(x, 6);
  EXPECT_EQ(y, 0);
}

}  // namespace
