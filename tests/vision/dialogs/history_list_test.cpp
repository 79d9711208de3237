// History lists: newest first, duplicates moved up, empties ignored, ids apart.
#include "vision/dialogs/history_list.h"

#include <gtest/gtest.h>

namespace {

TEST(HistoryList, NewestFirstWithoutDuplicates) {
  ClearHistory();
  HistoryAdd(1, "alpha");
  HistoryAdd(1, "beta");
  HistoryAdd(1, "");
  // The second add of "alpha" moves it ahead of "beta", and the empty text before it leaves no
  // entry, so id 1 still holds two strings.
  HistoryAdd(1, "alpha");
  HistoryAdd(2, "other");
  ASSERT_EQ(HistoryCount(1), 2);
  EXPECT_EQ(HistoryStr(1, 0), "alpha");
  EXPECT_EQ(HistoryStr(1, 1), "beta");
  EXPECT_EQ(HistoryStr(1, 2), "");
  EXPECT_EQ(HistoryStr(1, -1), "");
  EXPECT_EQ(HistoryCount(2), 1);
  EXPECT_EQ(HistoryCount(3), 0);
}

TEST(HistoryList, OldestEntriesLeaveALongList) {
  ClearHistory();
  for (int i = 0; i < 1000; ++i) HistoryAdd(7, "entry " + std::to_string(i));
  EXPECT_LT(HistoryCount(7), 1000);
  EXPECT_EQ(HistoryStr(7, 0), "entry 999");
  // The limit itself is left open: if n entries remain they are the newest n, so the last is
  // number 1000 - n.
  EXPECT_EQ(HistoryStr(7, HistoryCount(7) - 1), "entry " + std::to_string(1000 - HistoryCount(7)));
}

}  // namespace
