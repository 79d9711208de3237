// The output sinks: line ends and indentation, and the file sink's failures with
// their reasons (the lines after a failure are dropped).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "grammar/output_sink.h"
#include "tests/grammar/file_bytes.h"

namespace {

namespace fs = std::filesystem;

TEST(OutputSink, MemoryLinesEndWithCrLfAfterTheirIndent) {
  TMemorySink Sink;
  Sink.WriteLine("begin", 2);
  Sink.WriteLine("");
  Sink.WriteLine("end.");
  EXPECT_EQ(Sink.Text(), "  begin\r\n\r\nend.\r\n");
  EXPECT_FALSE(Sink.Failed());
}

TEST(OutputSink, FileIsCreatedOrEmptiedAndHoldsEveryLine) {
  fs::path Path = fs::temp_directory_path() / ("veldor_sink_" + std::to_string(::getpid()));
  std::ofstream(Path) << "an earlier, longer content";
  std::string Expected;
  {
    TFileSink Sink(Path.string());
    for (int I = 0; I < 20000; ++I) {  // more than the buffer holds
      Sink.WriteLine("line " + std::to_string(I), static_cast<std::size_t>(I % 7));
      Expected += std::string(static_cast<std::size_t>(I % 7), ' ') + "line " +
                  std::to_string(I) + "\r\n";
    }
    EXPECT_TRUE(Sink.Close());
  }
  EXPECT_EQ(ReadBytes(Path), Expected);
  fs::remove(Path);
}

TEST(OutputSink, FailuresKeepTheirReason) {
  TFileSink Missing("/nonexistent-directory/T.PAS");
  Missing.WriteLine("x");
  EXPECT_FALSE(Missing.Close());
  EXPECT_EQ(Missing.FailureReason(), "No such file or directory");

  if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full";
  TFileSink Full("/dev/full");
  EXPECT_FALSE(Full.Failed());
  Full.WriteLine("x");
  EXPECT_FALSE(Full.Close());
  EXPECT_EQ(Full.FailureReason(), "No space left on device");
}

}  // namespace
