// The Try window's Program page: the compiled program's verdict set beside the try run's,
// and the run itself with the window's input on the program's standard input.
#include "inspectors/try_program.h"

#include <gtest/gtest.h>

namespace {

TTryReport ErrorReport() {
  TTryReport R;
  R.Verdict = TTryVerdict::InputError;
  R.ErrorInput = {1, 3};
  R.Detail = "found \"b\", expected \";\" (; attendu)";
  return R;
}

TTryReport AcceptedReport() {
  TTryReport R;
  R.Verdict = TTryVerdict::Accepted;
  return R;
}

TProgramRun Ran(int Status, std::string Err = "", bool Exited = true) {
  TProgramRun Run;
  Run.Started = true;
  Run.Exited = Exited;
  Run.Status = Exited ? Status : -1;
  Run.Err = std::move(Err);
  Run.Out = "s\n  IDENT \"a\" 1:1\n";
  return Run;
}

TEST(TryProgram, SaysSameOrWhereTheyDiffer) {
  const std::string Line = "<stdin>:1:3: error: found \"b\", expected \";\" (; attendu)";
  struct TCase {
    TTryReport Report;
    TProgramRun Run;
    std::string First;                 // the page's first line after "P -s -t: "
  } Cases[] = {
      {AcceptedReport(), Ran(0), "exit 0; same: both accept the input"},
      {AcceptedReport(), Ran(1, Line + "\n"), "exit 1; differs: Try input accepts, the program does not"},
      {ErrorReport(), Ran(1, "note\n" + Line + "\n"), "exit 1; same: both stop at the same error"},
      {ErrorReport(), Ran(1, "<stdin>:1:1: error: x\n"), "exit 1; differs: Try input says " + Line},
      {ErrorReport(), Ran(0), "exit 0; differs: the program accepts, Try input does not"},
      {ErrorReport(), Ran(2, "usage\n"), "exit 2; differs: the program exits 2, not 1"},
      {ErrorReport(), Ran(0, "", false), "killed; differs: the program did not end by itself"},
      {TTryReport{}, Ran(1, Line), "exit 1; Try input has no verdict on this input to compare"},
  };
  for (const TCase& C : Cases) {
    const std::vector<TTryLine> Lines = ProgramLines("P", C.Run, C.Report);
    ASSERT_FALSE(Lines.empty());
    EXPECT_EQ(Lines[0].Text, std::string("P -s -t: ") + C.First);
    // then the error line, when there is one, and the output line by line
    const size_t ErrorLines = C.Run.Err.empty() ? 0 : 1;
    ASSERT_EQ(Lines.size(), 1 + ErrorLines + 2) << C.First;
    EXPECT_EQ(Lines.back().Text, "  IDENT \"a\" 1:1");
  }
  EXPECT_EQ(ProgramLines("", TProgramRun{}, ErrorReport())[0].Text,
            "No compiled program: Generate runnable (Shift+F9), then Make.");
  EXPECT_EQ(ProgramLines("P", TProgramRun{}, ErrorReport())[0].Text, "P could not be started.");
}

// The input reaches the program's standard input as it stands, CR LF and all; a program that
// cannot be run is said to be so.
TEST(TryProgram, RunsTheProgramOnTheInput) {
  const TProgramRun Cat = RunProgram("/bin/cat", "a b\r\nc", 10000);
  EXPECT_TRUE(Cat.Started);
  EXPECT_TRUE(Cat.Exited);
  EXPECT_EQ(Cat.Status, 0);
  EXPECT_EQ(Cat.Out, "a b^M\nc");   // cat -t shows the CR
  EXPECT_FALSE(RunProgram("/nonexistent/program", "x", 10000).Started);
}

}  // namespace
