// helpc as a program: its exit codes, its messages on standard error, and a
// failed run leaving no output file behind.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "tests/support/test_files.h"
#include "vision/help/help_file.h"

namespace {

class HelpcProgram : public testing::Test {
 protected:
  // Each call overwrites the same SOURCE.TXT, so a test has one source at a time.
  std::string Source(const std::string& text) const {
    const std::string name = (dir_ / "SOURCE.TXT").string();
    WriteFileText(name, text);
    return name;
  }
  // Runs helpc with Args; returns its exit code and leaves its standard error in Errors.
  int Run(const std::vector<std::string>& args) {
    const std::string errorFile = (dir_ / "stderr").string();
    // HELPC is a string literal from the build, joined here with the quotes around it. Arguments
    // are quoted in the same plain way, so they must not hold a single quote themselves.
    std::string command = "'" HELPC "'";
    for (const std::string& arg : args) command += " '" + arg + "'";
    command += " 2>'" + errorFile + "'";
    const int status = std::system(command.c_str());
    // errors_ is replaced on each run, so it has to be checked before the next call of Run.
    errors_ = FileText(errorFile);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Members are initialised in the order of declaration, so temp_ must stay before dir_, which
  // takes its path.
  TempDir temp_{"helpc"};
  const std::filesystem::path dir_ = temp_.Path();
  std::string errors_;
};

TEST_F(HelpcProgram, CompilesAReadableFile) {
  const std::string output = (dir_ / "OUT.HLP").string();
  ASSERT_EQ(Run({Source(".topic Contents=0\nHello {files:Files}.\n.topic Files=7\nFiles.\n"), output}), 0);
  EXPECT_EQ(errors_, "");
  // The output is read back through the library's own reader, which checks the file itself and not
  // just the exit code.
  THelpFile help(new TDosStream(output, stOpenRead));
  ASSERT_EQ(help.Stream->Status, stOk);
  std::unique_ptr<THelpTopic> topic(help.GetTopic(0));
  EXPECT_EQ(topic->Paragraphs().at(0).Text, "Hello files.");
  EXPECT_EQ(topic->CrossRefs().at(0).Ref, 7);
}

TEST_F(HelpcProgram, SourceErrorsExitOneAndWriteNothing) {
  const std::string output = (dir_ / "OUT.HLP").string();
  const std::string source = Source(".topic A=1\n\n{x:Missing}\n.topic a=2\n");
  EXPECT_EQ(Run({source, output}), 1);
  // One run reports both errors, in line order, each with the source path as it was given.
  EXPECT_EQ(errors_, source + ":3: error: unknown topic 'Missing'\n" +
                         source + ":4: error: duplicate topic name 'a' (first at line 1)\n");
  EXPECT_FALSE(std::filesystem::exists(output));
  // Neither the output nor a file of that name with .tmp added may remain.
  EXPECT_FALSE(std::filesystem::exists(output + ".tmp"));
}

// Exit code 2 stands for wrong usage and for files that cannot be read or written, apart from the
// 1 for errors in the source.
TEST_F(HelpcProgram, UsageAndFileErrorsExitTwo) {
  EXPECT_EQ(Run({}), 2);
  EXPECT_EQ(errors_, "usage: helpc SOURCE OUTPUT\n");
  EXPECT_EQ(Run({(dir_ / "MISSING.TXT").string(), (dir_ / "OUT.HLP").string()}), 2);
  EXPECT_EQ(errors_, "helpc: cannot read " + (dir_ / "MISSING.TXT").string() + "\n");
  // The source is valid here, so the missing output directory is the one thing that can fail.
  EXPECT_EQ(Run({Source(".topic A\nx\n"), (dir_ / "no/dir/OUT.HLP").string()}), 2);
  EXPECT_EQ(errors_, "helpc: cannot write " + (dir_ / "no/dir/OUT.HLP").string() + "\n");
}

}  // namespace
