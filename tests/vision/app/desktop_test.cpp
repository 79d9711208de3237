// The desktop: F6 and Shift+F6 through the windows, tile and cascade layouts,
// and the error when the desktop is too small for a cascade.
#include <gtest/gtest.h>

#include "tests/support/app_driver.h"
#include "tests/vision/app/test_windows.h"
#include "vision/app/application.h"

namespace {

using Order = std::vector<std::string>;

TEST(DeskTop, NextAndPreviousCycleTheWindows) {
  const struct {
    std::vector<uint16_t> keys;
    Order order;  // front to back afterwards
  } cases[] = {
      {{}, {"C", "B", "A"}},
      {{kbF6}, {"A", "C", "B"}},
      {{kbF6, kbF6}, {"B", "A", "C"}},
      {{kbF6, kbF6, kbF6}, {"C", "B", "A"}},
      {{kbShiftF6}, {"B", "A", "C"}},
      {{kbShiftF6, kbShiftF6}, {"A", "C", "B"}},
      {{kbF6, kbShiftF6}, {"C", "B", "A"}},
  };
  for (const auto& c : cases) {
    AppDriver driver;
    auto app = driver.Start<TApplication>();
    for (const char* title : {"A", "B", "C"}) {
      app->InsertWindow(new TestWindow(TRect(0, 0, 30, 10), title));
    }
    for (uint16_t key : c.keys) driver.Script().PushKey(key);
    Order order;
    std::string current;
    driver.Script().PushCheck([&] {
      order = WindowOrder();
      current = CurrentTitle();
    });
    driver.Run(*app);
    EXPECT_EQ(order, c.order) << c.keys.size() << " keys";
    EXPECT_EQ(current, c.order.front());
  }
}

// The bounds of the windows from the rearmost to the front one.
std::vector<TRect> BoundsBackToFront() {
  std::vector<TRect> bounds;
  DeskTop->ForEach([&](TView* v) {
    if (dynamic_cast<TWindow*>(v) != nullptr) bounds.insert(bounds.begin(), v->GetBounds());
  });
  return bounds;
}

TEST(DeskTop, TileAndCascadeArrangeTileableWindows) {
  // The desktop of an 80 x 25 screen is 80 x 23.
  const struct {
    const char* name;
    uint16_t command;
    int count;
    std::vector<TRect> bounds;  // rearmost first; the last one is not tileable
  } cases[] = {
      {"tile one", cmTile, 1, {{0, 0, 80, 23}, {50, 15, 70, 22}}},
      {"tile three in a row", cmTile, 3,
       {{0, 0, 26, 23}, {26, 0, 53, 23}, {53, 0, 80, 23}, {50, 15, 70, 22}}},
      {"tile five: the last column takes three", cmTile, 5,
       {{0, 0, 40, 11}, {0, 11, 40, 23}, {40, 0, 80, 7}, {40, 7, 80, 15}, {40, 15, 80, 23},
        {50, 15, 70, 22}}},
      {"cascade three", cmCascade, 3,
       {{0, 0, 80, 23}, {1, 1, 80, 23}, {2, 2, 80, 23}, {50, 15, 70, 22}}},
  };
  for (const auto& c : cases) {
    AppDriver driver;
    auto app = driver.Start<TApplication>();
    for (int i = 0; i < c.count; ++i) {
      app->InsertWindow(new TestWindow(TRect(i, i, 30 + i, 10 + i), std::to_string(i)));
    }
    // Inserted last, it is in front; its place must not change.
    app->InsertWindow(new TestWindow(TRect(50, 15, 70, 22), "fixed", wnNoNumber, false));
    driver.Script().PushCommand(c.command);
    std::vector<TRect> bounds;
    driver.Script().PushCheck([&] { bounds = BoundsBackToFront(); });
    driver.Run(*app);
    // The fixed window is in front; the expectations list it last.
    ASSERT_EQ(bounds.size(), c.bounds.size()) << c.name;
    std::rotate(bounds.begin(), bounds.end() - 1, bounds.end());
    std::rotate(bounds.begin(), bounds.begin() + 1, bounds.end());
    for (size_t i = 0; i < bounds.size(); ++i) {
      EXPECT_EQ(bounds[i], c.bounds[i]) << c.name << ", window " << i;
    }
  }
}

class CountingDeskTop : public TDeskTop {
 public:
  using TDeskTop::TDeskTop;
  void TileError() override { ++Errors; }
  int Errors = 0;
};

class CountingApp : public TApplication {
 public:
  using TApplication::TApplication;
  TDeskTop* InitDeskTop(const TRect& bounds) override {
    TRect r = bounds;
    ++r.A.Y;
    --r.B.Y;
    return new CountingDeskTop(r);
  }
};

TEST(DeskTop, CascadeTooDeepForTheDesktopIsATileError) {
  AppDriver driver;
  auto app = driver.Start<CountingApp>();
  // 19 windows step 18 cells down: fewer than the 6 rows a window needs remain.
  for (int i = 0; i < 19; ++i) {
    app->InsertWindow(new TestWindow(TRect(0, 0, 30, 10), std::to_string(i)));
  }
  driver.Script().PushCommand(cmCascade);
  std::vector<TRect> bounds;
  driver.Script().PushCheck([&] { bounds = BoundsBackToFront(); });
  driver.Run(*app);
  EXPECT_EQ(static_cast<CountingDeskTop*>(DeskTop)->Errors, 1);
  for (const TRect& r : bounds) EXPECT_EQ(r, TRect(0, 0, 30, 10));
}

}  // namespace
