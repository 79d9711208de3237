// TEditor::ReplaceRanges: several ranges replaced as one step, which one Undo takes back
// whole, text, cursor and selection; and a replacement past the buffer's size that leaves
// the text as it was.
#include <gtest/gtest.h>

#include "editor_fixture.h"

namespace {

TEST(EditorRanges, ReplacedInAnyOrderAndUndoneInOneStep) {
  TEditorScreen s;
  const std::string Before = "e = e '+' t | t .\r\nt = N .\r\n";
  ASSERT_TRUE(s.Editor().SetText(Before));
  s.Editor().SetCurPtr(3, false);
  // The rule rewritten, a rule added after its line, a comment in front: as a fix makes them.
  ASSERT_TRUE(s.Editor().ReplaceRanges({{19, 19, "u = M .\r\n"}, {4, 15, "t { '+' t }"}, {0, 0, "@ x @ "}}));
  EXPECT_EQ(s.Editor().Text(), "@ x @ e = t { '+' t } .\r\nu = M .\r\nt = N .\r\n");
  EXPECT_TRUE(s.Editor().Modified);
  ASSERT_TRUE(s.Editor().Undo());
  EXPECT_EQ(s.Editor().Text(), Before);
  EXPECT_EQ(s.Editor().CurPtr, 3);
  EXPECT_FALSE(s.Editor().HasSelection());
  EXPECT_FALSE(s.Editor().CanUndoNow()) << "one step, not one per range";
}

TEST(EditorRanges, AReplacementThatDoesNotFitLeavesTheText) {
  TEditorScreen s;
  const std::string Before(TEditCore::MaxBufLength - 4, 'x');
  ASSERT_TRUE(s.Editor().SetText(Before));
  // The first range (the last in the text) fits, the second no longer does.
  EXPECT_FALSE(s.Editor().ReplaceRanges({{0, 0, "yyy"}, {10, 10, "zz"}}));
  EXPECT_EQ(s.Editor().Text(), Before);
}

}  // namespace
