// F1 in the generation error box opens the page at the message's entry: each example on
// the page gives a message that leads back to its own entry, and each entry the table
// leads to stands on the page.
#include "workbench/generation_error_help.h"

#include <gtest/gtest.h>

#include "analysis/grammar_model.h"
#include "tests/analysis/help_entries.h"

namespace {

TEST(GenerationErrorHelp, EachExamplesMessageLeadsToItsOwnEntry) {
  const std::vector<THelpEntry> Page = Entries(TopicLines("GenerationErrors"));
  int Examples = 0;
  for (const THelpEntry& Entry : Page) {
    if (Entry.Example.empty()) continue;
    ++Examples;
    TGrammarModel Model;
    ASSERT_TRUE(BuildModel("EXAMPLE.GRM", Entry.Example, 0, false, Model));
    EXPECT_EQ(GenerationErrorHeading(Model.ErrorMsg), Entry.Heading) << Model.ErrorMsg;
  }
  EXPECT_GE(Examples, 10);
}

TEST(GenerationErrorHelp, MessagesLeadToEntriesOnThePage) {
  const std::vector<THelpEntry> Page = Entries(TopicLines("GenerationErrors"));
  const struct {
    const char* Msg;
    const char* Heading;
  } Cases[] = {
      {"} expected", "] expected"},
      {"| expected", "] expected"},
      {"Left recursion in statement", "Left recursion in expr"},
      {"SubRule autre not found", "SubRule item not found"},
      {"] or } expected instead of ;", "] or } expected instead of %"},
      {"Generated code too large", "Generated code too large"},
      {"Not Enough Memory to Perform Task", "Not Enough Memory to Perform Task"},
      {"Cannot write X.PAS", ""},  // a write failure has no entry of its own
  };
  for (const auto& C : Cases) {
    EXPECT_EQ(GenerationErrorHeading(C.Msg), C.Heading) << C.Msg;
    if (*C.Heading == '\0') continue;
    bool OnPage = false;
    for (const THelpEntry& Entry : Page) OnPage = OnPage || Entry.Heading == C.Heading;
    EXPECT_TRUE(OnPage) << C.Heading;
  }
}

}  // namespace
