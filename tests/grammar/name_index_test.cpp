// TNameIndex: the first value entered under a name stays; names that share a hash slot
// or arrive while the table grows are all found again.
#include "grammar/name_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(NameIndex, TheFirstValueOfANameStays) {
  TNameIndex<const int> Index;
  const int One = 1, Two = 2;
  EXPECT_EQ(Index.Find("a"), nullptr);  // empty: no slot to look at
  EXPECT_TRUE(Index.Insert("a", &One));
  EXPECT_FALSE(Index.Insert("a", &Two));
  EXPECT_EQ(Index.Find("a"), &One);
  EXPECT_EQ(Index.Find(""), nullptr);
  EXPECT_EQ(Index.Find("A"), nullptr);
  EXPECT_TRUE(Index.Insert("", &Two));  // the empty name is a name like any other
  EXPECT_EQ(Index.Find(""), &Two);
  Index.Clear();
  EXPECT_EQ(Index.Find("a"), nullptr);
  EXPECT_TRUE(Index.Insert("a", &Two));
  EXPECT_EQ(Index.Find("a"), &Two);
}

// Many more names than the first 64 slots, names that differ in one byte only, and bytes
// past 127: every one keeps its own value through each growth.
TEST(NameIndex, EveryNameIsFoundAfterGrowing) {
  std::vector<std::string> Names;
  for (int I = 0; I < 3000; ++I) {
    Names.push_back("r" + std::to_string(I));
    Names.push_back(std::string(1, static_cast<char>(128 + I % 128)) + std::to_string(I / 128));
  }
  TNameIndex<const std::string> Index;
  for (const std::string& Name : Names) ASSERT_TRUE(Index.Insert(Name, &Name)) << Name;
  for (const std::string& Name : Names) {
    ASSERT_EQ(Index.Find(Name), &Name) << Name;
    ASSERT_FALSE(Index.Insert(Name, &Names.front())) << Name;
  }
  EXPECT_EQ(Index.Find("r3000"), nullptr);
  EXPECT_EQ(Index.Find("r"), nullptr);
}

}  // namespace
