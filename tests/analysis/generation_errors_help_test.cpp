// The help page on generation errors against the generator: every message it can give has
// an entry, each example gives the message its entry is headed by, and each fix generates.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/grammar_model.h"
#include "grammar/generation_state.h"
#include "grammar/output_texts.h"

namespace {

struct THelpEntry {
  std::string Heading;                 // the message, as the page shows it
  std::string Example;                 // a grammar giving it (CR LF lines), or empty
  std::string Fix;                     // the same grammar mended, or empty
};

// The lines of the page's source topic, up to the next topic.
std::vector<std::string> TopicLines(const std::string& Topic) {
  std::ifstream In(VELDOR_SOURCE_DIR "/help/VELDRHLP.TXT", std::ios::binary);
  std::vector<std::string> Lines;
  bool Inside = false;
  for (std::string Line; std::getline(In, Line);) {
    if (!Line.empty() && Line.back() == '\r') Line.pop_back();
    if (Line.starts_with(".topic ")) Inside = Line.starts_with(".topic " + Topic + "=");
    else if (Inside) Lines.push_back(Line);
  }
  return Lines;
}

// An entry starts at a line indented by one blank; "Example:" and "Fix:" lines, and the
// lines indented to their text below them, hold grammars.
std::vector<THelpEntry> Entries(const std::vector<std::string>& Lines) {
  const std::string ExampleMark = "   Example: ", FixMark = "   Fix:     ", Continued(12, ' ');
  std::vector<THelpEntry> Found;
  std::string* Grammar = nullptr;
  for (const std::string& Line : Lines) {
    const bool Underline = Line.find_first_not_of(" =") == std::string::npos;
    if (Line.size() > 1 && Line[0] == ' ' && Line[1] != ' ' && !Underline) {
      Found.push_back({Line.substr(1), "", ""});
      Grammar = nullptr;
    } else if (!Found.empty() && Line.starts_with(ExampleMark)) {
      Grammar = &Found.back().Example;
      *Grammar = Line.substr(ExampleMark.size()) + "\r\n";
    } else if (!Found.empty() && Line.starts_with(FixMark)) {
      Grammar = &Found.back().Fix;
      *Grammar = Line.substr(FixMark.size()) + "\r\n";
    } else if (Grammar != nullptr && Line.starts_with(Continued)) {
      *Grammar += Line.substr(Continued.size()) + "\r\n";
    } else {
      Grammar = nullptr;
    }
  }
  return Found;
}

TEST(GenerationErrorsHelp, NamesEveryMessageTheGeneratorGives) {
  const std::vector<THelpEntry> Page = Entries(TopicLines("GenerationErrors"));
  ASSERT_FALSE(Page.empty()) << "no topic GenerationErrors in the help source";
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
    if (Entry.Example.empty()) continue;
    ++Examples;
    TGrammarModel Broken, Mended;
    ASSERT_TRUE(BuildModel("EXAMPLE.GRM", Entry.Example, 0, false, Broken));
    EXPECT_NE(Broken.Outcome, TModelOutcome::Generated) << Entry.Example;
    EXPECT_EQ(Broken.ErrorMsg, Entry.Heading) << "the example of " << Entry.Heading;
    ASSERT_FALSE(Entry.Fix.empty()) << "no fix for " << Entry.Heading;
    ASSERT_TRUE(BuildModel("EXAMPLE.GRM", Entry.Fix, 0, false, Mended));
    EXPECT_EQ(Mended.Outcome, TModelOutcome::Generated)
        << "the fix of " << Entry.Heading << " gives " << Mended.ErrorMsg;
  }
  EXPECT_GE(Examples, 10) << "the entries lost their examples";
}

}  // namespace
