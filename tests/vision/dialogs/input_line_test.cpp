// TInputLine: editing keys, the selection, the maximum length, pasting, and
// horizontal scrolling with its arrows.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/input_line.h"
#include "vision/views/keys.h"

namespace {

using InputLineTest = DialogFixture;

// The shift state defaults to 0, so a case can list a plain key as {kbEnd}.
struct Key {
  uint16_t code;
  uint8_t shift = 0;
};

// The width includes one edge column on each side, so the default 12 shows ten characters.
struct LineDialog {
  explicit LineDialog(int maxLen, int width = 12) {
    dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 8), "Line");
    line = new TInputLine(TRect(2, 2, 2 + width, 3), maxLen);
    dialog->Insert(line);
    line->Select();
    DeskTop->Insert(dialog.get());  // placed now, so that clicks can be aimed
  }
  std::unique_ptr<TDialog> dialog;
  TInputLine* line;
};

TEST_F(InputLineTest, EditingKeys) {
  struct Case {
    const char* start;  // set as data: the whole text selected
    std::vector<Key> keys;
    const char* typed;  // typed after the keys
    const char* expected;
    int caret;
  };
  // The caret starts at the end of the set text. In "one two  three" the first Ctrl+Left goes from
  // 14 to 9 and the second to 4, so the typed bar leaves it at 5.
  const std::vector<Case> cases = {
      {"", {}, "abc", "abc", 3},
      {"old", {}, "new", "new", 3},                      // typing replaces the selection
      {"old", {{kbEnd}}, "er", "older", 5},
      {"old", {{kbHome}}, ">", ">old", 1},
      {"abcd", {{kbEnd}, {kbLeft}, {kbBack}}, "", "abd", 2},
      {"abcd", {{kbHome}, {kbDel}}, "", "bcd", 0},
      {"abcd", {{kbDel}}, "", "", 0},                    // Del takes the selection
      {"abcd", {{kbHome}, {kbBack}}, "", "abcd", 0},
      {"abcd", {{kbHome}, {kbIns}}, "XY", "XYcd", 2},    // overwrite
      {"abcd", {{kbHome}, {kbRight}, {kbRight, kbShift}, {kbRight, kbShift}}, "-", "a-d", 2},
      {"abcd", {{kbEnd}, {kbLeft, kbShift}, {kbLeft, kbShift}, {kbBack}}, "", "ab", 2},
      {"abcd", {{kbCtrlY}}, "z", "z", 1},
      {"abcd", {{kbRight}}, "", "abcd", 4},              // an arrow drops the selection
      {"one two  three", {{kbCtrlLeft}, {kbCtrlLeft}}, "|", "one |two  three", 5},
      {"one two  three", {{kbHome}, {kbCtrlRight}, {kbCtrlRight}}, "|", "one two  |three", 10},
      {"one two", {{kbEnd}, {kbCtrlLeft, kbShift}}, "", "one two", 4},
  };
  for (const Case& c : cases) {
    // A new line for each case keeps state such as overwrite mode from reaching the next one.
    LineDialog d(20);
    std::string start = c.start;
    d.line->SetData(&start);
    for (const Key& k : c.keys) Screen().PushKey(k.code, k.shift);
    Screen().PushText(c.typed);
    // The check holds references to d and c, so Run has to play it before this pass of the loop
    // ends.
    Screen().PushCheck([&] {
      EXPECT_EQ(d.line->Data, c.expected)
          << "start \"" << c.start << "\" typed \"" << c.typed << '"';
      EXPECT_EQ(d.line->CurPos, c.caret) << "start \"" << c.start << '"';
    });
    Screen().PushKey(kbEsc);
    Run(d.dialog.get());
  }
}

TEST_F(InputLineTest, TextStopsAtTheMaximumLengthAndControlBytesAreNotInserted) {
  LineDialog d(5);
  // The two control bytes take up no room: "abc[d" fills the five places, and "e" and "fgh" are
  // refused. The bracket also ends the \x0e escape, which would otherwise swallow the hex digits d
  // and e.
  Screen().PushText("abc\x0b\x0e[de");  // Ctrl+K and Ctrl+N mean nothing here
  Screen().PushText("fgh");
  Screen().PushCheck([&] { EXPECT_EQ(d.line->Data, "abc[d"); });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());

  LineDialog pasted(6);
  // The line break is dropped, not turned into a blank, and the paste is cut at six characters.
  Screen().PushPaste("one\ntwo three");
  Screen().PushCheck([&] { EXPECT_EQ(pasted.line->Data, "onetwo"); });
  Screen().PushKey(kbEsc);
  Run(pasted.dialog.get());

  LineDialog set(3);
  std::string longText = "abcdef";
  // SetData cuts to the maximum as well, without any event being handled.
  set.line->SetData(&longText);
  EXPECT_EQ(set.line->Data, "abc");
}

TEST_F(InputLineTest, LongTextScrollsWithArrowsAtTheEdges) {
  LineDialog d(40, 8);  // six characters show between the edge columns
  Screen().PushText("abcdefghij");
  Screen().PushCheck([&] {
    const TPoint p = At(d.line, 0, 0);
    // With the caret at 10 the text is scrolled by 5: "fghij" takes columns 1 to 5, and the caret
    // stands in column 10 - 5 + 1 = 6, the last one between the edges.
    EXPECT_EQ(Area(p.X, p.Y, 8, 1), "◄fghij  ");
    EXPECT_EQ(Screen().CaretPos(), At(d.line, 6, 0));
  });
  Screen().PushKey(kbHome);
  Screen().PushCheck([&] {
    const TPoint p = At(d.line, 0, 0);
    // From position 0 the first six characters fit; the right arrow tells that more follow.
    EXPECT_EQ(Area(p.X, p.Y, 8, 1), " abcdef►");
    EXPECT_EQ(Screen().CaretPos(), At(d.line, 1, 0));
  });
  Screen().PushClick(At(d.line, 7, 0));  // on the right arrow: one step right
  Screen().PushCheck([&] { EXPECT_EQ(d.line->FirstPos, 1); });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(InputLineTest, EnteringTheLineSelectsItsTextAndTheMouseSelects) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 8), "Two lines");
  auto* first = new TInputLine(TRect(2, 2, 20, 3), 20);
  auto* second = new TInputLine(TRect(2, 4, 20, 5), 20);
  dialog->Insert(first);
  dialog->Insert(second);
  std::string text = "hello world";
  second->SetData(&text);
  first->Select();
  DeskTop->Insert(dialog.get());
  Screen().PushKey(kbTab);
  Screen().PushCheck([&] {
    EXPECT_EQ(second->SelStart, 0);
    EXPECT_EQ(second->SelEnd, 11);
    const TPoint p = At(second, 1, 0);
    // The text covers columns 1 to 11, so column 13 shows the line's plain colour for comparison.
    EXPECT_NE(Screen().AttrAt(p.X, p.Y), Screen().AttrAt(p.X + 12, p.Y)) << "selection shown";
  });
  // Unscrolled, column c stands for position c - 1, so dragging from 3 to 6 selects from 2 up to,
  // not including, 5.
  Screen().PushDrag(At(second, 3, 0), At(second, 6, 0));  // from "l" to "o"
  Screen().PushCheck([&] {
    EXPECT_EQ(second->SelStart, 2);
    EXPECT_EQ(second->SelEnd, 5);
  });
  // The final true marks the press as a double click, which selects all 11 characters.
  Screen().PushMouse(evMouseDown, At(second, 4, 0), mbLeftButton, true);
  Screen().PushMouse(evMouseUp, At(second, 4, 0));
  Screen().PushCheck([&] { EXPECT_EQ(second->SelEnd - second->SelStart, 11); });
  Screen().PushKey(kbEsc);
  Run(dialog.get());
}

}  // namespace
