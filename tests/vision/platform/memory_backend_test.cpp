// MemoryBackend: the script runs events and checks in order, the fallback ends loops
// and then aborts, flushes present only dirty rows, resizes and row requests.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vision/platform/memory_backend.h"
#include "vision/views/commands.h"

namespace {

TEST(MemoryBackendTest, ChecksRunWhenTheNextEventIsAsked) {
  // The backend is driven with no program behind it: each GetEvent call stands for one turn of an
  // event loop.
  MemoryBackend m(10, 3);
  std::vector<std::string> log;
  m.PushKey(kbEnter);
  // Checks are queued, not run. Both sit between the key and the command, so the GetEvent call
  // that delivers cmOK runs them first, in the order they were pushed.
  m.PushCheck([&log] { log.push_back("check 1"); });
  m.PushCheck([&log] { log.push_back("check 2"); });
  m.PushCommand(cmOK);

  TEvent e = m.GetEvent(0);
  EXPECT_EQ(e.What, evKeyDown);
  EXPECT_EQ(e.KeyCode, kbEnter);
  EXPECT_EQ(e.CharCode, 0x0D);
  EXPECT_EQ(e.ScanCode, 0x1C);
  EXPECT_TRUE(log.empty());  // not before the program comes back for more
  e = m.GetEvent(0);
  EXPECT_EQ(log, (std::vector<std::string>{"check 1", "check 2"}));
  EXPECT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Command, cmOK);
  EXPECT_TRUE(m.ScriptDone());
}

TEST(MemoryBackendTest, ComposedEntries) {
  MemoryBackend m(10, 3);
  m.PushText("Hi");
  m.PushClick({3, 1});
  m.PushWheel({2, 2}, mwDown);
  m.PushPaste("pasted\r\ntext");
  // Four pushes expand to six events: "Hi" is one key press per character, a click is a press and
  // a release, and the wheel turn and the paste are one event each.
  const uint16_t kinds[] = {evKeyDown, evKeyDown, evMouseDown, evMouseUp, evMouseWheel, evPaste};
  std::vector<TEvent> got;
  for (uint16_t kind : kinds) {
    got.push_back(m.GetEvent(0));
    EXPECT_EQ(got.back().What, kind);
  }
  EXPECT_EQ(got[0].CharCode, 'H');
  EXPECT_EQ(got[1].KeyCode, 'i');
  EXPECT_EQ(got[2].Where, (TPoint{3, 1}));
  EXPECT_EQ(got[2].Buttons, mbLeftButton);
  EXPECT_EQ(got[4].Wheel, mwDown);
  // A paste carries its text behind InfoPtr as a std::string, with the CR LF inside it untouched,
  // so a reader has to cast to exactly that type.
  ASSERT_NE(got[5].InfoPtr, nullptr);
  EXPECT_EQ(*static_cast<const std::string*>(got[5].InfoPtr), "pasted\r\ntext");
}

TEST(MemoryBackendTest, FallbackQuitsThenEscapesThenIdles) {
  MemoryBackend m(10, 3);
  // With an empty script the backend answers by itself: cmQuit first, to end the program, then
  // Esc, to get out of a modal view that the quit did not close.
  TEvent e = m.GetEvent(0);
  EXPECT_EQ(e.What, evCommand);
  EXPECT_EQ(e.Command, cmQuit);
  e = m.GetEvent(0);
  EXPECT_EQ(e.KeyCode, kbEsc);
  for (int i = 0; i < 30; ++i) {
    e = m.GetEvent(0);
  }
  EXPECT_EQ(e.What, evNothing);
  // 1 cmQuit + 1 Esc + 30 calls in the loop = 32. The idle evNothing answers count too, which is
  // what lets the limit catch a program that never ends.
  EXPECT_EQ(m.FallbacksSent(), 32);
}

TEST(MemoryBackendDeathTest, AbortsWhenTheFallbackDoesNotEndTheProgram) {
  MemoryBackend m(10, 3);
  m.SetFallbackLimit(5);
  // The ten calls exceed the limit of five, so the abort comes inside the loop. EXPECT_DEATH runs
  // the block in a child process, which keeps the abort from ending the whole test run.
  EXPECT_DEATH(
      {
        for (int i = 0; i < 10; ++i) {
          m.GetEvent(0);
        }
      },
      "fallback events did not end the program");
}

TEST(MemoryBackendTest, FlushPresentsDirtyRowsAndTheCaret) {
  MemoryBackend m(4, 2);
  TScreenBuffer screen(4, 2);
  screen.Put(1, 0, TCell{'A', 0x1E});
  screen.CaretPos = {2, 1};
  screen.CaretShape = TCaretShape::Block;
  m.Flush(screen);
  EXPECT_EQ(m.CharAt(1, 0), 'A');
  EXPECT_EQ(m.AttrAt(1, 0), 0x1E);
  // Only column 1 was written, so the four-column row reads as blank, A, blank, blank.
  EXPECT_EQ(m.RowText(0), " A  ");
  EXPECT_EQ(m.CaretPos(), (TPoint{2, 1}));
  EXPECT_EQ(m.CaretShape(), TCaretShape::Block);
  // Flush takes the dirty mark off the rows it has presented, so the next flush can skip them.
  EXPECT_FALSE(screen.RowDirty(0));
  // Outside the grid reads as a blank.
  EXPECT_EQ(m.CellAt(9, 9), TCell{});
}

TEST(MemoryBackendTest, ResizeAndRowRequests) {
  MemoryBackend m(80, 25);
  m.PushResize(40, 10);
  TEvent e = m.GetEvent(0);
  EXPECT_EQ(e.What, evResize);
  EXPECT_EQ(e.Where, (TPoint{40, 10}));
  EXPECT_EQ(m.Size(), (TPoint{40, 10}));
  m.PushKey(kbF1);
  m.RequestRows(50);
  e = m.GetEvent(0);  // the granted size comes before the rest of the script
  EXPECT_EQ(e.What, evResize);
  // The width of 40 is kept from the earlier resize: RequestRows changes the height alone.
  EXPECT_EQ(e.Where, (TPoint{40, 50}));
  EXPECT_EQ(m.RequestedRows(), 50);
  EXPECT_EQ(m.GetEvent(0).KeyCode, kbF1);
}

TEST(ScreenBufferTest, PutMarksOnlyChangedRows) {
  TScreenBuffer s(3, 3);
  // Start with no row marked, so that a mark seen below can only come from a Put.
  s.ClearDirty();
  s.Put(0, 1, TCell{});  // same as before: no change
  EXPECT_FALSE(s.RowDirty(1));
  s.Put(2, 1, TCell{'x', 0x07});
  // Row 2 exists but column 5 does not. The cell must be dropped before its row is marked, or row
  // 2 would be presented for nothing.
  s.Put(5, 2, TCell{'y', 0x07});  // outside: ignored
  EXPECT_FALSE(s.RowDirty(0));
  EXPECT_TRUE(s.RowDirty(1));
  EXPECT_FALSE(s.RowDirty(2));
  EXPECT_EQ(s.At(2, 1).Char, 'x');
}

}  // namespace
