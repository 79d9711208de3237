// NAME.TRY: its name beside the grammar, its text both ways, and loading and saving on
// disk, with the missing, garbled, unreadable and unwritable cases.
#include "analysis/try_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

#include "tests/support/test_files.h"

namespace {

namespace fs = std::filesystem;

// Covers the file that keeps a try's input and token classes: deriving its name from the
// grammar's, formatting and parsing its text, then loading and saving it on disk. Parsing never
// reports failure and falls back to plain input or skips lines, whereas the disk functions return
// false and put the reason in Problem.
TEST(TryFile, LiesBesideTheGrammar) {
  // The new extension follows the case of the old one, and is upper case where there was none.
  EXPECT_EQ(TryFileName("/work/CALC.GRM"), "/work/CALC.TRY");
  EXPECT_EQ(TryFileName("calc.grm"), "calc.try");
  EXPECT_EQ(TryFileName("DIR/CALC"), "DIR/CALC.TRY");
}

TEST(TryFile, ReadsBackWhatItWrites) {
  TTryFile File;
  File.Input = "x := 1;\r\n  y\r\n";
  File.Classes = {{"NAME", TTokenClass::Literal}, {"WORD", TTokenClass::Identifier}};
  const std::string Text = FormatTryFile(File);
  // The exact text is pinned, since a round trip alone would also pass if writer and reader
  // changed together.
  EXPECT_EQ(Text,
            "VELDOR TRY 1\r\nclass NAME literal\r\nclass WORD identifier\r\ninput\r\n"
            "x := 1;\r\n  y\r\n");
  const TTryFile Back = ParseTryFile(Text);
  EXPECT_EQ(Back.Input, File.Input);
  EXPECT_EQ(Back.Classes, File.Classes);
}

TEST(TryFile, ReadsWhatItDidNotWriteSafely) {
  struct TCase {
    const char* Text;
    const char* Input;
    // Only the number of classes kept: an unknown class word, a missing name or a missing class
    // drops the line, and the search for "input" goes on.
    size_t Classes;
  } Cases[] = {
      {"", "", 0},
      {"x := 1\n", "x := 1\r\n", 0},                           // no header: all input
      {"VELDOR TRY 9\ninput\nx", "VELDOR TRY 9\r\ninput\r\nx", 0},
      {"VELDOR TRY 1\n", "", 0},                               // cut short
      {"VELDOR TRY 1\nclass A number\n", "", 1},
      {"VELDOR TRY 1\nclass A color\nclass\nclass B\nweird\ninput\nq\n", "q\r\n", 0},
      {"VELDOR TRY 1\r\ninput\r\ninput\r\n", "input\r\n", 0},  // the input may say anything
      {"VELDOR TRY 1\ninput", "", 0},
  };
  for (const TCase& Case : Cases) {
    const TTryFile File = ParseTryFile(Case.Text);
    EXPECT_EQ(File.Input, Case.Input) << Case.Text;
    EXPECT_EQ(File.Classes.size(), Case.Classes) << Case.Text;
  }
}

TEST(TryFileOnDisk, LoadsSavesAndRefuses) {
  TempDir Temp("tryfile");
  const fs::path& Dir = Temp.Path();
  const std::string Path = (Dir / "G.TRY").string();
  TTryFile File;
  std::string Problem;
  EXPECT_TRUE(LoadTryFile(Path, File, Problem));  // missing: nothing to load
  EXPECT_TRUE(File.Input.empty());

  File.Input = "BEGIN END\r\n";
  File.Classes["BEGIN"] = TTokenClass::Literal;
  ASSERT_TRUE(SaveTryFile(Path, File, Problem)) << Problem;
  // A finished save leaves no temporary file beside the target.
  EXPECT_FALSE(fs::exists(Path + ".tmp"));
  TTryFile Loaded;
  ASSERT_TRUE(LoadTryFile(Path, Loaded, Problem)) << Problem;
  EXPECT_EQ(Loaded.Input, File.Input);
  EXPECT_EQ(Loaded.Classes, File.Classes);

  fs::create_directory(Dir / "D.TRY");
  EXPECT_FALSE(LoadTryFile((Dir / "D.TRY").string(), Loaded, Problem));
  EXPECT_EQ(Problem, "cannot read " + (Dir / "D.TRY").string() + ": not a regular file");
  // Opening a FIFO to read normally blocks until a writer comes, and none does here, so a loader
  // that simply opened it would hang the test.
  ASSERT_EQ(mkfifo((Dir / "F.TRY").c_str(), 0600), 0);
  EXPECT_FALSE(LoadTryFile((Dir / "F.TRY").string(), Loaded, Problem));  // not waited on

  // Root passes over permission bits, so the refusal could not be provoked.
  if (geteuid() != 0) {
    // Takes write permission from the directory only, not from G.TRY: the save fails because it
    // needs to create an entry there.
    fs::permissions(Dir, fs::perms::owner_read | fs::perms::owner_exec);
    File.Input = "changed";
    EXPECT_FALSE(SaveTryFile(Path, File, Problem));
    EXPECT_EQ(Problem, "cannot write " + Path + ": Permission denied");
    // The earlier save must survive the failed one whole.
    EXPECT_EQ(FileText(Path), "VELDOR TRY 1\r\nclass BEGIN literal\r\ninput\r\nBEGIN END\r\n");
  }
}

// With standard input closed, opening NAME.TRY gives descriptor 0: a file like any other.
TEST(TryFileOnDisk, LoadsWhenStandardInputIsClosed) {
  TempDir Temp("tryfile");
  const std::string Path = (Temp.Path() / "G.TRY").string();
  TTryFile File;
  File.Input = "BEGIN END\r\n";
  std::string Problem;
  ASSERT_TRUE(SaveTryFile(Path, File, Problem)) << Problem;
  const int Saved = dup(STDIN_FILENO);
  ASSERT_GE(Saved, 0);
  close(STDIN_FILENO);
  TTryFile Loaded;
  const bool Loads = LoadTryFile(Path, Loaded, Problem);
  dup2(Saved, STDIN_FILENO);
  close(Saved);
  EXPECT_TRUE(Loads) << Problem;
  EXPECT_EQ(Loaded.Input, File.Input);
}

// NAME.TRY that is the grammar under another name (a hard or symbolic link) is never written;
// a link planted at the old fixed temporary name is neither followed nor removed.
TEST(TryFileOnDisk, NeverWritesTheGrammarOrThroughAPlantedLink) {
  TempDir Temp("tryfile");
  const fs::path& Dir = Temp.Path();
  const std::string Grammar = (Dir / "G.GRM").string();
  WriteFileText(Grammar, "s = 'A' .\r\n");
  fs::create_hard_link(Grammar, Dir / "G.TRY");
  fs::create_symlink("G.GRM", Dir / "S.TRY");
  TTryFile File;
  File.Input = "A";
  std::string Problem;
  for (const char* Name : {"G.TRY", "S.TRY"}) {
    const std::string Path = (Dir / Name).string();
    EXPECT_FALSE(SaveTryFile(Path, File, Problem, Grammar)) << Name;
    EXPECT_EQ(Problem, "cannot write " + Path + ": it is the grammar file");
  }
  EXPECT_EQ(FileText(Grammar), "s = 'A' .\r\n");
  WriteFileText(Dir / "OTHER.GRM", "other");
  fs::create_symlink("OTHER.GRM", Dir / "T.TRY.tmp");
  ASSERT_TRUE(SaveTryFile((Dir / "T.TRY").string(), File, Problem, Grammar)) << Problem;
  EXPECT_EQ(FileText(Dir / "OTHER.GRM"), "other");
  EXPECT_TRUE(fs::is_symlink(Dir / "T.TRY.tmp"));
  EXPECT_TRUE(FileText(Dir / "T.TRY").ends_with("input\r\nA"));
}

}  // namespace
