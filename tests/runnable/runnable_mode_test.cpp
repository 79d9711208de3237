// veldorc --runnable and the program it writes, as processes: the refusals and grammar
// errors of the mode (those of generation), and the program's own command line: its
// options, standard input, a file that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_files.h"
#include "tests/try/child_process.h"
#include "tests/try/pascal_harness.h"

namespace {

namespace fs = std::filesystem;

std::string LastLine(std::string T) {
  while (!T.empty() && T.back() == '\n') T.pop_back();
  return T.substr(T.rfind('\n') == std::string::npos ? 0 : T.rfind('\n') + 1);
}

class RunnableMode : public testing::Test {
protected:
  void SetUp() override {
    WriteFileText(Dir / "G.GRM", "';' = PointVirgule .\r\ns = { IDENT ';' } 'STOP' .\r\n");
  }
  TChildRun Veldorc(std::vector<std::string> Args) {
    Args.insert(Args.begin(), VELDOR_BINARY_DIR "/veldorc");
    return RunChild(Args, Dir.string(), 30000);
  }
  TempDir Temp{"veldorc-runnable"};
  const fs::path& Dir = Temp.Path();
};

// A grammar that does not generate fails as generation fails, with the same message, and
// leaves the same partial file.
TEST_F(RunnableMode, GrammarErrorsAreThoseOfGeneration) {
  const char* Grammars[] = {"s = t .\r\n", "s = 'A' | .\r\n", "s = [ 'A' } .\r\n",
                            "e = e '+' 'X' | 'X' .\r\n", "s = ';' .\r\n"};
  for (const char* Text : Grammars) {
    WriteFileText(Dir / "BAD.GRM", Text);
    const TChildRun Skeleton = Veldorc({"BAD.GRM"});
    const std::string SkeletonFile = FileText(Dir / "BAD.PAS");
    const TChildRun Runnable = Veldorc({"--runnable", "BAD.GRM"});
    EXPECT_EQ(Runnable.Status, Skeleton.Status) << Text;
    EXPECT_NE(Runnable.Status, 0) << Text;
    EXPECT_EQ(Runnable.Err, Skeleton.Err) << Text;
    EXPECT_EQ(FileText(Dir / "BAD.PAS"), SkeletonFile) << Text;
  }
}

TEST_F(RunnableMode, Refusals) {
  fs::create_directory(Dir / "G.TRY");  // classes that cannot be read
  struct TCase {
    std::vector<std::string> Args;
    const char* Last;
  } Cases[] = {
      {{"--runnable", "--unit", "G.GRM"}, "veldorc: --runnable writes a program, not a unit: leave out --unit"},
      {{"--runnable", "G.GRM"}, "veldorc: cannot read G.TRY: not a regular file"},
      {{"--runnable", "--check", "G.GRM"}, ""},
      {{"--runnable", "--try", "x", "G.GRM"}, ""},
  };
  for (const TCase& C : Cases) {
    const TChildRun R = Veldorc(C.Args);
    EXPECT_EQ(R.Status, 2) << C.Args[1];
    if (*C.Last != '\0') {
      EXPECT_EQ(LastLine(R.Err), C.Last) << C.Args[1];
    }
    EXPECT_FALSE(fs::exists(Dir / "G.PAS")) << C.Args[1];
  }
}

// The program's command line: -t and -s before the file, standard input without one or
// with "-", named <stdin> in its messages; a misuse and an unreadable file exit 2.
TEST_F(RunnableMode, TheProgramsCommandLine) {
  if (!HaveFreePascal()) GTEST_SKIP() << "fpc not found (Debian package fp-compiler)";
  ASSERT_EQ(Veldorc({"--runnable", "G.GRM"}).Status, 0);
  const TChildRun Fpc = RunChild({"fpc", "-Mtp", "G.PAS"}, Dir.string(), 60000);
  ASSERT_EQ(Fpc.Status, 0) << Fpc.Out;
  WriteFileText(Dir / "ok.txt", "a; b; stop");
  WriteFileText(Dir / "bad.txt", "a b");
  fs::create_directory(Dir / "dir");
  const std::string G = (Dir / "G").string();
  struct TCase {
    std::string Command;
    int Status;
    const char* Out;
    std::string Last;
  } Cases[] = {
      {G + " ok.txt", 0, "", ""},
      {G + " -t ok.txt", 0, "s\n  IDENT \"a\" 1:1\n  \";\" 1:2\n  IDENT \"b\" 1:4\n  \";\" 1:5\n  STOP \"stop\" 1:7\n", ""},
      {G + " -s bad.txt", 1, "1:1 SymbIDENT \"a\"\n1:3 SymbIDENT \"b\"\n\n",
       "bad.txt:1:3: error: found \"b\", expected \";\" (; attendu)"},
      {G + " < bad.txt", 1, "", "<stdin>:1:3: error: found \"b\", expected \";\" (; attendu)"},
      {G + " -t - < bad.txt", 1, "s\n  IDENT \"a\" 1:1\n", "<stdin>:1:3: error: found \"b\", expected \";\" (; attendu)"},
      {G + " -x ok.txt", 2, "", "usage: " + G + " [-t] [-s] [FILE]"},
      {G + " ok.txt -t", 2, "", "usage: " + G + " [-t] [-s] [FILE]"},
      {G + " missing.txt", 2, "", "cannot read missing.txt"},
      {G + " dir", 2, "", "cannot read dir"},
  };
  for (const TCase& C : Cases) {
    const TChildRun R = RunChild({"sh", "-c", C.Command}, Dir.string(), 30000);
    EXPECT_EQ(R.Status, C.Status) << C.Command;
    EXPECT_EQ(R.Out, C.Out) << C.Command;
    EXPECT_EQ(LastLine(R.Err), C.Last) << C.Command;
  }
  // Both outputs into one file: the tree so far, then the error, which the tree's last
  // buffer once wrote over.
  RunChild({"sh", "-c", G + " -t bad.txt > both.txt 2>&1"}, Dir.string(), 30000);
  EXPECT_EQ(FileText(Dir / "both.txt"),
            "s\n  IDENT \"a\" 1:1\nbad.txt:1:3: error: found \"b\", expected \";\" (; attendu)\n");
}

// A grammar named like one of the program's own identifiers: the heading, which Pascal
// would take for a duplicate, is a comment, and the program compiles and runs.
TEST_F(RunnableMode, AGrammarNamedLikeTheProgramsOwnIdentifiers) {
  if (!HaveFreePascal()) GTEST_SKIP() << "fpc not found (Debian package fp-compiler)";
  fs::copy_file(Dir / "G.GRM", Dir / "Texte.GRM");
  ASSERT_EQ(Veldorc({"--runnable", "Texte.GRM"}).Status, 0);
  EXPECT_TRUE(FileText(Dir / "Texte.PAS").starts_with("{Program Texte;"));
  const TChildRun Fpc = RunChild({"fpc", "-Mtp", "Texte.PAS"}, Dir.string(), 60000);
  ASSERT_EQ(Fpc.Status, 0) << Fpc.Out;
  WriteFileText(Dir / "ok.txt", "stop");
  EXPECT_EQ(RunChild({(Dir / "Texte").string(), "ok.txt"}, Dir.string(), 30000).Status, 0);
}

}  // namespace
