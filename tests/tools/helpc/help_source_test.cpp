// The help source reader: topics with several names, paragraphs and lines
// kept as written, cross references, and errors with their line numbers.
#include "tools/helpc/help_source.h"

#include <gtest/gtest.h>

namespace {

// Gives one line for each error, as in "2: unknown topic 'Nowhere'". An empty result means that
// the source compiled without errors.
std::string ErrorsOf(const THelpSource& source) {
  std::string text;
  for (const THelpSourceError& error : source.Errors) {
    text += std::to_string(error.Line) + ": " + error.Message + "\n";
  }
  return text;
}

TEST(HelpSource, TopicsParagraphsAndCrossRefs) {
  const THelpSource source = CompileHelpSource(
      ".topic Contents=0\r\n"
      " Contents\r\n"
      "\r\n"
      "See {the file menu:FileMenu} and\r\n"
      "{Edit:edit} for  more.\r\n"
      "\r\n"
      "\r\n"
      "\tTabbed {{x:edit} { a } {b:\r\n"
      "\r\n"
      ".topic FileMenu=1010, Open=65282,New\r\n"
      "Files.\r\n"
      ".topic edit=2000\r\n"
      "Edit.\r\n");
  // These two stop the test on failure, because the code below indexes Topics without checking.
  ASSERT_EQ(ErrorsOf(source), "");
  ASSERT_EQ(source.Topics.size(), 3u);

  const THelpTopic& contents = source.Topics[0];
  // Lines that start with a blank or a tab are kept as written, and neighbouring other lines are
  // joined by one space into a wrapping paragraph. The tab becomes eight spaces and "{{" one
  // brace. The empty line before the next .topic leaves no paragraph.
  const std::vector<THelpParagraph> expected = {
      {false, " Contents"},
      {false, ""},
      {true, "See the file menu and Edit for  more."},
      {false, ""},  // two empty lines show as one
      {false, "        Tabbed {x:edit} { a } {b:"},  // braces of the notation stay
  };
  ASSERT_EQ(contents.Paragraphs().size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(contents.Paragraphs()[i].Wrap, expected[i].Wrap) << i;
    EXPECT_EQ(contents.Paragraphs()[i].Text, expected[i].Text) << i;
  }
  ASSERT_EQ(contents.CrossRefs().size(), 2u);
  EXPECT_EQ(contents.CrossRefs()[0].Ref, 1010);  // a topic's first name is where references lead
  // Offsets run through the text of all paragraphs: " Contents" is 9 characters, the empty one 0,
  // and "See " 4, which gives 13. Length is that of the shown text "the file menu", not of the
  // notation.
  EXPECT_EQ(contents.CrossRefs()[0].Offset, 9 + 4);
  EXPECT_EQ(contents.CrossRefs()[0].Length, 13);
  EXPECT_EQ(contents.CrossRefs()[1].Ref, 2000);  // names ignore case
  // "See the file menu and " is 22 characters long.
  EXPECT_EQ(contents.CrossRefs()[1].Offset, 9 + 22);
  EXPECT_EQ(contents.CrossRefs()[1].Length, 4);

  // Each name has its own entry, so three contexts lead to topic 1. New has no number and takes
  // the one after Open: 65283.
  std::vector<std::pair<uint16_t, uint16_t>> index;
  for (const THelpIndexEntry& entry : source.Index) index.emplace_back(entry.Context, entry.Topic);
  EXPECT_EQ(index, (std::vector<std::pair<uint16_t, uint16_t>>{
                       {0, 0}, {1010, 1}, {65282, 1}, {65283, 1}, {2000, 2}}));
}

TEST(HelpSource, CrossRefOffsetsCountEarlierParagraphs) {
  const THelpSource source = CompileHelpSource(
      ".topic A=1\n"
      "first\n"
      "\n"
      " {b:B} kept\n"
      "wrapped {to b:B}\n"
      ".topic B=2\n"
      "b\n");
  ASSERT_EQ(ErrorsOf(source), "");
  const THelpTopic& a = source.Topics[0];
  ASSERT_EQ(a.CrossRefs().size(), 2u);
  // "first" (5) + "" (0) + " b kept" (7) + "wrapped to b"
  EXPECT_EQ(a.CrossRefs()[0].Offset, 5 + 0 + 1);
  // The break between paragraphs adds nothing to the count. "wrapped " is 8 characters, so the
  // reference starts at 5 + 0 + 7 + 8 = 20.
  EXPECT_EQ(a.CrossRefs()[1].Offset, 5 + 0 + 7 + 8);
  EXPECT_EQ(a.CrossRefs()[1].Length, 4);
}

TEST(HelpSource, ErrorsWithLineNumbers) {
  // The expected text holds all errors of a source in line order, so an extra or missing one fails
  // the case. Duplicate names are found without regard to case, and both kinds of duplicate name
  // the line of the first use.
  struct Case {
    const char* source;
    const char* errors;
  } cases[] = {
      {".topic A=1\nsee {x:Nowhere}\n", "2: unknown topic 'Nowhere'\n"},
      {".topic A=1\n.topic B=2, a=3\n", "2: duplicate topic name 'a' (first at line 1)\n"},
      {".topic A=1\n\n.topic B=1\n", "3: duplicate help context 1 for B (first at line 1)\n"},
      {".topic A=65535, B\n", "1: no help context left for B\n"},
      {".topic A=70000\n", "1: bad help context '70000' for A (0 to 65535)\n"},
      {".topic A=x1\n", "1: bad help context 'x1' for A (0 to 65535)\n"},
      {".topic 9lives\n", "1: bad topic name '9lives'\n"},
      {".topic\n", "1: .topic without a name\n"},
      {"stray text\n.topic A\n", "1: text before the first .topic line\n"},
      {"", "1: no .topic line\n"},
      {".topic A\n{:A} and {text:}\n", "2: cross reference to A without a text\n"},
      // names are read before bodies: B is known before its topic begins
      {".topic A\n{x:B}\n.topic B\n{y:C} {z:A}\n\n{w:D}\n",
       "4: unknown topic 'C'\n6: unknown topic 'D'\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ErrorsOf(CompileHelpSource(c.source)), c.errors) << c.source;
  }
}

TEST(HelpSource, NamesWithoutNumberCountOn) {
  // A starts at 0, and C follows B with 11. The count goes on across topics, so D gets 12.
  const THelpSource source = CompileHelpSource(".topic A\nx\n.topic B=10, C\ny\n.topic D\nz\n");
  ASSERT_EQ(ErrorsOf(source), "");
  std::vector<uint16_t> contexts;
  for (const THelpIndexEntry& entry : source.Index) contexts.push_back(entry.Context);
  EXPECT_EQ(contexts, (std::vector<uint16_t>{0, 10, 11, 12}));
}

TEST(HelpSource, OverlongTopicIsAnError) {
  std::string text = ".topic A\n";
  // 700 lines of 99 characters make 69300, beyond the limit of 65535 even before the joining
  // spaces. The error names the line of the .topic, not the line where the limit was passed.
  for (int i = 0; i < 700; ++i) text += std::string(99, 'x') + "\n";
  EXPECT_EQ(ErrorsOf(CompileHelpSource(text)), "1: topic text longer than 65535 characters\n");
}

}  // namespace
