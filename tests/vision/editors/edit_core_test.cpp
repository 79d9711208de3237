// The editing core without a screen: line arithmetic, selection, editing, undo, search.
#include "vision/editors/edit_core.h"

#include <gtest/gtest.h>

namespace {

// Counts calls of the hook through which the core reports text that does not fit.
struct TCountingCore : TEditCore {
  int OutOfMemoryCalls = 0;
  void OutOfMemory() override { ++OutOfMemoryCalls; }
};

TEST(EditCore, LineArithmeticTreatsCrLfAsOneCharacter) {
  TEditCore E;
  // Positions count bytes: the lines start at 0, 4 and 8, the tab is at 4 and "x" at 5. CR LF
  // takes two positions but is crossed in one step.
  ASSERT_TRUE(E.SetText("ab\r\n\tx\r\nlast"));
  EXPECT_EQ(E.LineCount(), 3);
  EXPECT_EQ(E.LineEnd(0), 2);
  EXPECT_EQ(E.NextChar(2), 4);          // over CR LF
  EXPECT_EQ(E.PrevChar(4), 2);
  EXPECT_EQ(E.NextLine(0), 4);
  EXPECT_EQ(E.LineStart(6), 4);
  EXPECT_EQ(E.PrevLine(8), 4);
  EXPECT_EQ(E.CharPos(4, 5), 8);        // a tab reaches column 8
  EXPECT_EQ(E.CharPtr(4, 3), 4);        // a column inside the tab is the tab
  EXPECT_EQ(E.CharPtr(4, 8), 5);
  EXPECT_EQ(E.CharPtr(0, 40), 2);       // past the end of the line: its end
  EXPECT_EQ(E.LineMove(1, 2), 9);       // column 1 of the last line
  EXPECT_EQ(E.LineMove(9, 5), 9);       // no line below the last
}

TEST(EditCore, WordsMoveOverLettersDigitsAndUnderscore) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("foo_1 := bar;"));
  // The move skips the rest of the word and then " := ", landing on "bar" at 9.
  EXPECT_EQ(E.NextWord(0), 9);
  EXPECT_EQ(E.PrevWord(9), 0);
  EXPECT_EQ(E.PrevWord(13), 9);
}

TEST(EditCore, CursorLineFollowsMovesAndEdits) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("a\r\nb\r\nc\r\nd"));
  E.SetCurPtr(9, false);
  EXPECT_EQ(E.CurLine(), 3);
  E.SetCurPtr(3, false);
  // The cursor ends behind the inserted text, at 3 + 6 = 9, still in front of "b", whose line has
  // gone from 1 to 3.
  ASSERT_TRUE(E.InsertText("x\r\ny\r\n", false));
  EXPECT_EQ(E.CurLine(), 3);
  EXPECT_EQ(E.LineCount(), 6);
  // This removes the three lines above the cursor, so the cursor's line number has to drop from 3
  // to 0.
  E.DeleteRange(0, 9, false);
  EXPECT_EQ(E.CurLine(), 0);
  EXPECT_EQ(E.Text(), "b\r\nc\r\nd");
  EXPECT_EQ(E.LineCount(), 3);
}

TEST(EditCore, ExtendingKeepsTheAnchor) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("0123456789"));
  E.SetCurPtr(5, false);
  E.SetCurPtr(8, true);
  EXPECT_EQ(E.SelStart, 5);
  EXPECT_EQ(E.SelEnd, 8);
  // The anchor stays at 5, so the selection turns over to 2 up to 5, with the cursor at its start.
  E.SetCurPtr(2, true);                  // back over the anchor
  EXPECT_EQ(E.SelStart, 2);
  EXPECT_EQ(E.SelEnd, 5);
  EXPECT_EQ(E.CurPtr, 2);
}

TEST(EditCore, VerticalMovesKeepTheColumnAcrossShortLines) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("long line\r\nab\r\nlong line"));
  E.SetCurPtr(7, false);
  E.MoveVertical(1, false);
  EXPECT_EQ(E.CurPtr, 13);               // end of "ab"
  E.MoveVertical(1, false);
  // The last line starts at 15, so column 7 is position 22. The wanted column is remembered apart
  // from the cursor, which stood in column 2 on the short line.
  EXPECT_EQ(E.CurPtr, 22);               // column 7 again
}

TEST(EditCore, TypingReplacesTheSelectionAndOverwriteStopsAtLineEnd) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("hello\r\nworld"));
  E.SetSelect(1, 4, false);
  ASSERT_TRUE(E.InsertChar('E'));
  EXPECT_EQ(E.Text(), "hEo\r\nworld");
  E.Overwrite = true;
  // The cursor stands before "o" after the replacement, so "x" overwrites it. The "y" then meets
  // the line break, which overwriting must not eat.
  ASSERT_TRUE(E.InsertChar('x'));
  ASSERT_TRUE(E.InsertChar('y'));        // at the line end: inserted
  EXPECT_EQ(E.Text(), "hExy\r\nworld");
}

TEST(EditCore, AutoIndentCopiesLeadingBlanksUpToTheCursor) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("  \tbegin"));
  E.AutoIndent = true;
  // Position 8 is the end of the line: two blanks, a tab and five letters.
  E.SetCurPtr(8, false);
  ASSERT_TRUE(E.NewLine());
  EXPECT_EQ(E.Text(), "  \tbegin\r\n  \t");
  E.SetCurPtr(1, false);                 // inside the blanks: only those before the cursor
  ASSERT_TRUE(E.NewLine());
  EXPECT_EQ(E.Text().substr(0, 4), " \r\n ");
}

TEST(EditCore, UndoGoesBackStepByStepToTheLoadedText) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("one two"));
  E.SetCurPtr(3, false);
  // The typing and the backspace leave "oneab two" as one step. The move to 0 closes it, so "X"
  // starts another, and deleting "Xone" makes the third.
  for (char C : std::string("abc")) E.InsertChar(C);      // one typing step
  E.DeleteRange(E.PrevChar(E.CurPtr), E.CurPtr, true);    // backspace joins it
  E.SetCurPtr(0, false);
  E.InsertText("X", false);                               // a second step after a move
  E.SetSelect(0, 4, false);
  E.DeleteSelect();                                       // a third
  EXPECT_EQ(E.Text(), "ab two");
  ASSERT_TRUE(E.Undo());
  EXPECT_EQ(E.Text(), "Xoneab two");
  // Undoing a deletion brings back the selection along with the text.
  EXPECT_EQ(E.SelStart, 0);
  EXPECT_EQ(E.SelEnd, 4);
  ASSERT_TRUE(E.Undo());
  EXPECT_EQ(E.Text(), "oneab two");
  EXPECT_TRUE(E.Modified);
  ASSERT_TRUE(E.Undo());
  EXPECT_EQ(E.Text(), "one two");
  EXPECT_EQ(E.CurPtr, 3);
  EXPECT_FALSE(E.Modified);              // back at the loaded text
  EXPECT_FALSE(E.Undo());
}

TEST(EditCore, UndoPastASaveMarksTheTextModified) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("a"));
  E.SetCurPtr(1, false);
  E.InsertChar('b');
  // The saved state is "ab", one step above the loaded "a", so undo can pass it in both tests
  // below.
  E.MarkSaved();
  E.InsertChar('c');
  ASSERT_TRUE(E.Undo());
  EXPECT_FALSE(E.Modified);              // the saved text
  ASSERT_TRUE(E.Undo());
  EXPECT_TRUE(E.Modified);               // older than the saved text
  // A new change after the undo replaces the way back to "ab", so no later undo may report the
  // text as saved.
  E.InsertChar('z');
  ASSERT_TRUE(E.Undo());
  EXPECT_TRUE(E.Modified);               // the saved state cannot come back
}

TEST(EditCore, GroupedChangesUndoTogether) {
  TEditCore E;
  ASSERT_TRUE(E.SetText("a-a-a"));
  E.BeginGroup();
  // Each search starts at the cursor, behind the text just inserted. The hits are at 0, 3 and 6,
  // as each replacement makes the text one longer.
  for (uint16_t P = E.FindText("a", 0, 0); P != TEditCore::NotFound; P = E.FindText("a", E.CurPtr, 0)) {
    E.SetSelect(P, P + 1, false);
    E.InsertText("bb", false);
  }
  E.EndGroup();
  EXPECT_EQ(E.Text(), "bb-bb-bb");
  // Without the group, one undo would not take back all three replacements.
  ASSERT_TRUE(E.Undo());
  EXPECT_EQ(E.Text(), "a-a-a");
  EXPECT_FALSE(E.Undo());
}

TEST(EditCore, WithoutCanUndoNothingIsKept) {
  TEditCore E;
  // Set before the first change, so no undo step is recorded.
  E.CanUndo = false;
  E.InsertText("clip", false);
  EXPECT_FALSE(E.CanUndoNow());
  EXPECT_FALSE(E.Undo());
  EXPECT_EQ(E.Text(), "clip");
}

TEST(EditCore, TextBeyondTheLimitIsRefusedWhole) {
  TCountingCore E;
  // One byte below the limit: "y" fills it, and "z" and "more" are then refused, each calling the
  // hook once.
  ASSERT_TRUE(E.SetText(std::string(TEditCore::MaxBufLength - 1, 'x')));
  EXPECT_TRUE(E.InsertChar('y'));
  EXPECT_FALSE(E.InsertChar('z'));
  EXPECT_FALSE(E.InsertText("more", false));
  EXPECT_EQ(E.OutOfMemoryCalls, 2);
  EXPECT_EQ(E.BufLen(), TEditCore::MaxBufLength);
  // Reading at the very end of the text gives a zero byte, even when the buffer is full.
  EXPECT_EQ(E.BufChar(E.BufLen()), '\0');
  EXPECT_FALSE(E.SetText(std::string(TEditCore::MaxBufLength + 1, 'x')));
}

TEST(EditCore, FindHonoursCaseAndWholeWords) {
  TEditCore E;
  // The words start at 0, 6, 16 and 24. A whole-word search from 1 passes "beginning" and also
  // "begin_x", since the underscore belongs to a word, and so finds 24.
  ASSERT_TRUE(E.SetText("Begin beginning begin_x begin"));
  struct { const char* What; uint16_t From, Options, Expected; } Cases[] = {
      {"begin", 0, 0, 0},
      {"begin", 0, efCaseSensitive, 6},
      {"begin", 1, efWholeWordsOnly, 24},
      {"BEGIN", 0, efCaseSensitive, TEditCore::NotFound},
      {"gin", 0, efWholeWordsOnly, TEditCore::NotFound},
      {"begin", 25, 0, TEditCore::NotFound},
      {"", 0, 0, TEditCore::NotFound},
  };
  for (const auto& C : Cases)
    EXPECT_EQ(E.FindText(C.What, C.From, C.Options), C.Expected) << C.What << " from " << C.From;
}

}  // namespace
