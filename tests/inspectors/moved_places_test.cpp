// TMovedPlaces: places of an older text found in a newer one, line by line, as bookmarks.
#include <gtest/gtest.h>

#include <string>

#include "inspectors/moved_places.h"

namespace {

TEST(MovedPlacesTest, APlaceFollowsItsLineThroughLinesPutInOrTakenOut) {
  const std::string Old = "a\r\nb\r\nc\r\nd\r\ne\r\n";
  struct Case {
    const char* New;
    TSourcePos Where, Moved;
    const char* Why;
  } Cases[] = {
      {"a\r\nb\r\nc\r\nd\r\ne\r\n", {3, 2}, {3, 2}, "unchanged"},
      {"x\r\ny\r\na\r\nb\r\nc\r\nd\r\ne\r\n", {3, 2}, {5, 2}, "two lines put in above"},
      {"x\r\ny\r\na\r\nb\r\nc\r\nd\r\ne\r\n", {1, 1}, {3, 1}, "the first line too"},
      {"a\r\nc\r\nd\r\ne\r\n", {4, 7}, {3, 7}, "a line above taken out"},
      {"a\r\nb\r\nc\r\nd\r\nz\r\ne\r\n", {3, 1}, {3, 1}, "a line put in below"},
      {"a\r\nx\r\nb\r\nc\r\ny\r\nd\r\ne\r\n", {5, 1}, {7, 1}, "lines put in at two places"},
      {"a\r\nx\r\nb\r\nc\r\ny\r\nd\r\ne\r\n", {3, 4}, {4, 4}, "between the two"},
      {"a\r\nB\r\nc\r\nd\r\ne\r\n", {2, 3}, {2, 3}, "its own line changed: it stays on it"},
      {"q\r\na\r\nB\r\nc\r\nd\r\ne\r\n", {2, 3}, {3, 3}, "changed, and moved by a line above"},
      {"a\nb\nc\nd\ne\n", {4, 1}, {4, 1}, "other line ends, same lines"},
      {"a\r\nb\r\n", {5, 1}, {3, 1}, "its line and those after it gone: the end"},
      {"", {2, 1}, {1, 1}, "everything gone"},
      {"x\r\na\r\nb\r\n", {0, 0}, {0, 0}, "no place"},
  };
  for (const Case& C : Cases) EXPECT_EQ(TMovedPlaces(Old, C.New).Moved(C.Where), C.Moved) << C.Why;
}

// On its own line a place follows what is put in or taken out before it, and stays where the
// change is after it.
TEST(MovedPlacesTest, APlaceFollowsTheTextBeforeItOnItsLine) {
  const std::string Old = "s = A t .\r\nt = u | B .\r\n";
  struct Case {
    const char* New;
    TSourcePos Where, Moved;
    const char* Why;
  } Cases[] = {
      {"s = A t .\r\nt = v | u | B .\r\n", {2, 5}, {2, 9}, "put in before it"},
      {"s = A t .\r\nt = v | u | B .\r\n", {2, 3}, {2, 3}, "before what was put in"},
      {"s = A t .\r\nt = u | B | C .\r\n", {2, 5}, {2, 5}, "put in after it"},
      {"s = A t .\r\nt = u | B | C .\r\n", {2, 11}, {2, 15}, "the end of the line"},
      {"s = A t .\r\nu | B .\r\n", {2, 5}, {2, 1}, "taken out before it"},
      {"s = A t .\r\nt = w | B .\r\n", {2, 5}, {2, 5}, "its own text changed: it stays"},
      {"x = C .\r\n\r\ns = A t .\r\nt =  u | B .\r\n", {2, 5}, {4, 6}, "a line above and a blank before it"},
      {"\r\n\ts = A t .\r\nt = u | B .\r\n", {1, 5}, {2, 13}, "a line put in above it and a tab before it"},
      {"\r\n\r\nt = A t .\r\nt = u | B .\r\n", {1, 5}, {3, 5}, "changed, with two lines put in above it"},
      {"s = A t .\r\n\r\n\r\nt = v | u | B .\r\n", {2, 5}, {4, 9}, "the last line so too"},
  };
  for (const Case& C : Cases) EXPECT_EQ(TMovedPlaces(Old, C.New).Moved(C.Where), C.Moved) << C.Why;
  // Columns as the editor counts them, a tab up to the next multiple of 8.
  const std::string Tabbed = "t =\tu | B .\r\n";
  const Case TabCases[] = {
      {"x t =\tu | B .\r\n", {1, 9}, {1, 9}, "put in before a tab that still ends at 9"},
      {"t =\t\tu | B .\r\n", {1, 9}, {1, 17}, "a tab put in before it"},
      {"t = v\tu | B .\r\n", {1, 10}, {1, 10}, "after the tab, the same column"},
  };
  for (const Case& C : TabCases) EXPECT_EQ(TMovedPlaces(Tabbed, C.New).Moved(C.Where), C.Moved) << C.Why;
}

// More changed lines than the diff looks through: the ends that match still hold.
TEST(MovedPlacesTest, ManyChangesStillKeepTheLinesAtBothEnds) {
  std::string Old = "top\r\n", New = "top\r\nput in\r\n";
  for (int I = 0; I < 3000; ++I) {
    Old += "old " + std::to_string(I) + "\r\n";
    New += "new " + std::to_string(I) + "\r\n";
  }
  Old += "bottom\r\n";
  New += "bottom\r\n";
  const TMovedPlaces Moved(Old, New);
  EXPECT_EQ(Moved.Moved({1, 2}), (TSourcePos{1, 2}));
  EXPECT_EQ(Moved.Moved({3002, 1}), (TSourcePos{3003, 1})) << "bottom";
  const TSourcePos Middle = Moved.Moved({1500, 1});
  EXPECT_GT(Middle.Line, 1u);
  EXPECT_LT(Middle.Line, 3003u);
}

}  // namespace

namespace {

// Lines put in after every other line: up to 500 of them the diff finds every old line; one
// more and only the ends that match are kept, the rest paired in order.
TEST(MovedPlacesTest, TheDiffFindsEveryLineUpToItsLimitOfChanges) {
  struct Case {
    int PutIn;
    bool Exact;
  } Cases[] = {{500, true}, {501, false}};
  for (const Case& C : Cases) {
    std::string Old, New;
    for (int I = 0; I < 1100; ++I) {
      const std::string Line = "line " + std::to_string(I) + "\r\n";
      Old += Line;
      New += Line;
      if (I % 2 == 0 && I / 2 < C.PutIn) New += "put in " + std::to_string(I) + "\r\n";
    }
    const TMovedPlaces Moved(Old, New);
    EXPECT_EQ(Moved.Moved({1, 3}), (TSourcePos{1, 3})) << C.PutIn;
    EXPECT_EQ(Moved.Moved({1100, 1}), (TSourcePos{1100u + static_cast<uint32_t>(C.PutIn), 1})) << C.PutIn;
    // Line 402 (from 1) is old line 401, after the 201 lines put in after 0, 2, ..., 400.
    EXPECT_EQ(Moved.Moved({402, 1}) == (TSourcePos{603, 1}), C.Exact) << C.PutIn;
  }
}

}  // namespace

namespace {

// Two lines put in at the top: the places written in a message move with them.
TEST(MovedPlacesTest, PlacesWrittenInATextMoveWhenTheyStandAsWords) {
  const TMovedPlaces Moved("a\r\nb\r\nc\r\nd\r\n", "x\r\ny\r\na\r\nb\r\nc\r\nd\r\n");
  struct Case {
    const char* Text;
    const char* Moved;
  } Cases[] = {
      {"another one is at 4:1", "another one is at 6:1"},
      {"at 2:5, then 3:1.", "at 4:5, then 5:1."},
      {"(1:1) and (3:7)", "(3:1) and (5:7)"},
      {"2:3; done", "4:3; done"},
      {"the key word '2:3' at 1:9", "the key word '2:3' at 3:9"},   // quoted: a symbol, not a place
      {"ratio 2:3x and a2:3 stay", "ratio 2:3x and a2:3 stay"},
      {"1:0 and 3: and :4 stay", "1:0 and 3: and :4 stay"},
      {"1234567890:1 is no line", "1234567890:1 is no line"},
      {"", ""},
  };
  for (const Case& C : Cases) EXPECT_EQ(Moved.MovedInText(C.Text), C.Moved) << C.Text;
}

}  // namespace
