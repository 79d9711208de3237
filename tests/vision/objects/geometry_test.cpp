// TRect and TCommandSet: intersection, union, containment, and the set's edge at 255.
#include <gtest/gtest.h>

#include "vision/objects/command_set.h"
#include "vision/objects/rect.h"

namespace {

// Pins down rectangles whose corner A is inside and whose corner B lies just past the last cell,
// and a command set that can switch off only commands up to 255. Operations such as Intersect,
// Move and Disable change the object they are called on, so the tests copy a value first or follow
// it from step to step.
TEST(RectTest, IntersectAndUnion) {
  struct Case {
    TRect a, b, intersection, unionRect;
  };
  const Case cases[] = {
      {{0, 0, 10, 5}, {5, 2, 20, 8}, {5, 2, 10, 5}, {0, 0, 20, 8}},
      {{0, 0, 10, 5}, {2, 1, 4, 3}, {2, 1, 4, 3}, {0, 0, 10, 5}},
      // Disjoint and touching rectangles share no cell: the intersection is empty.
      {{0, 0, 5, 5}, {5, 0, 10, 5}, {}, {0, 0, 10, 5}},
      {{0, 0, 5, 5}, {7, 7, 9, 9}, {}, {0, 0, 9, 9}},
  };
  for (const Case& c : cases) {
    TRect i = c.a;
    i.Intersect(c.b);
    EXPECT_EQ(i, c.intersection) << c.b.A.X << "," << c.b.A.Y;
    EXPECT_EQ(i.Empty(), c.intersection.Empty());
    TRect u = c.a;
    u.Union(c.b);
    EXPECT_EQ(u, c.unionRect);
  }
}

TEST(RectTest, ContainsExcludesTheBottomRightCorner) {
  const TRect r(2, 3, 5, 6);
  // The rectangle covers columns 2 to 4 and rows 3 to 5.
  EXPECT_TRUE(r.Contains({2, 3}));
  EXPECT_TRUE(r.Contains({4, 5}));
  EXPECT_FALSE(r.Contains({5, 5}));
  EXPECT_FALSE(r.Contains({4, 6}));
  EXPECT_FALSE(r.Contains({1, 3}));
}

TEST(RectTest, MoveAndGrow) {
  TRect r(1, 1, 4, 4);
  r.Move(2, -1);
  EXPECT_EQ(r, TRect(3, 0, 6, 3));
  // Negative growth pulls all four edges in by one: 3, 0, 6, 3 becomes 4, 1, 5, 2.
  r.Grow(-1, -1);
  EXPECT_EQ(r, TRect(4, 1, 5, 2));
  r.Grow(-1, 0);
  // The edges have crossed, A.X at 5 and B.X at 4, which counts as empty too.
  EXPECT_TRUE(r.Empty());
}

TEST(CommandSetTest, EnableDisableAndCommandsAbove255) {
  TCommandSet s{1, 4, 200};
  EXPECT_TRUE(s.Has(4));
  EXPECT_FALSE(s.Has(5));
  s.Disable(TCommandSet{4, 200});
  EXPECT_FALSE(s.Has(4));
  EXPECT_FALSE(s.Has(200));
  EXPECT_TRUE(s.Has(1));
  // Commands above 255 cannot be disabled.
  s.Disable(300);
  EXPECT_TRUE(s.Has(300));
  // Even an empty set has 256, while 255 is the last command it really tracks.
  EXPECT_TRUE(TCommandSet{}.Has(256));
  EXPECT_FALSE(TCommandSet{}.Has(255));
  EXPECT_EQ((TCommandSet{1, 2} & TCommandSet{2, 3}), TCommandSet{2});
  EXPECT_EQ((TCommandSet{1} | TCommandSet{3}), (TCommandSet{1, 3}));
}

}  // namespace
