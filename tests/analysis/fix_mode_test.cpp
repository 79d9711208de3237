// veldorc --fix as a process: the diff it prints is what patch -p0 applies, --write
// rewrites the file and keeps the old text as NAME.BAK, and each outcome has its status.
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "tests/analysis/veldorc_process.h"

namespace {

class FixMode : public TVeldorcProcess {};

const char* const Expressions =
    "@ expressions @\n'+' = Plus .\n'*' = Times .\n'(' = LParen .\n')' = RParen .\n"
    "expr = expr '+' term | term .\nterm = term '*' factor | factor .\n"
    "factor = Number | '(' expr ')' .\n";

TEST_F(FixMode, ExitsByWhetherAFixWasMade) {
  struct TCase {
    const char* Name;
    const char* Text;
    std::vector<std::string> Options;
    int Status;
  } Cases[] = {
      {"G.GRM", "s = s A | B .\n", {"--fix"}, 0},
      {"G.GRM", "s = s A | B .\n", {"--fix", "1:5"}, 0},
      {"G.GRM", "s = s A | B .\n", {"--fix", "1:1"}, 1},        // no finding there
      {"G.GRM", "s = A t .\nt = B .\n", {"--fix", "--all"}, 1},  // nothing to fix
      {"G.GRM", "s = a .\na = [ X ] a Y | Z .\n", {"--fix"}, 1},          // refused
      {"G.TXT", "s = s A | B .\n", {"--fix"}, 2},                // not a grammar's name
      {"G.GRM", "s = s A | B .\n", {"--fix", "--all", "1:5"}, 2},
      {"G.GRM", "s = s A | B .\n", {"--write"}, 2},              // --write without --fix
      {"G.GRM", "s = s A | B .\n", {"--fix", "--check"}, 2},
  };
  for (const auto& Case : Cases) {
    fs::remove_all(Dir);
    fs::create_directory(Dir);
    Write(Case.Name, Case.Text);
    std::vector<std::string> Args = Case.Options;
    Args.push_back(Case.Name);
    const TRun R = Run(Args);
    EXPECT_EQ(R.Status, Case.Status) << Case.Text << R.Err;
    EXPECT_EQ(ReadBytes(Dir / Case.Name), Case.Text) << "a fix without --write changes no file";
    EXPECT_EQ(Files(), std::vector<std::string>{Case.Name}) << Case.Text;
  }
  const TRun Missing = Run({"--fix", "NONE.GRM"});
  EXPECT_EQ(Missing.Status, 2);
  EXPECT_NE(Missing.Err.find("NONE.GRM: error: cannot read"), std::string::npos) << Missing.Err;
  Write("R.GRM", "s = a .\na = [ X ] a Y | Z .\n");
  const TRun Refused = Run({"--fix", "R.GRM"});
  EXPECT_NE(Refused.Err.find("R.GRM:2:11: note: no fix: the cycle passes a part that can match nothing"),
            std::string::npos) << Refused.Err;
}

// The learner's grammar: --all gives a diff that patch applies, and the patched grammar
// checks clean; its lines keep their LF ends.
TEST_F(FixMode, TheDiffOfAllFixesAppliesWithPatchAndChecksClean) {
  Write("EXPR.GRM", Expressions);
  const TRun R = Run({"--fix", "--all", "EXPR.GRM"});
  ASSERT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(R.Out.find('\r'), std::string::npos);
  EXPECT_EQ(R.Out.substr(0, 26), "--- EXPR.GRM\n+++ EXPR.GRM\n");
  for (const char* Made : {"EXPR.GRM:6:8: fix: remove the left recursion of `expr`",
                           "EXPR.GRM:7:8: fix: remove the left recursion of `term`"}) {
    EXPECT_NE(R.Err.find(Made), std::string::npos) << R.Err;
  }
  std::ofstream(Dir / "fix.diff", std::ios::binary) << R.Out;
  const std::string Patch = "cd " + Dir.string() + " && patch -s -p0 < fix.diff";
  ASSERT_EQ(std::system(Patch.c_str()), 0);
  const std::string Fixed = ReadBytes(Dir / "EXPR.GRM");
  EXPECT_NE(Fixed.find("expr = term { '+' term } .\nterm = factor { '*' factor } .\n"), std::string::npos) << Fixed;
  EXPECT_EQ(Fixed.substr(0, 16), "@ expressions @\n");
  const TRun Check = Run({"--check", "--werror", "EXPR.GRM"});
  EXPECT_EQ(Check.Status, 0) << Check.Err;
  EXPECT_EQ(Check.Err, "");
}

TEST_F(FixMode, APlaceChoosesTheFindingAndWriteKeepsTheOldTextAsBak) {
  const std::string Text = "s = t | s A .\r\nt = t B | C .\r\n";
  Write("G.GRM", Text);
  const TRun R = Run({"--fix", "2:5", "--write", "G.GRM"});
  ASSERT_EQ(R.Status, 0) << R.Err;
  EXPECT_EQ(R.Out, "");
  EXPECT_EQ(ReadBytes(Dir / "G.GRM"), "s = t | s A .\r\nt = C { B } .\r\n");
  EXPECT_EQ(ReadBytes(Dir / "G.BAK"), Text);
  EXPECT_EQ(Files(), (std::vector<std::string>{"G.BAK", "G.GRM"}));
}

// --write through a link: the file the link names gets the text and NAME.BAK beside it, and
// stderr names that NAME.BAK. NAME.BAK a directory: nothing is written, and the refusal names
// NAME.BAK, not the grammar.
TEST_F(FixMode, WriteNamesTheBackupItMadeOrCouldNotMake) {
  const std::string Text = "s = s A | B .\n";
  fs::create_directory(Dir / "real");
  Write("real/G.GRM", Text);
  fs::create_symlink("real/G.GRM", Dir / "G.GRM");
  const TRun Linked = Run({"--fix", "--write", "G.GRM"});
  ASSERT_EQ(Linked.Status, 0) << Linked.Err;
  EXPECT_NE(Linked.Err.find("wrote G.GRM; the previous text is real/G.BAK\n"), std::string::npos) << Linked.Err;
  EXPECT_EQ(ReadBytes(Dir / "real/G.BAK"), Text);
  EXPECT_TRUE(fs::is_symlink(Dir / "G.GRM"));

  Write("H.GRM", Text);
  fs::create_directory(Dir / "H.BAK");
  const TRun Refused = Run({"--fix", "--write", "H.GRM"});
  EXPECT_EQ(Refused.Status, 2);
  EXPECT_NE(Refused.Err.find("veldorc: cannot write H.BAK: Is a directory"), std::string::npos) << Refused.Err;
  EXPECT_EQ(ReadBytes(Dir / "H.GRM"), Text);
}

}  // namespace
