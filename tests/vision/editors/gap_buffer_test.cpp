// The gap buffer's reads against the plain text they stand for: every range before, across and
// wholly after the gap, for the gap at each place an edit can leave it.
#include "vision/editors/gap_buffer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "vision/editors/edit_core.h"

namespace {

TEST(GapBuffer, CountAndSliceMatchThePlainTextWhereverTheGapIs) {
  const std::string Text = "a\rbb\r\rc\rddd\r";
  for (size_t Gap = 0; Gap <= Text.size(); ++Gap) {
    TGapBuffer B;
    ASSERT_TRUE(B.Assign(Text));
    ASSERT_TRUE(B.Replace(Gap, Gap, "\r"));   // the edit leaves the gap after it
    ASSERT_TRUE(B.Replace(Gap, Gap + 1, ""));
    ASSERT_EQ(std::string(B.Front()) + std::string(B.Back()), Text);
    for (size_t From = 0; From <= Text.size(); ++From) {
      for (size_t To = From; To <= Text.size(); ++To) {
        const size_t Expected = static_cast<size_t>(std::count(Text.begin() + From, Text.begin() + To, '\r'));
        EXPECT_EQ(B.Count('\r', From, To), Expected) << "gap at " << Gap << ", range " << From << ".." << To;
        EXPECT_EQ(B.Slice(From, To), Text.substr(From, To - From)) << "gap at " << Gap;
      }
    }
  }
}

// What a user sees of it: after one edit at the top, Down twice is on the third line.
TEST(GapBuffer, LineNumberAfterAnEditAndTwoLinesDown) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("one\r\ntwo\r\nthree\r\nfour\r\n"));
  E.SetCurPtr(0, false);
  E.InsertText("x", false);
  for (int Down = 1; Down <= 3; ++Down) {
    E.SetCurPtr(E.LineMove(E.CurPtr, 1), false);
    EXPECT_EQ(E.CurLine(), Down) << "after " << Down << " lines down";
  }
}

}  // namespace
