// TNameIndex: the first item entered under a name stays; names that share a hash slot
// or arrive while the table grows are all found again.
#include "grammar/name_index.h"

#include <gtest/gtest.h>

#include <deque>
#include <string>

namespace {

struct TNamed {
  std::string Name;
};

using TIndex = TNameIndex<const TNamed, &TNamed::Name>;

TEST(NameIndex, TheFirstItemOfANameStays) {
  TIndex Index;
  const TNamed A1{"a"}, A2{"a"}, Empty{""};
  EXPECT_EQ(Index.Find("a"), nullptr);  // empty: no slot to look at
  EXPECT_TRUE(Index.Insert(&A1));
  EXPECT_FALSE(Index.Insert(&A2));
  EXPECT_EQ(Index.Find("a"), &A1);
  EXPECT_EQ(Index.Find(""), nullptr);
  EXPECT_EQ(Index.Find("A"), nullptr);
  EXPECT_TRUE(Index.Insert(&Empty));  // the empty name is a name like any other
  EXPECT_EQ(Index.Find(""), &Empty);
  Index.Clear();
  EXPECT_EQ(Index.Find("a"), nullptr);
  EXPECT_TRUE(Index.Insert(&A2));
  EXPECT_EQ(Index.Find("a"), &A2);
}

// Many more names than the first 64 slots, names that differ in one byte only, and bytes
// past 127: every one keeps its own item through each growth.
TEST(NameIndex, EveryNameIsFoundAfterGrowing) {
  std::deque<TNamed> Items;
  for (int I = 0; I < 3000; ++I) {
    Items.push_back({"r" + std::to_string(I)});
    Items.push_back({std::string(1, static_cast<char>(128 + I % 128)) + std::to_string(I / 128)});
  }
  TIndex Index;
  for (const TNamed& Item : Items) ASSERT_TRUE(Index.Insert(&Item)) << Item.Name;
  const TNamed Again{"r7"};
  for (const TNamed& Item : Items) ASSERT_EQ(Index.Find(Item.Name), &Item) << Item.Name;
  EXPECT_FALSE(Index.Insert(&Again));
  EXPECT_EQ(Index.Find("r3000"), nullptr);
  EXPECT_EQ(Index.Find("r"), nullptr);
}

}  // namespace
