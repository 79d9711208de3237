// TKeyTable: every key kept finds its own value across the table's growths (each past half
// full), keys apart only in their top bits are told apart, a key kept again keeps its first
// value, and a cleared table holds nothing.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>

#include "analysis/key_table.h"

namespace {

TEST(KeyTable, KeepsEveryKeyAcrossItsGrowths) {
  TKeyTable<int> Table;
  std::map<uint64_t, int> Kept;
  // Counts just past each growth (33 past the first 64 slots' half, 65, 129, ...) and keys
  // of every shape: small, stacks and steps packed in two halves, the largest allowed.
  for (int I = 0; I < 5000; ++I) {
    const uint64_t Keys[] = {static_cast<uint64_t>(I), static_cast<uint64_t>(I) << 32 | 7u,
                             TKeyTable<int>::NoKey - 1 - static_cast<uint64_t>(I)};
    for (uint64_t Key : Keys) {
      bool New = false;
      const int Value = Table.Insert(Key, static_cast<int>(Kept.size()), New);
      const auto [It, Made] = Kept.try_emplace(Key, static_cast<int>(Kept.size()));
      ASSERT_EQ(New, Made) << Key;
      ASSERT_EQ(Value, It->second) << Key;
    }
    if (I == 10 || I == 11 || I == 21 || I == 22 || I == 42 || I == 43 || I == 4999) {
      ASSERT_EQ(Table.Size(), Kept.size());
      for (const auto& [Key, Value] : Kept) {
        const int* Found = Table.Find(Key);
        ASSERT_NE(Found, nullptr) << Key << " after " << Kept.size();
        EXPECT_EQ(*Found, Value) << Key;
      }
      EXPECT_EQ(Table.Find(static_cast<uint64_t>(I) + 1000000), nullptr);
    }
  }
}

TEST(KeyTable, KeysApartInTheirTopBitsAndAKeyKeptAgain) {
  TKeyTable<int> Table;
  bool New = false;
  for (int I = 0; I < 31; ++I) Table.Insert(static_cast<uint64_t>(I) << 58, I, New);
  for (int I = 0; I < 31; ++I) {
    ASSERT_NE(Table.Find(static_cast<uint64_t>(I) << 58), nullptr) << I;
    EXPECT_EQ(*Table.Find(static_cast<uint64_t>(I) << 58), I);
    EXPECT_EQ(Table.Insert(static_cast<uint64_t>(I) << 58, -1, New), I);
    EXPECT_FALSE(New);
  }
  EXPECT_EQ(Table.Size(), 31u);
  Table.Clear();
  EXPECT_EQ(Table.Size(), 0u);
  EXPECT_EQ(Table.Find(0), nullptr);
  EXPECT_EQ(Table.Insert(0, 5, New), 5);
  EXPECT_TRUE(New);
}

}  // namespace
