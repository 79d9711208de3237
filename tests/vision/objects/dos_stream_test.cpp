// TDosStream: open modes, reading and writing, positions, and the rule that
// the first error stands and stops the stream until Reset.
#include "vision/objects/dos_stream.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_files.h"

namespace {

// Checks a file stream by its Status, ErrorInfo, position and size, and by the bytes it leaves on
// disk. Each test gets a new fixture with its own temporary directory, so TEST.DAT does not exist
// until the test creates it, either through WriteFileText or by opening a stream with stCreate.
class DosStreamTest : public testing::Test {
 protected:
  TempDir temp_{"stream"};
  // Must stay below temp_: members are initialised in order of declaration, and this one uses its
  // path.
  std::string file_ = (temp_.Path() / "TEST.DAT").string();
};

TEST_F(DosStreamTest, CreateWriteThenReadBack) {
  {
    // The block closes the file before it is opened again for reading.
    TDosStream out(file_, stCreate);
    ASSERT_EQ(out.Status, stOk);
    out.Write("hello, world", 12);
    EXPECT_EQ(out.GetPos(), 12);
    // Position 7 is the w of "world"; writing one byte there replaces it, so the size stays 12.
    out.Seek(7);
    out.Write("W", 1);
    EXPECT_EQ(out.GetSize(), 12);
    EXPECT_EQ(out.Status, stOk);
  }
  TDosStream in(file_, stOpenRead);
  ASSERT_EQ(in.Status, stOk);
  // One byte more than is read, all zero, so the text ends in a null.
  char text[13] = {};
  in.Read(text, 12);
  EXPECT_STREQ(text, "hello, World");
  EXPECT_EQ(in.Status, stOk);
}

TEST_F(DosStreamTest, CreateEmptiesAnExistingFile) {
  WriteFileText(file_, "old content");
  TDosStream out(file_, stCreate);
  EXPECT_EQ(out.GetSize(), 0);
}

TEST_F(DosStreamTest, OpenFailures) {
  struct Case {
    std::string name;
    uint16_t mode;
  } cases[] = {
      {file_ + ".missing", stOpenRead},
      {file_ + ".missing", stOpen},
      {"", stOpenRead},
      {std::filesystem::temp_directory_path().string(), stOpenRead},
      {"/no/such/dir/FILE", stCreate},
      {file_, 0x1234},
  };
  for (const Case& c : cases) {
    // A failed open does not throw; it shows in Status, with a non-zero ErrorInfo beside it.
    TDosStream stream(c.name, c.mode);
    EXPECT_EQ(stream.Status, stInitError) << "'" << c.name << "' mode " << c.mode;
    EXPECT_NE(stream.ErrorInfo, 0) << c.name;
  }
}

TEST_F(DosStreamTest, ReadPastEndZeroesAndStopsTheStream) {
  WriteFileText(file_, "abc");
  TDosStream in(file_, stOpenRead);
  char buffer[6] = {'x', 'x', 'x', 'x', 'x', 'x'};
  // Five bytes are asked of a file of three: a, b, c arrive and the other two become zero.
  in.Read(buffer, 5);
  EXPECT_EQ(in.Status, stReadError);
  EXPECT_EQ(std::string(buffer, 5), std::string("abc\0\0", 5));

  in.Seek(0);  // ignored: the first error stands
  char again = 'x';
  in.Read(&again, 1);
  EXPECT_EQ(again, '\0');
  EXPECT_EQ(in.GetPos(), -1);
  EXPECT_EQ(in.Status, stReadError);

  in.Reset();
  // Position 1 gives b, so after Reset both Seek and Read work again.
  in.Seek(1);
  in.Read(&again, 1);
  EXPECT_EQ(again, 'b');
  EXPECT_EQ(in.Status, stOk);
}

TEST_F(DosStreamTest, WriteToReadOnlyStreamIsAWriteError) {
  WriteFileText(file_, "abc");
  TDosStream in(file_, stOpenRead);
  in.Write("z", 1);
  EXPECT_EQ(in.Status, stWriteError);
}

TEST_F(DosStreamTest, TruncateCutsAtThePosition) {
  TDosStream stream(file_, stCreate);
  stream.Write("0123456789", 10);
  stream.Seek(4);
  // Cuts at position 4, which keeps "0123".
  stream.Truncate();
  EXPECT_EQ(stream.GetSize(), 4);
  EXPECT_EQ(stream.Status, stOk);
}

}  // namespace
