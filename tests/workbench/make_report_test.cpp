// Make's report from a compile record: messages in their files, the rule line under a
// message in the generated file, and the result line in each outcome.
#include "workbench/make_report.h"

#include <gtest/gtest.h>

#include "analysis/grammar_model.h"
#include "tests/support/expr_grammar.h"

namespace {

// The line number in Code of the first line that holds Text.
uint32_t LineWith(const std::string& Code, const std::string& Text) {
  const size_t At = Code.find(Text);
  EXPECT_NE(At, std::string::npos) << Text;
  // Counts the line ends before the match and adds 1, so a match on the first line gives 1.
  return static_cast<uint32_t>(std::count(Code.begin(), Code.begin() + static_cast<long>(At), '\n') + 1);
}

// Turns an entry into one line of text, such as "note a.pp:9:1 elsewhere", so that a whole report
// can be compared at once. Plain lines show the word plain in place of a severity.
std::string Shown(const TMessageEntry& Line) {
  const TSourcePos& W = Line.Diagnostic.Where;
  return (Line.Plain ? std::string("plain") : std::string(SeverityText(Line.Diagnostic.Severity))) +
         " " + Line.File + ":" + std::to_string(W.Line) + ":" + std::to_string(W.Col) + " " +
         Line.Diagnostic.Message;
}

class MakeReportTest : public ::testing::Test {
protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so no test works on a model that
    // was not built.
    ASSERT_TRUE(BuildModel("/g/EXPR.GRM", ExprGrammar, 1, true, Model));
    Run.PasPath = "/g/EXPR.PAS";
    Run.PasCode = Model.Code;
    Run.GrammarPath = "/g/EXPR.GRM";
    // Run only borrows the tree; Model owns it and has to outlive every use of Run.
    Run.Tree = Model.Tree.get();
  }
  TGrammarModel Model;
  TMakeRun Run;
};

TEST_F(MakeReportTest, MessagesInTheGeneratedFileNameTheirRule) {
  const uint32_t InTerm = LineWith(Model.Code, "Traiteexpr;");
  // This line belongs to no rule, so its message gets no rule line under it.
  const uint32_t InFrame = LineWith(Model.Code, "TypeSymbole : TSymbole");
  TCompileRecord Record;
  Record.Messages = {{"EXPR.PAS", InTerm, 7, "error", "Identifier not found \"Traiteexpr\""},
                     {"EXPR.PAS", InFrame, 5, "warning", "Variable read but nowhere assigned"},
                     {"/usr/lib/fpc/units/crt.pp", 9, 0, "note", "elsewhere"},
                     {"", 0, 0, "error", "fpc cannot be started"}};
  Record.Status = 1;
  const std::vector<TMessageEntry> Lines = MakeReport(Record, Run);
  std::vector<std::string> Texts;
  for (const TMessageEntry& L : Lines) Texts.push_back(Shown(L));
  ASSERT_EQ(Lines[0].Diagnostic.Details, (std::vector<std::string>{"line " + std::to_string(InTerm) + ": Traiteexpr;"}))
      << "the code line, as a detail";
  // Index 3 is the note on crt.pp, the third message: the rule line added under the first one
  // moves it down by one.
  EXPECT_TRUE(Lines[3].Diagnostic.Details.empty()) << "another file's lines are not at hand";
  // Four messages give six lines, with the rule line and the result added. The note's column 0 is
  // shown as 1, while the message without a file keeps 0:0. That message counts as an error too,
  // hence 2 errors.
  EXPECT_EQ(Texts, (std::vector<std::string>{
                       "error /g/EXPR.PAS:" + std::to_string(InTerm) + ":7 Identifier not found \"Traiteexpr\"",
                       "plain /g/EXPR.GRM:6:1   in the code of rule term, EXPR.GRM:6:1",
                       "warning /g/EXPR.PAS:" + std::to_string(InFrame) + ":5 Variable read but nowhere assigned",
                       "note /usr/lib/fpc/units/crt.pp:9:1 elsewhere",
                       "error :0:0 fpc cannot be started",
                       "plain /g/EXPR.PAS:0:0 EXPR.PAS not compiled: 2 errors"}));
}

// A message on the file's last line has that line as its detail and, in a program, the rule
// it belongs to; one past the end has neither, in either style.
TEST_F(MakeReportTest, TheLastLineOfTheFileIsInTheCode) {
  for (uint8_t Style : {uint8_t{0}, uint8_t{1}}) {
    ASSERT_TRUE(BuildModel("/g/EXPR.GRM", ExprGrammar, Style, true, Model));
    Run.PasCode = Model.Code;
    Run.Tree = Model.Tree.get();
    const uint32_t Last = static_cast<uint32_t>(std::count(Model.Code.begin(), Model.Code.end(), '\n'));
    const size_t LastStart = Model.Code.rfind('\n', Model.Code.size() - 2) + 1;
    std::string LastLine = Model.Code.substr(LastStart, Model.Code.size() - 2 - LastStart);
    LastLine.erase(0, LastLine.find_first_not_of(' '));
    TCompileRecord Record;
    Record.Messages = {{"EXPR.PAS", Last, 3, "error", "at the end"},
                       {"EXPR.PAS", Last + 1, 1, "error", "past the end"}};
    Record.Status = 1;
    const std::vector<TMessageEntry> Lines = MakeReport(Record, Run);
    ASSERT_GE(Lines.size(), 3u) << int{Style};
    EXPECT_EQ(Lines[0].Diagnostic.Details,
              (std::vector<std::string>{"line " + std::to_string(Last) + ": " + LastLine}))
        << int{Style};
    std::vector<std::string> Texts;
    for (const TMessageEntry& L : Lines) Texts.push_back(Shown(L));
    // A program ends in the first rule's body; a unit in its own initialisation.
    std::vector<std::string> Expected = {"error /g/EXPR.PAS:" + std::to_string(Last) + ":3 at the end",
                                         "error /g/EXPR.PAS:" + std::to_string(Last + 1) + ":1 past the end",
                                         "plain /g/EXPR.PAS:0:0 EXPR.PAS not compiled: 2 errors"};
    if (Style == 0) Expected.insert(Expected.begin() + 1, "plain /g/EXPR.GRM:5:1   in the code of rule expr, EXPR.GRM:5:1");
    EXPECT_EQ(Texts, Expected) << int{Style};
    EXPECT_TRUE(Lines[Style == 0 ? 2 : 1].Diagnostic.Details.empty()) << int{Style};
  }
}

TEST_F(MakeReportTest, TheResultLineSaysHowItEnded) {
  // With status 0 the result counts errors and warnings and names the written file if there is
  // one. With another status it counts the errors alone, and when there are no messages it gives
  // the status instead.
  struct Case {
    int Status;
    std::vector<const char*> Severities;
    const char* Written;
    bool ShortNames;
    const char* Result;
  } Cases[] = {
      {0, {"warning", "warning", "note"}, "EXPR", true, "EXPR.PAS compiled: EXPR written, 0 errors, 2 warnings"},
      {0, {}, "EXPR.ppu", true, "EXPR.PAS compiled: EXPR.ppu written, 0 errors, 0 warnings"},
      {0, {"warning"}, "", true, "EXPR.PAS compiled: 0 errors, 1 warning"},
      {1, {"error", "warning"}, "", true, "EXPR.PAS not compiled: 1 error"},
      {1, {"error", "error"}, "", false, "/g/EXPR.PAS not compiled: 2 errors"},
      {139, {}, "", true, "EXPR.PAS not compiled: the compiler stopped with status 139"},
  };
  for (const Case& C : Cases) {
    TCompileRecord Record;
    Record.Status = C.Status;
    // File and place are the same for every message, since only the severities matter to the
    // result.
    for (const char* Severity : C.Severities) Record.Messages.push_back({"EXPR.PAS", 1, 1, Severity, "m"});
    // Run is shared by all the cases, so both fields are set anew each time.
    Run.Written = C.Written;
    Run.ShortNames = C.ShortNames;
    EXPECT_EQ(MakeResultText(Record, Run), C.Result);
  }
}

}  // namespace
