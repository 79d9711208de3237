// THelpFile over TDosStream: topics written and read back through the index,
// the no-help topic, and files that are not help files.
#include "vision/help/help_file.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "tests/support/test_files.h"
#include "vision/help/help_file_writer.h"

namespace {

// Writes a small help file with WriteHelpFile, then reads it back through THelpFile on a
// TDosStream and looks topics up by context number. The sample has two topics under three
// contexts, and the damaged variants are cut or altered from its bytes. Opening trouble shows in
// the stream's Status, while GetTopic still returns a topic with the no-help text, so the tests
// check both.
class HelpFileTest : public testing::Test {
 protected:
  void WriteSample() {
    THelpTopic contents;
    contents.AddParagraph(false, " Contents");
    contents.AddParagraph(true, "Read about files here.");
    // The first paragraph takes offsets 0 to 8, so 9 + 11 = 20 is where "files" starts in the
    // second, 5 characters long.
    contents.AddCrossRef({0xFF02, 9 + 11, 5});
    THelpTopic files;
    files.AddParagraph(true, "Files open and save.");
    TDosStream out(file_, stCreate);
    // The contexts are passed unsorted on purpose: a file with its contexts out of order is
    // rejected on opening, so the writer has to sort them.
    ASSERT_TRUE(WriteHelpFile(out, {contents, files}, {{0xFF02, 1}, {0, 0}, {0xFF01, 1}}));
  }

  TempDir temp_{"help"};
  std::string file_ = (temp_.Path() / "TEST.HLP").string();
};

TEST_F(HelpFileTest, TopicsByContextWithTheirCrossRefs) {
  WriteSample();
  THelpFile help(new TDosStream(file_, stOpenRead));
  ASSERT_EQ(help.Stream->Status, stOk);

  std::unique_ptr<THelpTopic> contents(help.GetTopic(0));
  ASSERT_NE(contents, nullptr);
  ASSERT_EQ(contents->Paragraphs().size(), 2u);
  EXPECT_FALSE(contents->Paragraphs()[0].Wrap);
  EXPECT_EQ(contents->Paragraphs()[1].Text, "Read about files here.");
  ASSERT_EQ(contents->NumCrossRefs(), 1);
  EXPECT_EQ(contents->CrossRefs()[0].Ref, 0xFF02);
  EXPECT_EQ(contents->CrossRefs()[0].Offset, 20);
  EXPECT_EQ(contents->CrossRefs()[0].Length, 5);

  for (uint16_t context : {0xFF01, 0xFF02}) {  // two contexts, one topic
    std::unique_ptr<THelpTopic> files(help.GetTopic(context));
    ASSERT_EQ(files->Paragraphs().size(), 1u) << context;
    EXPECT_EQ(files->Paragraphs()[0].Text, "Files open and save.") << context;
  }
}

TEST_F(HelpFileTest, ContextWithoutTopicGivesTheNoHelpText) {
  WriteSample();
  THelpFile help(new TDosStream(file_, stOpenRead));
  // These fall between two known contexts, just below and just above the 0xFF01 and 0xFF02 pair,
  // and at the top of the 16-bit range.
  for (uint16_t context : {1, 0xFF00, 0xFF03, 0xFFFF}) {
    std::unique_ptr<THelpTopic> topic(help.GetTopic(context));
    // Lines exist only for a given width; 60 holds the 34-character message on one line.
    topic->SetWidth(60);
    ASSERT_EQ(topic->NumLines(), 1) << context;
    EXPECT_EQ(topic->GetLine(0), "No help available in this context.") << context;
    EXPECT_EQ(topic->NumCrossRefs(), 0);
  }
  // An unknown context is an ordinary answer and leaves no error on the stream.
  EXPECT_EQ(help.Stream->Status, stOk);
}

TEST_F(HelpFileTest, MissingFileOrDirectoryFailsToOpen) {
  for (const std::string& name : {file_ + ".missing", std::string(""),
                                  std::filesystem::temp_directory_path().string()}) {
    THelpFile help(new TDosStream(name, stOpenRead));
    EXPECT_EQ(help.Stream->Status, stInitError) << "'" << name << "'";
    std::unique_ptr<THelpTopic> topic(help.GetTopic(0));
    EXPECT_EQ(topic->Paragraphs().at(0).Text, sNoHelpAvailable);
  }
}

TEST_F(HelpFileTest, DamagedFilesAreRejectedOrReadAsNoHelp) {
  WriteSample();
  const std::string good = FileText(file_);
  // fileRejected tells damage noticed on opening from damage met only when the topic is read.
  struct Case {
    const char* what;
    std::string bytes;
    bool fileRejected;
  } cases[] = {
      {"empty", "", true},
      {"text file", ".topic Contents=0\nHello\n", true},
      {"other version", good.substr(0, 4) + '\x02' + good.substr(5), true},
      {"cut after the header", good.substr(0, 12), true},
      {"contexts out of order", [&] {
         // Trading two byte pairs keeps the length and all other bytes, so only the order can
         // cause the rejection.
         std::string b = good;
         std::swap(b[10], b[14]);
         std::swap(b[11], b[15]);
         return b;
       }(), true},
      {"topic record cut", good.substr(0, good.size() - 6), false},
  };
  for (const Case& c : cases) {
    WriteFileText(file_, c.bytes);
    THelpFile help(new TDosStream(file_, stOpenRead));
    // Checked before GetTopic, so it shows what opening alone found.
    EXPECT_EQ(help.Stream->Status, c.fileRejected ? stError : stOk) << c.what;
    std::unique_ptr<THelpTopic> topic(help.GetTopic(0xFF01));
    ASSERT_NE(topic, nullptr) << c.what;
    EXPECT_EQ(topic->Paragraphs().at(0).Text, sNoHelpAvailable) << c.what;
  }
}

}  // namespace
