// The help pages of the kinds of finding against the checks: each kind has a page at its
// help context, linked from the contents through the list of kinds, and each page's
// example gives a finding of that kind while its fix gives none.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>

#include "analysis/finding_kinds.h"
#include "analysis/grammar_checks.h"
#include "tests/analysis/help_entries.h"

namespace {

// Topic names by help context, from the ".topic Name=number, ..." lines.
std::map<int, std::string> TopicsByContext() {
  std::ifstream In(VELDOR_SOURCE_DIR "/help/VELDRHLP.TXT", std::ios::binary);
  std::map<int, std::string> Topics;
  const std::regex Name("([A-Za-z]+)=([0-9]+)");
  for (std::string Line; std::getline(In, Line);) {
    if (!Line.starts_with(".topic ")) continue;
    for (std::sregex_iterator It(Line.begin(), Line.end(), Name), End; It != End; ++It) {
      Topics[std::stoi((*It)[2])] = (*It)[1];
    }
  }
  return Topics;
}

bool Links(const std::string& Topic, const std::string& Target) {
  const std::vector<std::string> Lines = TopicLines(Topic);
  return std::any_of(Lines.begin(), Lines.end(), [&](const std::string& L) {
    return L.find(":" + Target + "}") != std::string::npos;
  });
}

// The kinds of the grammar's findings.
std::vector<uint16_t> KindsOf(const std::string& Grammar) {
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  EXPECT_TRUE(BuildModel("EXAMPLE.GRM", Grammar, 0, false, Model));
  EXPECT_TRUE(CheckGrammar(Model, Findings));
  std::vector<uint16_t> Kinds;
  for (const TDiagnostic& D : Findings) Kinds.push_back(D.HelpContext);
  return Kinds;
}

TEST(FindingHelp, EveryKindHasAPageReachedFromTheContents) {
  const std::map<int, std::string> Topics = TopicsByContext();
  ASSERT_TRUE(Topics.contains(3009)) << "no list of the kinds at 3009";
  const std::string List = Topics.at(3009);
  EXPECT_TRUE(Links("Contents", List));
  for (TFindingKind Kind : AllFindingKinds) {
    const int Context = HelpContextOf(Kind);
    ASSERT_TRUE(Topics.contains(Context)) << "no help page for the kind " << Context;
    EXPECT_TRUE(Links(List, Topics.at(Context))) << List << " does not link " << Topics.at(Context);
  }
}

TEST(FindingHelp, EachExampleGivesItsKindAndEachFixNone) {
  const std::map<int, std::string> Topics = TopicsByContext();
  // Too large to show: a chain of 32 rules, a loop of 256 terminals.
  const std::vector<TFindingKind> Unshown = {TFindingKind::TooDeep, TFindingKind::SetTooLarge};
  for (TFindingKind Kind : AllFindingKinds) {
    const uint16_t Context = HelpContextOf(Kind);
    ASSERT_TRUE(Topics.contains(Context)) << Context;
    const std::string& Topic = Topics.at(Context);
    const std::vector<THelpEntry> Page = Entries(TopicLines(Topic));
    ASSERT_FALSE(Page.empty()) << Topic;
    const THelpEntry& Entry = Page.front();
    if (std::find(Unshown.begin(), Unshown.end(), Kind) != Unshown.end()) {
      EXPECT_TRUE(Entry.Example.empty()) << Topic;
      continue;
    }
    ASSERT_FALSE(Entry.Example.empty()) << "no example on " << Topic;
    ASSERT_FALSE(Entry.Fix.empty()) << "no fix on " << Topic;
    const std::vector<uint16_t> Broken = KindsOf(Entry.Example), Mended = KindsOf(Entry.Fix);
    EXPECT_NE(std::find(Broken.begin(), Broken.end(), Context), Broken.end())
        << "the example of " << Topic << " does not give its kind:\n" << Entry.Example;
    EXPECT_EQ(std::find(Mended.begin(), Mended.end(), Context), Mended.end())
        << "the fix of " << Topic << " still gives its kind:\n" << Entry.Fix;
  }
}

}  // namespace
