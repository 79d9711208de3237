// The output sinks: line ends and indentation, and the file sink's failures with
// their reasons (the lines after a failure are dropped).
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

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

// Whatever the file held before, longer or shorter than the new output or as long, it ends
// up holding the new lines and nothing else.
TEST(OutputSink, FileIsCreatedOrReplacedAndHoldsEveryLine) {
  const fs::path Path = fs::temp_directory_path() / ("veldor_sink_" + std::to_string(::getpid()));
  std::string Long;
  for (int I = 0; I < 20000; ++I)  // more than the buffer holds, and not whole pages
    Long += std::string(static_cast<std::size_t>(I % 7), ' ') + "line " + std::to_string(I) + "\r\n";
  const std::string Short = "begin\r\nend.\r\n";
  struct TCase {
    const char* Before;  // nullptr: no file yet
    const std::string& Lines;
  };
  const std::string Longer(Long.size() + 5000, 'o'), Same(Long.size(), 'o'), Shorter(3, 'o');
  for (const TCase& C : {TCase{nullptr, Long}, TCase{Shorter.c_str(), Long}, TCase{Same.c_str(), Long},
                         TCase{Longer.c_str(), Long}, TCase{Longer.c_str(), Short}}) {
    fs::remove(Path);
    if (C.Before) std::ofstream(Path, std::ios::binary) << C.Before;
    TFileSink Sink(Path.string());
    for (size_t From = 0; From < C.Lines.size();) {
      const size_t End = C.Lines.find("\r\n", From);
      const size_t Blanks = C.Lines.find_first_not_of(' ', From) - From;
      Sink.WriteLine(std::string_view(C.Lines).substr(From + Blanks, End - From - Blanks), Blanks);
      From = End + 2;
    }
    EXPECT_TRUE(Sink.Close());
    EXPECT_EQ(ReadBytes(Path), C.Lines) << (C.Before ? std::strlen(C.Before) : 0) << " bytes before";
  }
  fs::remove(Path);
}

// Bytes written as they stand (a group's copy), of any length, land between the lines
// around them, in memory and in a file whose buffer they pass many times over.
TEST(OutputSink, BytesAsTheyStandLandBetweenTheLines) {
  std::string Copy;
  for (int I = 0; Copy.size() < 300000; ++I) Copy += "  Traite" + std::to_string(I) + ";\r\n";
  const std::string Expected = "begin\r\n" + Copy + "    if TypeSymbole = SymbA then\r\n" +
                               Copy.substr(0, 7) + "end.\r\n";
  auto WriteAll = [&Copy, &Expected](TOutputSink& Sink) {
    Sink.WriteLine("begin");
    Sink.WriteBytes(Copy);
    Sink.WritePieces(4, "if TypeSymbole = Symb", std::string_view("A"), " then");
    Sink.WriteBytes(std::string_view(Copy).substr(0, 7));
    Sink.WriteLine("end.");
    EXPECT_EQ(Sink.Written(), Expected.size());
  };
  TMemorySink Memory;
  WriteAll(Memory);
  EXPECT_EQ(Memory.Text(), Expected);
  TCountingSink Counted;  // drops each buffer full, counts every byte
  WriteAll(Counted);
  const fs::path Path = fs::temp_directory_path() / ("veldor_bytes_" + std::to_string(::getpid()));
  {
    TFileSink File(Path.string());
    WriteAll(File);
    EXPECT_TRUE(File.Close());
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
}

// Past the file-size limit the write fails (SIGXFSZ ignored, as the programs do): the
// earlier file stands as it was, its mode too, and no other file is left beside it; a sink
// never closed leaves the earlier file too.
TEST(OutputSink, AFailedWriteKeepsTheEarlierFileAlone) {
  char Template[] = "/tmp/veldor-sink-XXXXXX";
  ASSERT_NE(::mkdtemp(Template), nullptr);
  const fs::path Dir = Template, Path = Dir / "T.PAS";
  const std::string Earlier(5000, 'o');
  std::ofstream(Path, std::ios::binary) << Earlier;
  fs::permissions(Path, fs::perms(0640));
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
  EXPECT_TRUE(ReadBytes(Path) == Earlier);
  {
    TFileSink Dropped(Path.string());
    Dropped.WriteLine("never closed");
  }
  EXPECT_TRUE(ReadBytes(Path) == Earlier);
  std::vector<fs::path> Left(fs::directory_iterator(Dir), fs::directory_iterator{});
  EXPECT_EQ(Left, std::vector<fs::path>{Path});
  // A complete write takes the earlier file's mode.
  TFileSink Whole(Path.string());
  Whole.WriteLine("end.");
  EXPECT_TRUE(Whole.Close());
  EXPECT_EQ(ReadBytes(Path), "end.\r\n");
  EXPECT_EQ(fs::status(Path).permissions(), fs::perms(0640));
  fs::remove_all(Dir);
}

// The grammar itself is refused under any name: itself, a symbolic link, a hard link.
TEST(OutputSink, RefusesTheGrammarUnderAnyName) {
  char Template[] = "/tmp/veldor-sink-XXXXXX";
  ASSERT_NE(::mkdtemp(Template), nullptr);
  const fs::path Dir = Template, Grammar = Dir / "G.GRM";
  std::ofstream(Grammar, std::ios::binary) << "s = X .\r\n";
  fs::create_symlink(Grammar, Dir / "SYM.PAS");
  fs::create_hard_link(Grammar, Dir / "HARD.PAS");
  for (const char* Name : {"G.GRM", "SYM.PAS", "HARD.PAS"}) {
    TFileSink Sink((Dir / Name).string(), Grammar.string());
    EXPECT_TRUE(Sink.Failed()) << Name;
    Sink.WriteLine("Program G;");
    EXPECT_FALSE(Sink.Close()) << Name;
    EXPECT_EQ(Sink.FailureReason(), SourceRefusal) << Name;
  }
  EXPECT_EQ(ReadBytes(Grammar), "s = X .\r\n");
  TFileSink Other((Dir / "G.PAS").string(), Grammar.string());
  Other.WriteLine("Program G;");
  EXPECT_TRUE(Other.Close());
  fs::remove_all(Dir);
}

}  // namespace
