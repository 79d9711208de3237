// The editor's keys on the test screen: a table of key sequences and the buffer, cursor and
// selection they leave.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "vision/views/keys.h"

namespace {

// One step of a sequence: a key with its shift state, or text typed character by character.
struct TStep {
  // Zero in a text step, where it is not looked at.
  uint16_t KeyCode = 0;
  uint8_t Shift = 0;
  // Non-empty text decides the kind of step: the key code and shift state are then ignored.
  std::string Text;
};

TStep K(uint16_t keyCode) { return {keyCode, 0, ""}; }
// The shift travels beside the plain key code, as a separate state.
TStep S(uint16_t keyCode) { return {keyCode, kbShift, ""}; }
TStep T(const std::string& text) { return {0, 0, text}; }

struct TKeyCase {
  // Printed when an expectation fails, since all cases share one test.
  const char* Name;
  std::string Text;           // buffer before
  // An offset into the buffer, where a line end counts as two: in "ab\r\ncd" the "c" is at 4.
  uint16_t Cursor;            // cursor before
  std::vector<TStep> Steps;
  std::string Expected;       // buffer after
  // Without a selection all three are equal. With one, SelStart is the lower end whichever way it
  // was made, and CurPtr sits at the end that moved: two shifted steps left from 5 give 3, 3, 5.
  uint16_t CurPtr, SelStart, SelEnd;
};

// Some rows need tracing. In "up keeps column" the cursor starts at 12, column 3 of the third
// line; the middle line has only one character, yet the second step up returns to column 3, so the
// wanted column outlives the short line. In "overwrite appends at line end" X replaces "a", and Y
// is inserted before the CR LF instead of eating it. The stray "z" after Ctrl+K uses up the
// prefix, so "x" is typed normally. Ctrl+O turns indenting on, and Enter gives 3 + 2 + 2 = 7.
const std::vector<TKeyCase> Cases = {
    {"typing", "", 0, {T("abc")}, "abc", 3, 3, 3},
    {"left and insert", "abc", 3, {K(kbLeft), K(kbLeft), T("X")}, "aXbc", 2, 2, 2},
    {"tab is a character", "ab", 1, {K(kbTab)}, "a\tb", 2, 2, 2},
    {"words right", "one two three", 0, {K(kbCtrlRight), K(kbCtrlRight)}, "one two three", 8, 8, 8},
    {"word left", "one two three", 8, {K(kbCtrlLeft)}, "one two three", 4, 4, 4},
    {"end of line", "ab\r\ncd", 4, {K(kbEnd)}, "ab\r\ncd", 6, 6, 6},
    {"home of line", "ab\r\ncd", 6, {K(kbHome)}, "ab\r\ncd", 4, 4, 4},
    {"up keeps column", "abcd\r\nx\r\nabcd", 12, {K(kbUp), K(kbUp)}, "abcd\r\nx\r\nabcd", 3, 3, 3},
    {"down at the last line stays", "ab\r\ncd", 5, {K(kbDown)}, "ab\r\ncd", 5, 5, 5},
    {"text end and start", "a\r\nb\r\nc", 2, {K(kbCtrlPgDn)}, "a\r\nb\r\nc", 7, 7, 7},
    {"text start", "a\r\nb\r\nc", 5, {K(kbCtrlPgUp)}, "a\r\nb\r\nc", 0, 0, 0},
    {"right over a line end", "a\r\nb", 1, {K(kbRight)}, "a\r\nb", 3, 3, 3},
    {"shift right selects", "hello", 0, {S(kbRight), S(kbRight)}, "hello", 2, 0, 2},
    {"shift left from the end", "hello", 5, {S(kbLeft), S(kbLeft)}, "hello", 3, 3, 5},
    {"shift end then del", "abc def\r\nx", 3, {S(kbEnd), K(kbDel)}, "abc\r\nx", 3, 3, 3},
    {"shift down selects a line", "ab\r\ncd", 0, {S(kbDown)}, "ab\r\ncd", 4, 0, 4},
    {"shift ctrl right by word", "one two", 0, {{kbCtrlRight, kbShift, ""}}, "one two", 4, 0, 4},
    {"a move drops the selection", "hello", 0, {S(kbRight), K(kbRight)}, "hello", 2, 2, 2},
    {"typing replaces the selection", "hello", 0, {S(kbRight), S(kbRight), T("J")}, "Jllo", 1, 1, 1},
    {"backspace", "abc", 2, {K(kbBack)}, "ac", 1, 1, 1},
    {"backspace joins lines", "ab\r\ncd", 4, {K(kbBack)}, "abcd", 2, 2, 2},
    {"del joins lines", "ab\r\ncd", 2, {K(kbDel)}, "abcd", 2, 2, 2},
    {"backspace takes the selection", "hello", 1, {S(kbRight), S(kbRight), K(kbBack)}, "hlo", 1, 1, 1},
    {"ctrl y deletes the line", "a\r\nbb\r\nc", 4, {K(kbCtrlY)}, "a\r\nc", 3, 3, 3},
    {"ctrl y on the last line", "a\r\nb", 3, {K(kbCtrlY)}, "a\r\n", 3, 3, 3},
    {"enter splits", "abcd", 2, {K(kbEnter)}, "ab\r\ncd", 4, 4, 4},
    {"ins overwrites", "abc", 0, {K(kbIns), T("XY")}, "XYc", 2, 2, 2},
    {"overwrite appends at line end", "a\r\nb", 0, {K(kbIns), T("XY")}, "XY\r\nb", 2, 2, 2},
    {"wordstar diamond", "ab\r\ncd", 0, {K(kbCtrlD), K(kbCtrlX), K(kbCtrlS), K(kbCtrlE)}, "ab\r\ncd", 0, 0, 0},
    {"wordstar word right", "one two", 0, {K(kbCtrlF)}, "one two", 4, 4, 4},
    {"wordstar delete char", "abc", 0, {K(kbCtrlG)}, "bc", 0, 0, 0},
    {"wordstar backspace", "abc", 1, {K(kbCtrlH)}, "bc", 0, 0, 0},
    {"wordstar delete word", "one two", 0, {K(kbCtrlT)}, "two", 0, 0, 0},
    {"ctrl q d and s", "abc", 1, {K(kbCtrlQ), T("d")}, "abc", 3, 3, 3},
    {"ctrl q s", "abc", 2, {K(kbCtrlQ), K(kbCtrlS)}, "abc", 0, 0, 0},
    {"ctrl q y deletes to line end", "abc\r\nd", 1, {K(kbCtrlQ), T("y")}, "a\r\nd", 1, 1, 1},
    {"ctrl q h deletes to line start", "abc", 2, {K(kbCtrlQ), T("H")}, "c", 0, 0, 0},
    {"ctrl q c and r", "a\r\nb", 0, {K(kbCtrlQ), T("c")}, "a\r\nb", 4, 4, 4},
    {"ctrl q r", "a\r\nb", 4, {K(kbCtrlQ), T("r")}, "a\r\nb", 0, 0, 0},
    {"ctrl k b starts a block", "hello", 0, {K(kbCtrlK), T("b"), K(kbRight), K(kbRight)}, "hello", 2, 0, 2},
    {"ctrl k h hides it", "hello", 0, {K(kbCtrlK), T("b"), K(kbRight), K(kbCtrlK), T("h")}, "hello", 1, 1, 1},
    {"a prefix with a stray key does nothing", "ab", 0, {K(kbCtrlK), T("z"), T("x")}, "xab", 1, 1, 1},
    {"undo with alt backspace", "ab", 2, {T("cd"), K(kbAltBack)}, "ab", 2, 2, 2},
    {"undo with ctrl u, step by step", "ab", 2, {T("c"), K(kbLeft), T("d"), K(kbCtrlU)}, "abc", 2, 2, 2},
    {"ctrl o switches auto indent", "  a", 3, {K(kbCtrlO), K(kbEnter)}, "  a\r\n  ", 7, 7, 7},
};

TEST(EditorKeys, SequencesGiveBufferCursorAndSelection) {
  for (const TKeyCase& c : Cases) {
    // A new screen for each case keeps overwrite mode, a pending prefix or undo history from
    // reaching the next one.
    TEditorScreen s;
    ASSERT_TRUE(s.Editor().SetText(c.Text));
    // Passing false places the cursor without extending a selection.
    s.Editor().SetCurPtr(c.Cursor, false);
    for (const TStep& step : c.Steps) {
      if (step.Text.empty()) s.Key(step.KeyCode, step.Shift);
      else s.Type(step.Text);
    }
    EXPECT_EQ(s.Editor().Text(), c.Expected) << c.Name;
    EXPECT_EQ(s.Editor().CurPtr, c.CurPtr) << c.Name;
    EXPECT_EQ(s.Editor().SelStart, c.SelStart) << c.Name;
    EXPECT_EQ(s.Editor().SelEnd, c.SelEnd) << c.Name;
  }
}

TEST(EditorKeys, AutoIndentOnEnterButNotOnPaste) {
  TEditorScreen s;
  s.Editor().AutoIndent = true;
  // The two leading spaces are what Enter copies to the next line.
  s.Type("  begin");
  s.Key(kbEnter);
  s.Type("x");
  EXPECT_EQ(s.Editor().Text(), "  begin\r\n  x");
  // Mixes LF, CR LF and a lone CR; all three arrive in the buffer as CR LF. The spaces before
  // "two" belong to the pasted text, and "three" stays at column 0, which shows that no indent was
  // added.
  std::string pasted = "one\n  two\r\nthree\r";
  TEvent paste;
  paste.What = evPaste;
  // The event only points at the string, so pasted has to outlive HandleEvent.
  paste.InfoPtr = &pasted;
  s.Root->HandleEvent(paste);
  EXPECT_EQ(s.Editor().Text(), "  begin\r\n  xone\r\n  two\r\nthree\r\n");
  s.Key(kbAltBack);                       // the paste is one undo step
  EXPECT_EQ(s.Editor().Text(), "  begin\r\n  x");
}

TEST(EditorKeys, PageDownMovesCursorAndViewByAPage) {
  TEditorScreen s("", 40, 12);            // ten text lines inside the frame
  std::string text;
  for (int i = 0; i < 50; ++i) text += "line " + std::to_string(i) + "\r\n";
  ASSERT_TRUE(s.Editor().SetText(text));
  s.Key(kbPgDn);
  // A page moves by nine of the ten visible lines, so one line stays in view as overlap.
  EXPECT_EQ(s.Editor().CurLine(), 9);
  EXPECT_EQ(s.Editor().Delta.Y, 9);
  // Row 0 is the frame, so row 1 shows the first visible text line.
  EXPECT_NE(s.Row(1).find("line 9 "), std::string::npos) << s.Row(1);
  s.Key(kbPgUp);
  EXPECT_EQ(s.Editor().CurLine(), 0);
  EXPECT_EQ(s.Editor().Delta.Y, 0);
}

TEST(EditorKeys, TheViewFollowsTheCursorPastTheUsualLineWidth) {
  TEditorScreen s("", 40, 12);
  ASSERT_TRUE(s.Editor().SetText(std::string(300, 'a') + "END"));
  s.Key(kbEnd);
  // 300 letters plus the three of "END" put the cursor at column 303.
  EXPECT_EQ(s.Editor().CurColumn(), 303);
  // The frame leaves 38 of the 40 columns for text, so column 303 is in view only when Delta.X is
  // above 265.
  EXPECT_GT(s.Editor().Delta.X, 303 - 38);
  EXPECT_NE(s.Row(1).find("END"), std::string::npos);
}

}  // namespace
