// veldorc --check as a process: what it prints, its exit status for each outcome, and
// that it writes no file.
#include <string>
#include <vector>

#include "analysis/diagnostic.h"
#include "analysis/grammar_checks.h"
#include "tests/analysis/veldorc_process.h"

namespace {

class CheckMode : public TVeldorcProcess {};

struct TStatusCase {
  const char* Text;                    // the grammar, LF line ends as a file holds them
  std::vector<std::string> Options;
  int Status;
};

TEST_F(CheckMode, ExitsByTheWorstFindingAndWritesNothing) {
  const TStatusCase Cases[] = {
      {"s = 'A' t .\nt = 'B' .\n", {}, 0},                       // nothing to say
      {"s = 'A' t .\nt = 'B' .\n", {"--werror"}, 0},
      {"s = 'A' t .\nt = [ 'B' ] .\n", {}, 0},                    // a note only
      {"s = 'A' t .\nt = [ 'B' ] .\n", {"--werror"}, 0},
      {"s = 'A' | 'A' 'B' .\n", {}, 0},                         // a warning
      {"s = 'A' | 'A' 'B' .\n", {"--werror"}, 1},
      {"s = 'A' | 'A' 'B' .\n", {"--unit", "--werror"}, 1},
      {"s = 'A' t .\n", {}, 1},                                 // an error
      {"s = 'A' ) .\n", {"--unit"}, 1},
      {"", {}, 1},                                              // no rule at all
      {"", {"--unit"}, 1},
  };
  for (const TStatusCase& Case : Cases) {
    Write("G.GRM", Case.Text);
    std::vector<std::string> Args{"--check"};
    Args.insert(Args.end(), Case.Options.begin(), Case.Options.end());
    Args.push_back("G.GRM");
    const TRun R = Run(Args);
    EXPECT_EQ(R.Status, Case.Status) << Case.Text << R.Err;
    EXPECT_EQ(R.Out, "") << Case.Text;
    EXPECT_EQ(Files(), std::vector<std::string>{"G.GRM"}) << Case.Text;
  }
}

TEST_F(CheckMode, PrintsEachFindingWithItsPlaceAndDetails) {
  Write("T.GRM", "s = 'A' | 'A' t .\nt = 'B' .\nu = 'C' .\n");
  const TRun R = Run({"--check", "T.GRM"});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Err,
            "T.GRM:1:5: note: alternative 1 of rule `s` begins with A too; alternative 2 is at 1:11\n"
            "T.GRM:1:11: warning: alternatives 1 and 2 of rule `s` can both begin with A (LL(1) conflict)\n"
            "  alternative 1 is at 1:5, alternative 2 here\n"
            "  the parser meets the choice at the start of the input, seeing A\n"
            "  on A the generated parser takes alternative 1, so the sentence A B (by "
            "alternative 2) is rejected\n"
            "  factor the common beginning out: x = A B | A C . becomes x = A y . with y = B | C .\n"
            "T.GRM:3:1: warning: rule `u` is never reached from the first rule `s`; no procedure "
            "is written for it\n"
            "  call it from a rule that is reached, or delete it\n");
}

// Findings that fill several of the blocks veldorc writes at once: every one comes out,
// whole and in order, as FormatDiagnostic gives the findings of the check.
TEST_F(CheckMode, PrintsEveryFindingPastItsWriteBlocks) {
  std::string Text = "s = 'A' .\r\n";
  for (int I = 0; I < 1500; ++I) {
    std::string Name = "u";
    for (int N = I; N > 0; N /= 26) Name += static_cast<char>('a' + N % 26);
    Text += Name + " = 'C' .\r\n";
  }
  Write("T.GRM", Text);
  const TRun R = Run({"--check", "T.GRM"});
  TGrammarModel Model;
  std::vector<TDiagnostic> Findings;
  ASSERT_TRUE(BuildModel("T.GRM", Text, 0, false, Model));
  ASSERT_TRUE(CheckGrammar(Model, Findings));
  std::string Expected;
  for (const TDiagnostic& D : Findings) Expected += FormatDiagnostic("T.GRM", D);
  EXPECT_GT(Expected.size(), 2u * 64 * 1024);
  EXPECT_EQ(R.Status, 0);
  EXPECT_TRUE(R.Err == Expected) << R.Err.size() << " bytes printed, " << Expected.size()
                                 << " expected";
}

TEST_F(CheckMode, RefusesWhatGenerationRefuses) {
  Write("NOTES.TXT", "s = 'A' .\n");
  const TRun Name = Run({"--check", "NOTES.TXT"});
  EXPECT_EQ(Name.Status, 2);
  EXPECT_EQ(Name.Err, "NOTES.TXT: error: Cannot perform Generation. .GRM file required\n");
  const TRun Missing = Run({"--check", "NONE.GRM"});
  EXPECT_EQ(Missing.Status, 2);
  EXPECT_EQ(Missing.Err, "NONE.GRM: error: cannot read: No such file or directory\n");
  Write("BIG.GRM", std::string(70000, ' '));
  EXPECT_EQ(Run({"--check", "BIG.GRM"}).Status, 2);
  EXPECT_EQ(Run({"--werror", "BIG.GRM"}).Status, 2);   // --werror belongs to --check
  EXPECT_EQ(Run({"--check"}).Status, 2);
}

// A line feed in the file's name would break the one line that tools read: each place
// shows it as ^J, in the findings, the generation's error and the exit-2 messages.
TEST_F(CheckMode, ALineFeedInTheNameStaysOnItsLine) {
  Write("A\nB.GRM", "s = t .\n");
  const TRun Check = Run({"--check", "A\nB.GRM"});
  EXPECT_EQ(Check.Status, 1);
  EXPECT_NE(Check.Err.find("\nA^JB.GRM:1:5: error: rule `t` is used but never defined\n"),
            std::string::npos)
      << Check.Err;
  for (size_t Line = 0; Line < Check.Err.size(); Line = Check.Err.find('\n', Line) + 1) {
    EXPECT_TRUE(Check.Err.compare(Line, 9, "A^JB.GRM:") == 0 || Check.Err.compare(Line, 2, "  ") == 0)
        << "a line broken by the name:\n" << Check.Err;
  }
  const TRun Generate = Run({"A\nB.GRM"});
  EXPECT_EQ(Generate.Status, 1);
  EXPECT_EQ(Generate.Err, "A^JB.GRM:1:5: SubRule t not found\n");
  Write("BIG\n.GRM", std::string(70000, ' '));
  const TRun Big = Run({"--check", "BIG\n.GRM"});
  EXPECT_EQ(Big.Status, 2);
  EXPECT_EQ(Big.Err, "BIG^J.GRM: error: file too large (more than 65,520 bytes with CR LF line ends)\n");
  const TRun Refused = Run({"--check", "C\n.TXT"});
  EXPECT_EQ(Refused.Err, "C^J.TXT: error: Cannot perform Generation. .GRM file required\n");
}

}  // namespace
