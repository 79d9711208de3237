// veldorc end to end: exit codes, messages with line and column, and the files left
// behind after each kind of ending, from the built program in a scratch directory.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <fcntl.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

#include "tests/grammar/file_bytes.h"

namespace {

namespace fs = std::filesystem;

struct TResult {
  int Status = -1;
  std::string Out;
  std::string Err;
  std::string LastErrLine() const {
    std::string Text = Err;
    if (!Text.empty() && Text.back() == '\n') Text.pop_back();
    return Text.substr(Text.rfind('\n') + 1);
  }
};

const std::string Exemple =
    "';' = PointVirgule .\r\nphrase = 'LIRE' nom ';' .\r\nnom = 'A' | 'B' .\r\n";

class Veldorc : public ::testing::Test {
protected:
  void SetUp() override {
    char Template[] = "/tmp/veldorc-e2e-XXXXXX";
    ASSERT_NE(mkdtemp(Template), nullptr);
    Dir = Template;
    fs::create_directory(Dir / "out");
    fs::create_directory(Dir / "src");
  }
  void TearDown() override { fs::remove_all(Dir); }

  void Write(const fs::path& Path, const std::string& Text) {
    std::ofstream(Path, std::ios::binary) << Text;
  }

  // Runs veldorc with Args in Dir/out; stdout and stderr are kept in files there, or go to
  // StdoutPath and StderrPath when set ("|" for a pipe no one reads). A run that hangs is
  // ended by SIGALRM after 10 s.
  TResult Run(const std::vector<std::string>& Args) {
    const fs::path OutFile = StdoutPath.empty() ? Dir / "stdout.txt" : fs::path(StdoutPath);
    const fs::path ErrFile = StderrPath.empty() ? Dir / "stderr.txt" : fs::path(StderrPath);
    const pid_t Child = fork();
    if (Child == 0) {
      const int Out = OpenOutput(OutFile);
      const int Err = OpenOutput(ErrFile);
      if (Out < 0 || Err < 0 || dup2(Out, 1) < 0 || dup2(Err, 2) < 0 ||
          chdir((Dir / "out").c_str()) != 0)
        _exit(127);
      const int In = StdinPath.empty() ? -1 : open(StdinPath.c_str(), O_RDONLY);
      if (!StdinPath.empty() && (In < 0 || dup2(In, 0) < 0)) _exit(127);
      const rlimit Limit{FileSizeLimit, FileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &Limit) != 0) _exit(127);
      const rlimit Memory{MemoryLimit, MemoryLimit};
      if (setrlimit(RLIMIT_AS, &Memory) != 0) _exit(127);
      alarm(10);
      std::vector<char*> Argv;
      static std::string Program = VELDOR_BINARY_DIR "/veldorc";
      Argv.push_back(Program.data());
      std::vector<std::string> Copies = Args;
      for (std::string& Arg : Copies) Argv.push_back(Arg.data());
      Argv.push_back(nullptr);
      execv(Program.c_str(), Argv.data());
      _exit(127);
    }
    TResult Result;
    int Status = 0;
    waitpid(Child, &Status, 0);
    Result.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
    if (StdoutPath.empty()) Result.Out = ReadBytes(OutFile);
    if (StderrPath.empty()) Result.Err = ReadBytes(ErrFile);
    return Result;
  }

  // The file at Path for writing, or for "|" the writing end of a pipe whose reader is gone.
  static int OpenOutput(const fs::path& Path) {
    if (Path != "|") return open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    int Ends[2];
    if (pipe(Ends) != 0) return -1;
    close(Ends[0]);
    return Ends[1];
  }

  // Generates CRLF.GRM from Exemple and NAME.GRM from Text: NAME.PAS must be CRLF.PAS
  // but for the program's name.
  void ExpectReadAsCrLf(const std::string& Name, const std::string& Text) {
    Write(Dir / "src/CRLF.GRM", Exemple);
    Write(Dir / ("src/" + Name + ".GRM"), Text);
    ASSERT_EQ(Run({"../src/CRLF.GRM"}).Status, 0);
    ASSERT_EQ(Run({"../src/" + Name + ".GRM"}).Status, 0);
    std::string Output = ReadBytes(Dir / ("out/" + Name + ".PAS"));
    Output.replace(Output.find(Name + ";"), Name.size() + 1, "CRLF;");
    EXPECT_EQ(Output, ReadBytes(Dir / "out/CRLF.PAS"));
  }

  // The names in Path, sorted: what a run left behind.
  static std::vector<std::string> Files(const fs::path& Path) {
    std::vector<std::string> Names;
    for (const auto& Entry : fs::directory_iterator(Path)) Names.push_back(Entry.path().filename());
    std::sort(Names.begin(), Names.end());
    return Names;
  }

  fs::path Dir;
  rlim_t FileSizeLimit = RLIM_INFINITY;   // of the files veldorc writes
  rlim_t MemoryLimit = RLIM_INFINITY;     // of its address space
  std::string StdoutPath;                 // where its stdout goes, when not to a file of Dir
  std::string StderrPath;                 // where its stderr goes, likewise
  std::string StdinPath;                  // the file on its stdin; empty: the test's own
};

TEST_F(Veldorc, GeneratesIntoTheCurrentDirectoryQuietly) {
  Write(Dir / "src/EXEMPLE.GRM", Exemple);
  const TResult R = Run({(Dir / "src/EXEMPLE.GRM").string()});
  EXPECT_EQ(R.Status, 0);
  EXPECT_EQ(R.Out + R.Err, "");
  const std::string Output = ReadBytes(Dir / "out/EXEMPLE.PAS");
  EXPECT_TRUE(Output.starts_with("Program EXEMPLE;\r\ntype TString80"));
  EXPECT_FALSE(fs::exists(Dir / "src/EXEMPLE.PAS"));
  EXPECT_EQ(Run({"--unit", (Dir / "src/EXEMPLE.GRM").string()}).Status, 0);
  EXPECT_TRUE(ReadBytes(Dir / "out/EXEMPLE.PAS").starts_with("Unit EXEMPLE;\r\n\r\nInterface\r\n"));
}

TEST_F(Veldorc, LineFeedsAreReadAsCrLf) {
  std::string LfOnly = Exemple;
  for (size_t At; (At = LfOnly.find("\r\n")) != std::string::npos;) LfOnly.erase(At, 1);
  ExpectReadAsCrLf("LF", LfOnly);
}

TEST_F(Veldorc, MixedLineEndsAreReadAsCrLf) {
  std::string Mixed = "\n" + Exemple;  // a lone LF first, then every other CR LF made one
  bool Drop = false;
  for (size_t At = Mixed.find("\r\n"); At != std::string::npos; At = Mixed.find("\r\n", At + 1)) {
    if ((Drop = !Drop)) Mixed.erase(At, 1);
  }
  ExpectReadAsCrLf("MIX", Mixed);
}

TEST_F(Veldorc, NamesAndTheirExtensions) {
  Write(Dir / "src/calc.grm", Exemple);
  Write(Dir / "src/a.b.GRM", Exemple);
  Write(Dir / "src/NOTES.TXT", Exemple);
  EXPECT_EQ(Run({"../src/calc.grm"}).Status, 0);
  EXPECT_TRUE(fs::exists(Dir / "out/calc.PAS"));
  EXPECT_EQ(Run({"../src/a.b.GRM"}).Status, 0);
  EXPECT_TRUE(ReadBytes(Dir / "out/a.b.PAS").starts_with("Program a.b;\r\n"));
  const TResult R = Run({"../src/NOTES.TXT"});
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.Err, "../src/NOTES.TXT: error: Cannot perform Generation. .GRM file required\n");
  EXPECT_FALSE(fs::exists(Dir / "out/NOTES.PAS"));
  // The name is refused before the file is read: a missing one gets the same answer.
  const TResult Missing = Run({"../src/MISSING.TXT"});
  EXPECT_EQ(Missing.Status, 2);
  EXPECT_EQ(Missing.Err, "../src/MISSING.TXT: error: Cannot perform Generation. .GRM file required\n");
}

TEST_F(Veldorc, TreeErrorSaysWhereAndLeavesTheOutputAlone) {
  Write(Dir / "src/BAD.GRM", "s = X .\r\nt = [ Y ] ] .\r\n");
  Write(Dir / "out/BAD.PAS", "earlier");
  const TResult R = Run({"../src/BAD.GRM"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.LastErrLine(), "../src/BAD.GRM:2:11: ] expected");
  EXPECT_EQ(ReadBytes(Dir / "out/BAD.PAS"), "earlier");
  Write(Dir / "src/LFBAD.GRM", "s = X .\nt = Y )\n");
  const TResult L = Run({"../src/LFBAD.GRM"});
  EXPECT_EQ(L.LastErrLine(), "../src/LFBAD.GRM:2:7: >)< is not a metasymbol");
  EXPECT_FALSE(fs::exists(Dir / "out/LFBAD.PAS"));
  Write(Dir / "src/OPEN.GRM", "s = X .\r\nt = [ Y");
  EXPECT_EQ(Run({"../src/OPEN.GRM"}).LastErrLine(), "../src/OPEN.GRM:2:8: Unexpected end of text");
  // Columns as the editor shows them: each tab goes on to the next multiple of 8.
  Write(Dir / "src/TABS.GRM", "s =\tX .\n\tt =\tY ; .\n");
  EXPECT_EQ(Run({"../src/TABS.GRM"}).LastErrLine(), "../src/TABS.GRM:2:19: >;< is not a metasymbol");
}

// No byte of the grammar reaches stderr raw: a NUL or an Esc in a message is shown as ^@ or
// ^[, in each mode that reports the grammar's error.
TEST_F(Veldorc, ControlBytesOfTheGrammarAreShownInMessages) {
  Write(Dir / "src/NUL.GRM", std::string("s = 'A' \0 .\r\n", 13));
  Write(Dir / "src/ESC.GRM", "s = 'A' \x1B[31m .\r\n");
  Write(Dir / "in.txt", "A");
  for (const std::vector<std::string>& Mode :
       {std::vector<std::string>{}, {"--diagrams", "page.html"}, {"--try", "../in.txt"}}) {
    for (const auto& [Name, Shown] : {std::pair{"NUL", "^@"}, std::pair{"ESC", "^["}}) {
      std::vector<std::string> Args = Mode;
      Args.push_back("../src/" + std::string(Name) + ".GRM");
      const TResult R = Run(Args);
      EXPECT_EQ(R.Status, 1) << Name;
      EXPECT_EQ(R.Err, "../src/" + std::string(Name) + ".GRM:1:9: >" + Shown + "< is not a metasymbol\n")
          << Name << " " << (Mode.empty() ? "generation" : Mode[0]);
    }
  }
}

TEST_F(Veldorc, WriteErrorSaysWhereAndLeavesAPartlyWrittenFile) {
  Write(Dir / "src/PART.GRM", "s = 'A' a | b .\r\na = c .\r\nb = 'B' .\r\n");
  const TResult R = Run({"../src/PART.GRM"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_TRUE(std::regex_match(R.LastErrLine(), std::regex(R"(\.\./src/PART\.GRM:2:5: SubRule c not found)")))
      << R.LastErrLine();
  const std::string Output = ReadBytes(Dir / "out/PART.PAS");
  EXPECT_TRUE(Output.starts_with("Program PART;\r\n"));
  EXPECT_NE(Output.find("procedure Traiteb;\r\n"), std::string::npos);
}

// Stray closers of options written again and again reach the output's bound: the file
// keeps what was written up to it, ending at a line's end, and the message names the
// place of the symbol being written then.
TEST_F(Veldorc, AnOutputPastItsBoundStopsThereAndSaysWhere) {
  std::string Grammar = "s =";
  for (int I = 0; I < 40; ++I) Grammar += " [ 'A' }";
  Write(Dir / "src/BIG.GRM", Grammar + " .\r\n");
  const TResult R = Run({"--unit", "../src/BIG.GRM"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_EQ(R.LastErrLine(), "../src/BIG.GRM:1:319: Generated code too large");
  const std::string Output = ReadBytes(Dir / "out/BIG.PAS");
  EXPECT_TRUE(Output.starts_with("Unit BIG;\r\n"));
  EXPECT_GT(Output.size(), std::size_t{16} << 20);
  EXPECT_LT(Output.size(), (std::size_t{16} << 20) + 4096);
  EXPECT_TRUE(Output.ends_with("\r\n"));
  EXPECT_EQ(Output.find("Begin\r\nEnd."), std::string::npos);  // no unit footer
}

TEST_F(Veldorc, FileTroubleExitsWithTwoNamingTheFile) {
  fs::create_directory(Dir / "src/DIR.GRM");
  Write(Dir / "src/BIG.GRM", std::string(65521, ' '));
  Write(Dir / "src/GROWS.GRM", std::string(40000, '\n'));    // 80,000 bytes as CR LF
  Write(Dir / "src/FULL.GRM", "s = X ." + std::string(65513, ' '));
  Write(Dir / "src/BUSY.GRM", Exemple);
  fs::create_directory(Dir / "out/BUSY.PAS");
  Write(Dir / "src/DISK.GRM", Exemple);
  fs::create_symlink("/dev/full", Dir / "out/DISK.PAS");     // a device, not a file
  ASSERT_EQ(mkfifo((Dir / "src/PIPE.GRM").c_str(), 0600), 0);  // open would wait for a writer
  Write(Dir / "src/TOPIPE.GRM", Exemple);
  ASSERT_EQ(mkfifo((Dir / "out/TOPIPE.PAS").c_str(), 0600), 0);
  struct TCase {
    std::string Path;
    std::string Named;
  };
  for (const TCase& C : std::vector<TCase>{{"../src/MISSING.GRM", "../src/MISSING.GRM"},
                                           {"../src/DIR.GRM", "../src/DIR.GRM"},
                                           {"../src/BIG.GRM", "../src/BIG.GRM"},
                                           {"../src/GROWS.GRM", "../src/GROWS.GRM"},
                                           {"../src/BUSY.GRM", (Dir / "out/BUSY.PAS").string()},
                                           {"../src/DISK.GRM", (Dir / "out/DISK.PAS").string() +
                                                                   ": error: cannot write: Not a regular file"},
                                           {"../src/PIPE.GRM", "../src/PIPE.GRM: error: cannot read: Not a regular file"},
                                           {"../src/TOPIPE.GRM", (Dir / "out/TOPIPE.PAS").string() +
                                                                     ": error: cannot write: Not a regular file"}}) {
    const TResult R = Run({C.Path});
    EXPECT_EQ(R.Status, 2) << C.Path;
    EXPECT_NE(R.Err.find(C.Named), std::string::npos) << C.Path << ": " << R.Err;
  }
  EXPECT_FALSE(fs::exists(Dir / "out/BIG.PAS"));
  EXPECT_EQ(Run({"../src/FULL.GRM"}).Status, 0);   // exactly 65,520 bytes
}

// A file-size limit fails the write as a full disk does, instead of killing the program,
// and the earlier output stands as it was, with nothing else left beside it; with no
// earlier output none is left.
TEST_F(Veldorc, FileSizeLimitIsAWriteErrorThatKeepsTheEarlierOutput) {
  Write(Dir / "src/LIMIT.GRM", Exemple);
  ASSERT_EQ(Run({"../src/LIMIT.GRM"}).Status, 0);
  const std::string Whole = ReadBytes(Dir / "out/LIMIT.PAS");
  const std::string Earlier = Whole + std::string(10000, 'o');   // an earlier, longer output
  Write(Dir / "out/LIMIT.PAS", Earlier);
  FileSizeLimit = 100;
  const TResult R = Run({"../src/LIMIT.GRM"});
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.LastErrLine(), (Dir / "out/LIMIT.PAS").string() + ": error: cannot write: File too large");
  EXPECT_TRUE(ReadBytes(Dir / "out/LIMIT.PAS") == Earlier);
  Write(Dir / "out/page.html", Earlier);
  EXPECT_EQ(Run({"--diagrams", "page.html", "../src/LIMIT.GRM"}).LastErrLine(),
            "page.html: error: cannot write: File too large");
  EXPECT_TRUE(ReadBytes(Dir / "out/page.html") == Earlier);
  fs::remove(Dir / "out/page.html");
  fs::remove(Dir / "out/LIMIT.PAS");
  EXPECT_EQ(Run({"../src/LIMIT.GRM"}).Status, 2);
  EXPECT_EQ(Files(Dir / "out"), std::vector<std::string>{});
}

// A full disk (a small tmpfs, where the test may mount one) fails the write like a size limit:
// the earlier output stands and no temporary file is left.
TEST_F(Veldorc, FullDiskKeepsTheEarlierOutput) {
  const fs::path Disk = Dir / "out";
  if (geteuid() != 0 || mount("tmpfs", Disk.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "no small tmpfs can be mounted here";
  Write(Dir / "src/FULL.GRM", ReadBytes(VELDOR_SOURCE_DIR "/examples/STATEMNT.GRM"));
  const std::string Earlier = "an earlier output\r\n";
  Write(Disk / "FULL.PAS", Earlier);
  {
    std::ofstream Filler(Disk / "filler", std::ios::binary);
    const std::string Block(4096, 'f');
    while (Filler.write(Block.data(), Block.size())) Filler.flush();
  }
  const TResult R = Run({"../src/FULL.GRM"});
  const std::vector<std::string> Left = Files(Disk);
  const std::string Kept = ReadBytes(Disk / "FULL.PAS");
  umount2(Disk.c_str(), MNT_DETACH);
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.LastErrLine(),
            (Disk / "FULL.PAS").string() + ": error: cannot write: No space left on device");
  EXPECT_EQ(Kept, Earlier);
  EXPECT_EQ(Left, (std::vector<std::string>{"FULL.PAS", "filler"}));
}

// An output that is the grammar itself, under any name, is refused in every mode that writes
// a file, and the grammar is kept; a link to another file is written through, and a new
// output takes the earlier one's mode.
TEST_F(Veldorc, TheGrammarIsNeverAnOutput) {
  Write(Dir / "out/EXEMPLE.GRM", Exemple);
  fs::create_symlink("EXEMPLE.GRM", Dir / "out/EXEMPLE.PAS");
  fs::create_hard_link(Dir / "out/EXEMPLE.GRM", Dir / "out/LINKED.html");
  const std::string Refused = ": error: cannot write: it is the grammar file";
  const struct {
    std::vector<std::string> Args;
    std::string Output;
  } Cases[] = {{{"EXEMPLE.GRM"}, "EXEMPLE.PAS"},
               {{"--unit", "EXEMPLE.GRM"}, "EXEMPLE.PAS"},
               {{"--diagrams", "LINKED.html", "EXEMPLE.GRM"}, "LINKED.html"},
               {{"--diagrams", "EXEMPLE.PAS", "EXEMPLE.GRM"}, "EXEMPLE.PAS"}};
  for (const auto& C : Cases) {
    const TResult R = Run(C.Args);
    EXPECT_EQ(R.Status, 2) << C.Args[0];
    EXPECT_TRUE(R.LastErrLine().ends_with(C.Output + Refused)) << R.Err;
    EXPECT_EQ(ReadBytes(Dir / "out/EXEMPLE.GRM"), Exemple) << C.Args[0];
  }
  Write(Dir / "out/HARD.GRM", Exemple);
  fs::create_hard_link(Dir / "out/HARD.GRM", Dir / "out/HARD.PAS");
  EXPECT_EQ(Run({"HARD.GRM"}).LastErrLine(), (Dir / "out/HARD.PAS").string() + Refused);
  EXPECT_EQ(ReadBytes(Dir / "out/HARD.GRM"), Exemple);

  Write(Dir / "out/OTHER.TXT", "other");
  fs::permissions(Dir / "out/OTHER.TXT", fs::perms(0604));
  Write(Dir / "out/THROUGH.GRM", Exemple);
  fs::create_symlink("OTHER.TXT", Dir / "out/THROUGH.PAS");
  EXPECT_EQ(Run({"THROUGH.GRM"}).Status, 0);
  EXPECT_TRUE(fs::is_symlink(Dir / "out/THROUGH.PAS"));
  EXPECT_TRUE(ReadBytes(Dir / "out/OTHER.TXT").starts_with("Program THROUGH;"));
  EXPECT_EQ(fs::status(Dir / "out/OTHER.TXT").permissions(), fs::perms(0604));
}

// An output replaced for another owner keeps that owner, group and every bit of its mode,
// the set-user-id and set-group-id bits too, which a change of owner after the mode would clear.
TEST_F(Veldorc, AReplacedOutputKeepsItsOwnerGroupAndWholeMode) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root";
  Write(Dir / "out/EXEMPLE.GRM", Exemple);
  const struct {
    std::vector<std::string> Args;
    std::string Output;
  } Cases[] = {{{"EXEMPLE.GRM"}, "EXEMPLE.PAS"}, {{"--diagrams", "PAGE.html", "EXEMPLE.GRM"}, "PAGE.html"}};
  for (const auto& C : Cases)
    for (const mode_t Mode : {06750, 02644, 04700}) {
      const fs::path Output = Dir / "out" / C.Output;
      Write(Output, "old");
      ASSERT_EQ(chown(Output.c_str(), 65534, 65534), 0);
      ASSERT_EQ(chmod(Output.c_str(), Mode), 0);
      EXPECT_EQ(Run(C.Args).Status, 0) << C.Output;
      struct stat St {};
      ASSERT_EQ(stat(Output.c_str(), &St), 0);
      EXPECT_NE(ReadBytes(Output), "old") << C.Output;
      EXPECT_EQ(St.st_mode & 07777, Mode) << C.Output << " " << std::oct << Mode;
      EXPECT_EQ(St.st_uid, 65534u) << C.Output;
      EXPECT_EQ(St.st_gid, 65534u) << C.Output;
    }
}

// A grammar whose output would grow to its bound stops at the write that fails: the
// writers do not go on with work whose lines can no longer be written (without that, the
// bound is never reached and the run does not end).
TEST_F(Veldorc, FileSizeLimitEndsAGrammarThatWritesUpToTheBound) {
  Write(Dir / "src/DOUBLING.GRM",
        ReadBytes(VELDOR_SOURCE_DIR "/tests/fuzz/regressions/mismatched_rule_options.GRM"));
  ASSERT_EQ(Run({"../src/DOUBLING.GRM"}).Status, 1);
  const std::string Whole = ReadBytes(Dir / "out/DOUBLING.PAS");
  FileSizeLimit = 200000;
  const TResult R = Run({"../src/DOUBLING.GRM"});
  EXPECT_EQ(R.Status, 2);
  EXPECT_EQ(R.LastErrLine(),
            (Dir / "out/DOUBLING.PAS").string() + ": error: cannot write: File too large");
  EXPECT_TRUE(ReadBytes(Dir / "out/DOUBLING.PAS") == Whole);   // the earlier run's, whole
}

// Memory that runs out anywhere, in generation or in the checks, ends the run with its
// message (exit status 1 for generation, 2 for the checks), never with the program
// killed: the 64 KiB of wide repetition sets under address space limits of 5 to 40 MB, a
// megabyte apart (writing its loop sets once ended the program at many of them).
// Sanitizers reserve more than these at start.
TEST_F(Veldorc, MemoryThatRunsOutEndsWithTheMessage) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizers' own reservations exceed the limits";
#else
  Write(Dir / "src/WIDE.GRM",
        ReadBytes(VELDOR_SOURCE_DIR "/tests/fuzz/release/wide_repetition_sets_of_rules_64k.GRM"));
  int OutOfMemory = 0;
  for (const char* Mode : {"--unit", "--check"}) {
    for (rlim_t Megabytes = 5; Megabytes <= 40; ++Megabytes) {
      MemoryLimit = Megabytes << 20;
      const TResult R = Run({Mode, "../src/WIDE.GRM"});
      EXPECT_TRUE(R.Status >= 0 && R.Status <= 2) << Mode << " " << Megabytes << " MB: " << R.Err;
      OutOfMemory += R.LastErrLine().ends_with("Not Enough Memory to Perform Task") ||
                     R.LastErrLine().ends_with("not enough memory to check the grammar");
    }
  }
  EXPECT_GT(OutOfMemory, 1) << "no limit was low enough to fail";
#endif
}

// A failed write to stdout or stderr is a failure, whatever was asked: a full device, or a
// pipe whose reader is gone (the write fails instead of the signal ending the program); a
// failed stdout is said on stderr with its reason.
TEST_F(Veldorc, UnwritableStandardOutputExitsWithTwo) {
  Write(Dir / "src/WARNED.GRM", Exemple + "autre = 'C' .\r\n");   // a warning: exit 0 otherwise
  const struct {
    const char* Out;
    const char* Err;
    std::vector<std::string> Args;
    const char* Said;                  // on stderr, when it can be read
  } Cases[] = {{"/dev/full", "", {"--help"}, "veldorc: cannot write standard output: No space left on device\n"},
               {"|", "", {"--help"}, "veldorc: cannot write standard output: Broken pipe\n"},
               {"", "/dev/full", {"--check", "../src/WARNED.GRM"}, ""},
               {"", "|", {"--check", "../src/WARNED.GRM"}, ""}};
  for (const auto& C : Cases) {
    StdoutPath = C.Out;
    StderrPath = C.Err;
    const TResult R = Run(C.Args);
    EXPECT_EQ(R.Status, 2) << "stdout " << C.Out << ", stderr " << C.Err << ", " << C.Args[0];
    EXPECT_EQ(R.Err, C.Said) << "stdout " << C.Out;
  }
  StdoutPath = StderrPath = "";
  EXPECT_EQ(Run({"--check", "../src/WARNED.GRM"}).Status, 0);
}

const std::string Expr = "'+' = Plus .\r\n';' = PointVirgule .\r\n"
                         "calcul = NUMBER { '+' NUMBER } ';' .\r\n";

// --try - reads standard input and names it <stdin> in its messages; a file named "-" is
// read only when named otherwise.
TEST_F(Veldorc, TryDashReadsStandardInputNamedStdin) {
  Write(Dir / "out/EXPR.GRM", Expr);
  Write(Dir / "out/-", "1 + 2;");
  Write(Dir / "stdin.txt", "1 + ;");
  StdinPath = (Dir / "stdin.txt").string();
  const TResult R = Run({"--try", "-", "EXPR.GRM"});
  EXPECT_EQ(R.Status, 1);
  EXPECT_TRUE(R.LastErrLine().starts_with("<stdin>:1:5: error: found \";\", expected NUMBER"))
      << R.LastErrLine();
  const TResult File = Run({"--try", "./-", "EXPR.GRM"});
  EXPECT_EQ(File.Status, 0) << File.Err;
  Write(Dir / "stdin.txt", "1 +");
  EXPECT_TRUE(Run({"--try", "-", "EXPR.GRM"}).LastErrLine().starts_with("<stdin>:1:4: error: found end of input"));
}

// --diagrams: an empty page name is misuse; an existing page that is not the grammar is
// replaced whole, keeping its mode; a grammar that parses but does not generate writes no
// page and leaves an earlier one alone, with the error's place as generation gives it.
TEST_F(Veldorc, DiagramsRefusalsAndReplacements) {
  Write(Dir / "out/EXPR.GRM", Expr);
  const TResult Empty = Run({"--diagrams", "", "EXPR.GRM"});
  EXPECT_EQ(Empty.Status, 2);
  EXPECT_TRUE(Empty.Err.starts_with("usage: veldorc")) << Empty.Err;

  const std::string Earlier = std::string(200000, 'o');     // longer than the new page
  Write(Dir / "out/page.html", Earlier);
  fs::permissions(Dir / "out/page.html", fs::perms(0640));
  const TResult Replaced = Run({"--diagrams", "page.html", "EXPR.GRM"});
  EXPECT_EQ(Replaced.Status, 0) << Replaced.Err;
  const std::string Page = ReadBytes(Dir / "out/page.html");
  EXPECT_TRUE(Page.starts_with("<!DOCTYPE html>"));
  EXPECT_TRUE(Page.ends_with("</html>\r\n") || Page.ends_with("</html>\n")) << Page.substr(Page.size() - 20);
  EXPECT_EQ(Page.find('o' + std::string(50, 'o')), std::string::npos);
  EXPECT_EQ(fs::status(Dir / "out/page.html").permissions(), fs::perms(0640));

  Write(Dir / "out/UNDEF.GRM", "'+' = Plus .\r\ns = t '+' .\r\n");
  const TResult Undefined = Run({"--diagrams", "page.html", "UNDEF.GRM"});
  EXPECT_EQ(Undefined.Status, 1);
  EXPECT_EQ(Undefined.Err, "UNDEF.GRM:2:5: SubRule t not found\n");
  EXPECT_EQ(ReadBytes(Dir / "out/page.html"), Page);
  EXPECT_EQ(Run({"--diagrams", "new.html", "UNDEF.GRM"}).Status, 1);
  EXPECT_FALSE(fs::exists(Dir / "out/new.html"));
  EXPECT_EQ(Files(Dir / "out"), (std::vector<std::string>{"EXPR.GRM", "UNDEF.GRM", "page.html"}));
}

// A rule defined more than once: each definition has a diagram and an id of its own, the
// index lists them all, and every use of the name leads to the first, the one the generated
// parser calls.
TEST_F(Veldorc, DiagramLinksOfARuleDefinedTwice) {
  Write(Dir / "out/TWICE.GRM", "'+' = Plus .\r\ns = t '+' .\r\nt = 'X' .\r\nt = 'Y' t .\r\nt = 'Z' .\r\n");
  ASSERT_EQ(Run({"--diagrams", "twice.html", "TWICE.GRM"}).Status, 0);
  const std::string Page = ReadBytes(Dir / "out/twice.html");
  auto All = [&Page](const std::string& Pattern) {
    std::vector<std::string> Found;
    const std::regex Re(Pattern);
    for (auto It = std::sregex_iterator(Page.begin(), Page.end(), Re); It != std::sregex_iterator(); ++It)
      Found.push_back((*It)[1]);
    return Found;
  };
  const std::vector<std::string> Ids = {"rule-s", "rule-t", "rule-t-2", "rule-t-3"};
  EXPECT_EQ(All(R"re(<section id="([^"]*)")re"), Ids);
  EXPECT_EQ(All(R"re(<li><a href="#([^"]*)")re"), Ids);
  // The uses: t in s, and t in the second t.
  EXPECT_EQ(All(R"re(<a class="rule" href="#([^"]*)")re"), (std::vector<std::string>{"rule-t", "rule-t"}));
}

TEST_F(Veldorc, Usage) {
  const TResult Help = Run({"--help"});
  EXPECT_EQ(Help.Status, 0);
  EXPECT_NE(Help.Out.find("usage: veldorc [--unit] [--] PATH/NAME.GRM"), std::string::npos);
  for (const std::vector<std::string>& Args :
       {std::vector<std::string>{}, {"--bogus", "A.GRM"}, {"-u", "A.GRM"}, {"A.GRM", "B.GRM"}}) {
    const TResult R = Run(Args);
    EXPECT_EQ(R.Status, 2);
    EXPECT_NE(R.Err.find("usage:"), std::string::npos);
  }
  Write(Dir / "out/-x.GRM", Exemple);
  EXPECT_EQ(Run({"--", "-x.GRM"}).Status, 0);
  EXPECT_TRUE(fs::exists(Dir / "out/-x.PAS"));
}

}  // namespace
