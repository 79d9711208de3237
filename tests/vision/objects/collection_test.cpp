// Collections: ownership (items freed exactly once), order, growth, sorted insertion,
// duplicates and search.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vision/objects/collection.h"
#include "vision/objects/sorted_collection.h"
#include "vision/objects/string_collection.h"

namespace {

// An item that records its own destruction.
struct Tracked : TObject {
  // Freed is kept as a reference, so the vector must outlive each item. The tests declare it
  // before the collection, which is therefore destroyed first.
  Tracked(int v, std::vector<int>& freed) : Value(v), Freed(freed) {}
  ~Tracked() override { Freed.push_back(Value); }
  int Value;
  std::vector<int>& Freed;
};

// The index must be in range: At gives null outside it, and this would dereference that.
int ValueAt(const TCollection& c, int i) { return static_cast<Tracked*>(c.At(i))->Value; }

TEST(CollectionTest, KeepsInsertionOrderAndGrowsByDelta) {
  std::vector<int> freed;
  TCollection c(2, 3);
  for (int v = 0; v < 5; ++v) {
    // Insert returns the index of the new item, which equals v because items are appended.
    EXPECT_EQ(c.Insert(new Tracked(v, freed)), v);
  }
  EXPECT_EQ(c.Count(), 5);
  // The third Insert finds both slots taken and adds three; the fourth and fifth fill them without
  // growing again.
  EXPECT_EQ(c.Limit(), 5);  // 2, then +3
  for (int v = 0; v < 5; ++v) {
    EXPECT_EQ(ValueAt(c, v), v);
  }
  EXPECT_EQ(c.At(5), nullptr);
  EXPECT_EQ(c.At(-1), nullptr);
}

TEST(CollectionTest, FreeingAndDeletingRespectOwnership) {
  std::vector<int> freed;
  auto* kept = new Tracked(99, freed);
  {
    // The inner block ends the collection's life before the final checks, so the destructor's work
    // can be seen in freed.
    TCollection c;
    for (int v = 0; v < 4; ++v) {
      c.Insert(new Tracked(v, freed));
    }
    c.Insert(kept);
    // Destroys the item as well as removing it: 0, 1, 2, 3, 99 becomes 0, 2, 3, 99.
    c.AtFree(1);
    EXPECT_EQ(freed, std::vector<int>{1});
    c.Delete(kept);  // out of the collection, still alive
    EXPECT_EQ(c.IndexOf(kept), -1);
    EXPECT_EQ(c.Count(), 3);
    EXPECT_EQ(ValueAt(c, 1), 2);
    c.AtInsert(0, new Tracked(7, freed));
    EXPECT_EQ(ValueAt(c, 0), 7);
  }
  // The destructor freed the rest, once each; the deleted item was left alone.
  EXPECT_EQ(freed, (std::vector<int>{1, 7, 0, 2, 3}));
  // Delete handed the item back to the test, so it has to be freed here.
  delete kept;
}

TEST(CollectionTest, ForEachFirstThatLastThat) {
  std::vector<int> freed;
  TCollection c;
  // 8 occurs twice, at 1 and 3, so a search from the front and one from the back must find
  // different items.
  for (int v : {3, 8, 5, 8}) {
    c.Insert(new Tracked(v, freed));
  }
  int sum = 0;
  c.ForEach([&sum](void* p) { sum += static_cast<Tracked*>(p)->Value; });
  EXPECT_EQ(sum, 24);
  auto isEight = [](void* p) { return static_cast<Tracked*>(p)->Value == 8; };
  EXPECT_EQ(c.FirstThat(isEight), c.At(1));
  EXPECT_EQ(c.LastThat(isEight), c.At(3));
  EXPECT_EQ(c.FirstThat([](void*) { return false; }), nullptr);
  c.FreeAll();
  EXPECT_EQ(c.Count(), 0);
  EXPECT_EQ(freed.size(), 4u);
}

// Sorted by the item's Value, through KeyOf.
class TValueCollection : public TSortedCollection {
 public:
  // Receives keys, not items: both pointers lead to an int, as KeyOf supplies them. Comparing
  // instead of subtracting cannot overflow.
  int Compare(void* a, void* b) override {
    const int x = *static_cast<int*>(a);
    const int y = *static_cast<int*>(b);
    return x < y ? -1 : (x > y ? 1 : 0);
  }
  // The key is the address of the item's own field, so it is valid only while the item lives.
  void* KeyOf(void* item) override { return &static_cast<Tracked*>(item)->Value; }
};

TEST(SortedCollectionTest, InsertsInOrderAndRefusesDuplicates) {
  std::vector<int> freed;
  TValueCollection c;
  for (int v : {5, 1, 9, 3}) {
    EXPECT_GE(c.Insert(new Tracked(v, freed)), 0);
  }
  auto* dup = new Tracked(3, freed);
  EXPECT_EQ(c.Insert(dup), -1);  // refused: the caller still owns it
  EXPECT_EQ(c.IndexOf(dup), -1);
  delete dup;
  std::vector<int> order;
  c.ForEach([&order](void* p) { order.push_back(static_cast<Tracked*>(p)->Value); });
  EXPECT_EQ(order, (std::vector<int>{1, 3, 5, 9}));
}

TEST(SortedCollectionTest, DuplicatesGoAfterTheirEquals) {
  std::vector<int> freed;
  TValueCollection c;
  c.Duplicates = true;
  auto* first = new Tracked(4, freed);
  auto* second = new Tracked(4, freed);
  c.Insert(new Tracked(2, freed));
  c.Insert(first);
  c.Insert(new Tracked(6, freed));
  // The collection holds 2, 4, 6; the second 4 goes behind the first and before 6, at index 2.
  EXPECT_EQ(c.Insert(second), 2);
  EXPECT_EQ(c.At(1), first);
  // Both items compare equal, so IndexOf has to tell them apart by their address.
  EXPECT_EQ(c.IndexOf(second), 2);
  EXPECT_EQ(c.IndexOf(first), 1);
}

TEST(SortedCollectionTest, SearchGivesThePlaceOfAbsentKeys) {
  std::vector<int> freed;
  TValueCollection c;
  for (int v : {10, 20, 30}) {
    c.Insert(new Tracked(v, freed));
  }
  struct Case {
    int key;
    bool found;
    int index;
  };
  for (const Case& k : {Case{5, false, 0}, Case{10, true, 0}, Case{25, false, 2},
                        Case{30, true, 2}, Case{31, false, 3}}) {
    int key = k.key;
    // Starts at -1 to show that Search sets the index for an absent key too: 25 belongs at 2,
    // before 30, and 31 at 3, past the end.
    int index = -1;
    EXPECT_EQ(c.Search(&key, index), k.found) << k.key;
    EXPECT_EQ(index, k.index) << k.key;
  }
}

TEST(StringCollectionTest, SortsAsUnsignedBytes) {
  TStringCollection c;
  // The bytes 0x82 and 0xE9 would be negative as signed chars and would then sort before "B".
  for (const char* s : {"b", "\x82t\xE9", "B", "a", "ab"}) {
    c.InsertString(s);
  }
  EXPECT_EQ(c.InsertString("ab"), -1);
  ASSERT_EQ(c.Count(), 5);
  // Upper case before lower case, and bytes from 128 up after all of ASCII.
  const std::vector<std::string> expected{"B", "a", "ab", "b", "\x82t\xE9"};
  for (int i = 0; i < c.Count(); ++i) {
    EXPECT_EQ(c.StringAt(i), expected[static_cast<size_t>(i)]) << i;
  }
}

}  // namespace
