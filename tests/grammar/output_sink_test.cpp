// The output sinks: line ends and indentation, and the file sink's failures with
// their reasons (the lines after a failure are dropped).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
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

  // A device is refused before anything is written: only a file takes the output.
  TFileSink Device("/dev/null");
  EXPECT_TRUE(Device.Failed());
  EXPECT_FALSE(Device.Close());
  EXPECT_EQ(Device.FailureReason(), "Not a regular file");

  // Past the file-size limit the write fails (SIGXFSZ ignored, as the programs do).
  const fs::path Path = fs::temp_directory_path() / ("veldor_limit_" + std::to_string(::getpid()));
  rlimit Saved{};
  ::getrlimit(RLIMIT_FSIZE, &Saved);
  const auto OldHandler = ::signal(SIGXFSZ, SIG_IGN);
  rlimit Limit = Saved;
  Limit.rlim_cur = 1000;
  ::setrlimit(RLIMIT_FSIZE, &Limit);
  TFileSink Limited(Path.string());
  for (int I = 0; I < 20000; ++I) Limited.WriteLine("past the limit");
  EXPECT_FALSE(Limited.Close());
  ::setrlimit(RLIMIT_FSIZE, &Saved);
  ::signal(SIGXFSZ, OldHandler);
  EXPECT_EQ(Limited.FailureReason(), "File too large");
  fs::remove(Path);
}

}  // namespace
