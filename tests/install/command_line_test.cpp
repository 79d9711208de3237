// The command lines of veldor and veldorc: help and version on standard output with exit 0,
// every usage error on standard error with exit 2, and the files named opened at start.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "program_run.h"
#include "tmux_session.h"
#include "veldor_version.h"

namespace fs = std::filesystem;

namespace {

const std::string Veldor = VELDOR_BINARY_DIR "/veldor";
const std::string Veldorc = VELDOR_BINARY_DIR "/veldorc";

class CommandLine : public ::testing::Test {
protected:
  void SetUp() override {
    Dir = MakeTestDirectory();
    ASSERT_FALSE(Dir.empty());
  }
  void TearDown() override {
    Session.reset();
    fs::remove_all(Dir);
  }
  fs::path Dir;
  std::unique_ptr<TTmuxSession> Session;
};

// Neither program touches the terminal for these: standard input and output are files here.
TEST_F(CommandLine, HelpAndVersionGoToStandardOutputAndAgree) {
  for (const std::string& Program : {Veldor, Veldorc}) {
    const TProgramRun Help = RunProgram(Program + " --help", Dir);
    EXPECT_EQ(Help.Status, 0) << Program;
    EXPECT_TRUE(Help.Out.starts_with("usage: ")) << Program << "\n" << Help.Out;
    EXPECT_EQ(Help.Err, "") << Program;
    const TProgramRun Version = RunProgram(Program + " --version", Dir);
    EXPECT_EQ(Version.Status, 0) << Program;
    EXPECT_EQ(Version.Out, std::string(VersionText) + "\n") << Program;
    EXPECT_EQ(Version.Err, "") << Program;
  }
  EXPECT_NE(std::string(VersionText).find("2.0"), std::string::npos)
      << "the release the exit message names";
}

TEST_F(CommandLine, EveryUsageErrorExitsTwoWithTheUsageOnStandardError) {
  struct TCase {
    std::string Program;
    std::string Arguments;
  };
  const std::vector<TCase> Cases = {
      {Veldor, "--bogus"},           {Veldor, "-x A.GRM"},          {Veldor, "-"},
      {Veldor, "A.GRM --helpme"},    {Veldorc, ""},                 {Veldorc, "--bogus A.GRM"},
      {Veldorc, "A.GRM B.GRM"},      {Veldorc, "--werror A.GRM"},   {Veldorc, "--tokens A.GRM"},
      {Veldorc, "--examples x A.GRM"}, {Veldorc, "--diagrams"},     {Veldorc, "--try"},
      {Veldorc, "--check --try IN A.GRM"}, {Veldorc, "--versions"},
  };
  for (const TCase& Case : Cases) {
    const TProgramRun Run = RunProgram(Case.Program + " " + Case.Arguments, Dir);
    const std::string Name = fs::path(Case.Program).filename().string();
    EXPECT_EQ(Run.Status, 2) << Name << " " << Case.Arguments;
    EXPECT_EQ(Run.Out, "") << Name << " " << Case.Arguments;
    EXPECT_NE(Run.Err.find("usage: " + Name + " "), std::string::npos) << Name << " " << Case.Arguments
                                                                        << "\n" << Run.Err;
  }
  EXPECT_TRUE(RunProgram(Veldor + " --bogus", Dir).Err.starts_with("veldor: unknown option --bogus\n"));
}

TEST_F(CommandLine, TheWorkbenchOpensTheFilesNamedOnceTheDesktopIsUp) {
  if (!TTmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  fs::copy_file(VELDOR_SOURCE_DIR "/examples/EXPR.GRM", Dir / "EXPR.GRM");
  fs::create_directory(Dir / "FOLDER.GRM");
  Session = std::make_unique<TTmuxSession>(Veldor + " FOLDER.GRM NEW EXPR", Dir.string());
  // The one that cannot be read is said in File/Open's box, over the drawn desktop.
  ASSERT_TRUE(Session->WaitFor("Error reading file")) << Session->Screen();
  EXPECT_NE(Session->Screen().find((Dir / "FOLDER.GRM.").string()), std::string::npos) << Session->Screen();
  EXPECT_NE(Session->Screen().find("F9 Generate"), std::string::npos) << Session->Screen();
  Session->Keys("Enter");
  // The last one named is in front, the new name behind it.
  ASSERT_TRUE(Session->WaitFor((Dir / "EXPR.GRM").string())) << Session->Screen();
  EXPECT_TRUE(Session->WaitFor("expression = term { addop term } .")) << Session->Screen();
  Session->Keys("F6");
  EXPECT_TRUE(Session->WaitFor((Dir / "NEW.GRM").string())) << Session->Screen();
  EXPECT_FALSE(fs::exists(Dir / "NEW.GRM")) << "a new name is a new window, not yet a file";
}

}  // namespace
