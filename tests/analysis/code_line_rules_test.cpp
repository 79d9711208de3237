// CodeLineRules over generated programs and units: each line leads to the rule whose
// procedure holds it, the innermost of nested ones; the frame's lines to none.
#include "analysis/code_line_rules.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/grammar_model.h"

namespace {

// The rule of the first line of Code that holds Text.
std::string RuleOfLineWith(const std::string& Code, const std::string& Text) {
  const std::vector<std::string> Rules = CodeLineRules(Code);
  size_t Line = 0;
  for (size_t From = 0; From < Code.size(); ++Line) {
    const size_t End = Code.find('\n', From);
    if (Code.substr(From, End - From).find(Text) != std::string::npos) return Rules.at(Line);
    if (End == std::string::npos) break;
    From = End + 1;
  }
  ADD_FAILURE() << "no line with " << Text;
  return "?";
}

TEST(CodeLineRules, EachLineLeadsToTheRuleWhoseProcedureHoldsIt) {
  const std::string Grammar = "s = a 'X' b .\r\na = 'A' c .\r\nc = 'C' .\r\nb = 'B' .\r\n";
  struct Case {
    const char* Text;
    const char* Program;               // the rule in a program
    const char* Unit;                  // and in a unit
  } Cases[] = {
      {"TSymbole  = (", "", ""},
      {"procedure LisSymbole;", "", ""},
      {"procedure Interprete;", "?", ""},
      {"procedure Traitea;", "a", "a"},
      {"procedure Traitec;", "c", "c"},
      {"{LisSymbole apr\x8As C}", "c", "c"},
      {"{LisSymbole apr\x8As A}", "a", "a"},   // after c's procedure, inside a's
      {"end; {Traitea}", "a", "a"},
      {"procedure Traiteb;", "b", "b"},
      {"{LisSymbole apr\x8As B}", "b", "b"},
      {"begin {Traites}", "s", "s"},
      {"{LisSymbole apr\x8As X}", "s", "s"},
      {"End.", "s", ""},                        // a program ends in the first rule's block
      {"end; {Traites}", "?", "s"},
  };
  for (uint8_t Style : {0, 1}) {
    TGrammarModel Model;
    ASSERT_TRUE(BuildModel("T.GRM", Grammar, Style, true, Model));
    ASSERT_EQ(Model.Outcome, TModelOutcome::Generated) << Model.ErrorMsg;
    for (const Case& C : Cases) {
      const std::string Expected = Style == 0 ? C.Program : C.Unit;
      if (Expected == "?") continue;   // no such line in this style
      EXPECT_EQ(RuleOfLineWith(Model.Code, C.Text), Expected)
          << C.Text << (Style == 0 ? " in the program" : " in the unit");
    }
    EXPECT_EQ(CodeLineRules(Model.Code).size(), static_cast<size_t>(std::count(
                                                   Model.Code.begin(), Model.Code.end(), '\n')));
  }
}

// A file cut short, as one that a compiler's messages point into after an edit: its last
// line, without a line end, is a line too.
TEST(CodeLineRules, ALastLineWithoutALineEndCounts) {
  const std::string Code = "procedure Traitea;\r\nbegin\r\n  LisSymbole;";
  EXPECT_EQ(CodeLineRules(Code), (std::vector<std::string>{"a", "a", "a"}));
  EXPECT_EQ(CodeLineRules("end; {Traitea}"), (std::vector<std::string>{""}));
}

}  // namespace
