// BuildModel: the outcome of a generation of a text, with the last run's state untouched;
// ParseModel: the same up to the tree.
#include "analysis/grammar_model.h"

#include <gtest/gtest.h>

#include <string>

#include "grammar/generation_state.h"
#include "tests/grammar/file_bytes.h"

namespace {

// Runs BuildModel on tiny grammars and checks what it hands back: the outcome with its message and
// place, the generated code in either style, and the first rule. The last test fills the
// generator's global state beforehand and expects to find it unchanged.
struct TModelCase {
  const char* Text;
  TModelOutcome Outcome;
  const char* Message;
  TSourcePos Where;
};

TEST(GrammarModel, GivesTheOutcomeOfAGeneration) {
  // The stray ) fails while the tree is read, the undefined c only when the rules are written;
  // both stand at column 9. Success leaves the place at {0, 0}.
  const TModelCase Cases[] = {
      {"a = 'X' b .\r\nb = 'Y' .\r\n", TModelOutcome::Generated, "", {0, 0}},
      {"a = 'X' ) .\r\n", TModelOutcome::TreeError, ">)< is not a metasymbol", {1, 9}},
      {"a = 'X' c .\r\n", TModelOutcome::WriteError, "SubRule c not found", {1, 9}},
  };
  for (const TModelCase& Case : Cases) {
    TGrammarModel Model;
    ASSERT_TRUE(BuildModel("T.GRM", Case.Text, 0, true, Model)) << Case.Text;
    EXPECT_EQ(Model.Outcome, Case.Outcome) << Case.Text;
    EXPECT_EQ(Model.ErrorMsg, Case.Message) << Case.Text;
    EXPECT_EQ(Model.ErrorPos, Case.Where) << Case.Text;
    // Rule a is there even after a failure, as it was already read when the error came.
    ASSERT_NE(Model.FirstRule(), nullptr) << Case.Text;
    EXPECT_EQ(Model.FirstRule()->Name, "a");
  }
}

// What the writers would find is not looked for: no code, no key words; the scan's errors
// are as a generation gives them.
TEST(GrammarModel, ParsingAloneGivesTheTreeAndTheScansErrorsOnly) {
  const TModelCase Cases[] = {
      {"a = 'X' b .\r\nb = 'Y' .\r\n", TModelOutcome::Generated, "", {0, 0}},
      {"a = 'X' ) .\r\n", TModelOutcome::TreeError, ">)< is not a metasymbol", {1, 9}},
      {"a = 'X' c .\r\n", TModelOutcome::Generated, "", {0, 0}},
      {"a = { a } .\r\n", TModelOutcome::Generated, "", {0, 0}},
  };
  for (const TModelCase& Case : Cases) {
    TGrammarModel Model;
    ASSERT_TRUE(ParseModel("T.GRM", Case.Text, Model)) << Case.Text;
    EXPECT_EQ(Model.Outcome, Case.Outcome) << Case.Text;
    EXPECT_EQ(Model.ErrorMsg, Case.Message) << Case.Text;
    EXPECT_EQ(Model.ErrorPos, Case.Where) << Case.Text;
    ASSERT_NE(Model.FirstRule(), nullptr) << Case.Text;
    EXPECT_EQ(Model.FirstRule()->Name, "a");
    EXPECT_TRUE(Model.Code.empty());
    EXPECT_EQ(Model.Source->KeyWordsList ? Model.Source->KeyWordsList->Count() : 0, 0) << Case.Text;
  }
  EXPECT_FALSE(GenError);
}

TEST(GrammarModel, KeepsTheCodeInTheStyleAskedFor) {
  TGrammarModel Program, Unit;
  ASSERT_TRUE(BuildModel("DIR/T.GRM", "a = 'X' .\r\n", 0, true, Program));
  ASSERT_TRUE(BuildModel("DIR/T.GRM", "a = 'X' .\r\n", 1, true, Unit));
  // rfind from position 0 tests for a prefix; the name is the file's without directory or
  // extension.
  EXPECT_EQ(Program.Code.rfind("Program T;\r\n", 0), 0u);
  EXPECT_EQ(Unit.Code.rfind("Unit T;\r\n", 0), 0u);
  EXPECT_NE(Program.Code.find("SymbX"), std::string::npos);
  ASSERT_EQ(Program.Source->KeyWordsList->Count(), 1);
  EXPECT_EQ(Program.Source->KeyWordsList->At(0)->Name, "X");
}

// A model that keeps no code only counts it: it ends as one that keeps it, at the bound
// of the code's size too (two grammars whose code passes it), and past the buffer it counts in.
TEST(GrammarModel, CountedCodeEndsAsKeptCode) {
  auto Name = [](int I) {  // raaa, raab, ...: names are letters
    return "r" + std::string{static_cast<char>('a' + I / 26 / 26), static_cast<char>('a' + I / 26 % 26),
                             static_cast<char>('a' + I % 26)};
  };
  std::string Long = "a =", Rules;
  for (int I = 0; I < 300; ++I) {
    Long += " [ " + Name(I) + " ]";
    Rules += Name(I) + " = 'K" + std::to_string(I) + "' 'L" + std::to_string(I) + "' .\r\n";
  }
  Long += " .\r\n" + Rules;
  struct TCountedCase {
    std::string Text;
    const char* Message;
    bool PastBuffer;                   // code longer than the counting sink's buffer
  };
  const TCountedCase Cases[] = {
      {"a = 'X' b .\r\nb = 'Y' .\r\n", "", false},
      {"a = 'X' c .\r\n", "SubRule c not found", false},
      {Long, "", true},
      {ReadBytes(VELDOR_SOURCE_DIR "/tests/fuzz/regressions/mismatched_options_40.GRM"),
       "Generated code too large", true},
      {ReadBytes(VELDOR_SOURCE_DIR "/tests/fuzz/regressions/stray_closers_900.GRM"),
       "Generated code too large", true},
  };
  for (const auto& [Text, Message, PastBuffer] : Cases) {
    for (uint8_t Style : {0, 1}) {
      TGrammarModel Kept, Counted;
      ASSERT_TRUE(BuildModel("T.GRM", Text, Style, true, Kept));
      ASSERT_TRUE(BuildModel("T.GRM", Text, Style, false, Counted));
      EXPECT_EQ(Kept.ErrorMsg, Message) << Text.substr(0, 40);
      EXPECT_EQ(Kept.Code.size() > (64u << 10), PastBuffer) << Text.substr(0, 40);
      EXPECT_EQ(Counted.Outcome, Kept.Outcome) << Text.substr(0, 40);
      EXPECT_EQ(Counted.ErrorMsg, Kept.ErrorMsg) << Text.substr(0, 40);
      EXPECT_EQ(Counted.ErrorPos, Kept.ErrorPos) << Text.substr(0, 40);
      EXPECT_TRUE(Counted.Code.empty());
    }
  }
}

TEST(GrammarModel, LeavesTheLastRunAsItWas) {
  // The values differ from what this build would set: it fails with its own message and place, and
  // asks for style 0 rather than 1.
  TGrammarNode Rule;
  Rule.Name = "last";
  RuleList = &Rule;
  GenError = true;
  GenErrorMsg = "earlier";
  GenErrorPos = {4, 2};
  OutputStyle = 1;
  auto Tree = std::make_shared<TGrammarTree>();
  CurrentTree = Tree;
  TGrammarModel Model;
  ASSERT_TRUE(BuildModel("T.GRM", "a = b .\r\n", 0, false, Model));
  EXPECT_EQ(Model.Outcome, TModelOutcome::WriteError);
  EXPECT_TRUE(Model.Code.empty());
  EXPECT_EQ(RuleList, &Rule);
  EXPECT_TRUE(GenError);
  EXPECT_EQ(GenErrorMsg, "earlier");
  EXPECT_EQ(GenErrorPos, (TSourcePos{4, 2}));
  EXPECT_EQ(OutputStyle, 1);
  EXPECT_EQ(CurrentTree, Tree);
  EXPECT_EQ(CompiledWindow, nullptr);
  // Rule is a local, so the global must let go of it before the test returns.
  RuleList = nullptr;
  CurrentTree.reset();
  ClearGenError();
  OutputStyle = 0;
}

}  // namespace
