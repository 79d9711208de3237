// The installed programs find what was installed with them, under any prefix and after the
// tree is moved: the help file, the bundled interpreter that Make runs, the examples, the
// manual pages and the completion. Checked on `cmake --install` into a prefix that is then
// moved, and on the Debian package unpacked into a root and checked by lintian.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "program_run.h"
#include "tmux_session.h"

namespace fs = std::filesystem;

namespace {

bool Have(const std::string& Program) {
  return std::system(("command -v " + Program + " > /dev/null 2>&1").c_str()) == 0;
}

class InstalledTree : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = MakeTestDirectory();
    ASSERT_FALSE(Dir.empty());
    fs::create_directory(Dir / "work");
  }
  void TearDown() override {
    Session.reset();
    fs::remove_all(Dir);
  }

  void ExpectLayout(const fs::path& Prefix) {
    for (const char* File : {"bin/veldor", "bin/veldorc", "libexec/veldor/command", "libexec/veldor/helpc",
                             "share/veldor/VELDRHLP.HLP", "share/doc/veldor/examples/EXPR.GRM",
                             "share/doc/veldor/examples/STATEMNT.GRM", "share/doc/veldor/copyright",
                             "share/man/man1/veldor.1.gz", "share/man/man1/veldorc.1.gz",
                             "share/bash-completion/completions/veldorc"})
      EXPECT_TRUE(fs::is_regular_file(Prefix / File)) << File;
    for (const char* Stray : {"bin/command", "bin/helpc"})
      EXPECT_FALSE(fs::exists(Prefix / Stray)) << Stray << ": a program only the workbench runs";
  }

  // The installed veldorc on an installed example writes what the build's own writes.
  void ExpectBatchGeneration(const fs::path& Prefix) {
    fs::copy_file(Prefix / "share/doc/veldor/examples/EXPR.GRM", Dir / "work/EXPR.GRM");
    const TProgramRun Run = RunProgram(Quoted((Prefix / "bin/veldorc").string()) + " EXPR.GRM", Dir / "work");
    EXPECT_EQ(Run.Status, 0) << Run.Err;
    fs::create_directory(Dir / "built");
    RunProgram(VELDOR_BINARY_DIR "/veldorc " + Quoted((Dir / "work/EXPR.GRM").string()), Dir / "built");
    EXPECT_EQ(FileText(Dir / "work/EXPR.PAS"), FileText(Dir / "built/EXPR.PAS"));
    EXPECT_FALSE(FileText(Dir / "work/EXPR.PAS").empty());
    const TProgramRun Help = RunProgram(Quoted((Prefix / "bin/veldor").string()) + " --help", Dir);
    EXPECT_NE(Help.Out.find("Example grammars: " + fs::weakly_canonical(Prefix / "share/doc/veldor/examples").string() + "\n"),
              std::string::npos)
        << Help.Out;
  }

  void ExpectManualPagesAndCompletion(const fs::path& Prefix) {
    for (const char* Page : {"veldor", "veldorc"}) {
      const fs::path Path = Prefix / "share/man/man1" / (std::string(Page) + ".1.gz");
      const TProgramRun Man = RunProgram("MANWIDTH=80 man --warnings -l " + Quoted(Path.string()), Dir);
      EXPECT_EQ(Man.Status, 0) << Page;
      EXPECT_EQ(Man.Err, "") << Page << ": no warning";
      for (const char* Section : {"SYNOPSIS", "EXIT STATUS", "ENVIRONMENT", "FILES", "EXAMPLES"})
        EXPECT_NE(Man.Out.find(Section), std::string::npos) << Page << " " << Section;
    }
    const TProgramRun Veldor = RunProgram("man -l " + Quoted((Prefix / "share/man/man1/veldor.1.gz").string()), Dir);
    for (const char* Variable : {"COMSPEC", "NO_COLOR", "ESCDELAY", "TMPDIR", ".SAV", "VELDRHLP.HLP"})
      EXPECT_NE(Veldor.Out.find(Variable), std::string::npos) << Variable;
    const fs::path Library = "/usr/share/bash-completion/bash_completion";
    if (!fs::exists(Library)) return;
    fs::create_directory(Dir / "complete");
    for (const char* File : {"A.GRM", "b.grm", "c.txt"}) RunProgram(std::string("touch ") + File, Dir / "complete");
    const std::string Script = "source " + Library.string() + "; source " +
                               Quoted((Prefix / "share/bash-completion/completions/veldorc").string()) +
                               "; COMP_WORDS=(veldorc \"$1\"); COMP_CWORD=1; _veldorc; printf '%s\\n' \"${COMPREPLY[@]}\" | sort";
    EXPECT_EQ(RunProgram("bash -c " + Quoted(Script) + " - ''", Dir / "complete").Out, "A.GRM\nb.grm\n");
    EXPECT_EQ(RunProgram("bash -c " + Quoted(Script) + " - --ch", Dir / "complete").Out, "--check\n");
  }

  // The installed workbench in a terminal, with no environment to point it anywhere: F1 finds
  // the help file, and Make runs the installed interpreter, which compiles with Free Pascal.
  void ExpectWorkbench(const fs::path& Prefix) {
    if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
    Session = std::make_unique<TTmuxSession>(
        "env -u COMSPEC " + Quoted((Prefix / "bin/veldor").string()) + " EXPR.GRM", (Dir / "work").string());
    ASSERT_TRUE(Session->WaitFor("calcul     = expression ';' .")) << Session->Screen();
    Session->Keys("F1");
    ASSERT_TRUE(Session->WaitFor("Getting started")) << "the help file's contents\n" << Session->Screen();
    Session->Keys("Escape");
    ASSERT_TRUE(Session->WaitUntilGone("Getting started")) << Session->Screen();
    if (!Have("fpc")) return;
    fs::remove(Dir / "work/EXPR.PAS");
    Session->Keys("F9");
    ASSERT_TRUE(Session->WaitFor("Click Mouse or Press Key")) << Session->Screen();
    Session->Keys("Space");
    Session->Keys("M-g");
    Session->Keys("m");
    EXPECT_TRUE(Session->WaitFor("EXPR.PAS compiled: EXPR written", 60000)) << Session->Screen();
    EXPECT_TRUE(fs::exists(Dir / "work/EXPR"));
  }

  void ExpectInstalledTreeWorks(const fs::path& Prefix) {
    ExpectLayout(Prefix);
    ExpectBatchGeneration(Prefix);
    ExpectManualPagesAndCompletion(Prefix);
    ExpectWorkbench(Prefix);
  }

  fs::path Dir;
  std::unique_ptr<TTmuxSession> Session;
};

TEST_F(InstalledTree, AnInstalledTreeWorksAfterItIsMoved) {
  const TProgramRun Install =
      RunProgram("cmake --install " + Quoted(VELDOR_BINARY_DIR) + " --prefix " + Quoted((Dir / "first").string()), Dir);
  ASSERT_EQ(Install.Status, 0) << Install.Out << Install.Err;
  fs::rename(Dir / "first", Dir / "moved elsewhere");
  ExpectInstalledTreeWorks(Dir / "moved elsewhere");
}

TEST_F(InstalledTree, TheDebianPackageUnpacksToAWorkingTreeAndLintianFindsNoError) {
  if (!Have("cpack") || !Have("dpkg-deb")) GTEST_SKIP() << "cpack or dpkg-deb is missing";
  const TProgramRun Pack = RunProgram("cpack -G DEB --config " + Quoted(VELDOR_BINARY_DIR "/CPackConfig.cmake") +
                                      " -B " + Quoted((Dir / "package").string()), Dir);
  ASSERT_EQ(Pack.Status, 0) << Pack.Out << Pack.Err;
  std::vector<fs::path> Packages;
  for (const auto& Entry : fs::directory_iterator(Dir / "package"))
    if (Entry.path().extension() == ".deb") Packages.push_back(Entry.path());
  ASSERT_EQ(Packages.size(), 1u);
  const std::string Deb = Quoted(Packages[0].string());
  EXPECT_TRUE(Packages[0].filename().string().starts_with("veldor_2.0_")) << Packages[0];
  const std::string Depends = RunProgram("dpkg-deb -f " + Deb + " Depends", Dir).Out;
  for (const char* Library : {"libc6", "libncursesw6", "libtinfo6"})
    EXPECT_NE(Depends.find(Library), std::string::npos) << Library << " in " << Depends;
  EXPECT_EQ(RunProgram("dpkg-deb -f " + Deb + " Recommends", Dir).Out, "fp-compiler\n");
  if (Have("lintian")) {
    const TProgramRun Lintian = RunProgram("lintian " + Deb, Dir);
    EXPECT_EQ(Lintian.Out.find("E: "), std::string::npos) << Lintian.Out;
  }
  ASSERT_EQ(RunProgram("dpkg-deb -x " + Deb + " root", Dir).Status, 0);
  ExpectInstalledTreeWorks(Dir / "root/usr");
}

}  // namespace
