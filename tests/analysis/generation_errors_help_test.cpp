// The help page on generation errors against the generator: every message it can give has
// an entry, each example gives the message its entry is headed by, and each fix generates.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "analysis/grammar_model.h"
#include "grammar/generation_state.h"
#include "grammar/output_texts.h"
#include "tests/analysis/help_entries.h"

namespace {

// Holds the help topic to the generator in both directions: a fixed list of message patterns is
// looked up among the page's headings, then the page's own examples and fixes are run through
// BuildModel. Both tests read the topic afresh through TopicLines and Entries, so a heading serves
// once as text to match and once as the exact message expected.
TEST(GenerationErrorsHelp, NamesEveryMessageTheGeneratorGives) {
  const std::vector<THelpEntry> Page = Entries(TopicLines("GenerationErrors"));
  ASSERT_FALSE(Page.empty()) << "no topic GenerationErrors in the help source";
  // These are regular expressions matched against a whole heading: brackets that stand for
  // themselves are escaped, and .+ takes whatever name the page uses. The named constants are read
  // as patterns too.
  const std::string Messages[] = {
      "= expected", "'=' expected after ponctuation", ">.< is not a metasymbol",
      "Invalid metasymbol\\. \\[ or \\{ expected", "[\\]}|] expected",
      "\\] or \\} expected instead of .*", "Unexpected end of text", "Symbol too long",
      "String Symbol too long", std::string(NestedTooDeeplyText), "SubRule .+ not found",
      "Terminal .+ not found", "Left recursion in .+",
      "Fatal Error\\. \\[ or \\{ expected instead of [\\]}]", "Undefined ponctuation: .+",
      std::string(NoRuleText), std::string(TooLargeText), std::string(OutOfMemoryText)};
  for (const std::string& Message : Messages) {
    const std::regex Pattern(Message);
    bool Listed = false;
    for (const THelpEntry& Entry : Page) Listed |= std::regex_match(Entry.Heading, Pattern);
    EXPECT_TRUE(Listed) << "the help page has no entry for " << Message;
  }
}

TEST(GenerationErrorsHelp, EachExampleGivesItsMessageAndEachFixGenerates) {
  int Examples = 0;
  for (const THelpEntry& Entry : Entries(TopicLines("GenerationErrors"))) {
    // An entry may go without an example; its heading is still checked by the test above.
    if (Entry.Example.empty()) continue;
    ++Examples;
    TGrammarModel Broken, Mended;
    ASSERT_TRUE(BuildModel("EXAMPLE.GRM", Entry.Example, 0, false, Broken));
    EXPECT_NE(Broken.Outcome, TModelOutcome::Generated) << Entry.Example;
    // Plain equality here, so a heading must use the very names and characters its example leads
    // to.
    EXPECT_EQ(Broken.ErrorMsg, Entry.Heading) << "the example of " << Entry.Heading;
    ASSERT_FALSE(Entry.Fix.empty()) << "no fix for " << Entry.Heading;
    ASSERT_TRUE(BuildModel("EXAMPLE.GRM", Entry.Fix, 0, false, Mended));
    EXPECT_EQ(Mended.Outcome, TModelOutcome::Generated)
        << "the fix of " << Entry.Heading << " gives " << Mended.ErrorMsg;
  }
  // Without this floor a page with no examples would pass, the loop having nothing to check.
  EXPECT_GE(Examples, 10) << "the entries lost their examples";
}

}  // namespace
