// Cut, copy, paste and clear through the clipboard editor, and the commands they enable.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "vision/views/keys.h"

namespace {

// Checks block operations between an edit window and the clipboard editor that TClipboardScreen
// sets up. Keys go through the root group to the edit window, and results are read from both
// buffers. The clipboard's current content is its selection, so most checks compare that range and
// not its whole text. The last test uses the plain TEditorScreen, where Clipboard is null.
TEST(EditorClipboard, CopyCutPasteAndClear) {
  TClipboardScreen s;
  ASSERT_TRUE(s.Editor().SetText("alpha beta"));
  s.Editor().SetSelect(0, 5, false);
  s.Key(kbCtrlIns);                                  // copy
  EXPECT_EQ(Clipboard->Text(), "alpha");
  EXPECT_EQ(Clipboard->GetText(Clipboard->SelStart, Clipboard->SelEnd), "alpha");
  s.Editor().SetCurPtr(10, false);
  s.Key(kbShiftIns);                                 // paste
  EXPECT_EQ(s.Editor().Text(), "alpha betaalpha");
  // In "alpha betaalpha" the range 5 to 10 is " beta", so the cut leaves "alphaalpha".
  s.Editor().SetSelect(5, 10, false);
  s.Key(kbDel, kbShift);                             // cut, as a terminal sends Shift+Del
  EXPECT_EQ(s.Editor().Text(), "alphaalpha");
  EXPECT_EQ(Clipboard->GetText(Clipboard->SelStart, Clipboard->SelEnd), " beta");
  s.Editor().SetSelect(0, 5, false);
  s.Key(kbCtrlDel);                                  // clear: gone, clipboard untouched
  EXPECT_EQ(s.Editor().Text(), "alpha");
  EXPECT_EQ(Clipboard->GetText(Clipboard->SelStart, Clipboard->SelEnd), " beta");
  // Undo brings back the five cleared characters.
  s.Key(kbAltBack);
  EXPECT_EQ(s.Editor().Text(), "alphaalpha");
}

TEST(EditorClipboard, WordStarBlockKeysUseTheClipboard) {
  TClipboardScreen s;
  ASSERT_TRUE(s.Editor().SetText("abc"));
  s.Key(kbCtrlK); s.Type("b");
  // Two steps right from offset 0 make the block 0 to 2, "ab".
  s.Key(kbRight); s.Key(kbRight);
  s.Key(kbCtrlK); s.Type("k");                       // block end: copied
  EXPECT_EQ(Clipboard->GetText(Clipboard->SelStart, Clipboard->SelEnd), "ab");
  s.Key(kbRight);                                    // the block no longer grows
  EXPECT_FALSE(s.Editor().HasSelection());
  // The cursor is at 3, the end of "abc", so "ab" is appended there.
  s.Key(kbCtrlK); s.Type("c");                       // paste
  EXPECT_EQ(s.Editor().Text(), "abcab");
  s.Editor().SetSelect(0, 1, false);
  s.Key(kbCtrlK); s.Type("y");                       // cut
  EXPECT_EQ(s.Editor().Text(), "bcab");
}

TEST(EditorClipboard, CommandsFollowSelectionAndClipboard) {
  TClipboardScreen s;
  ASSERT_TRUE(s.Editor().SetText("text"));
  s.Key(kbEnd);
  EXPECT_FALSE(TView::CommandEnabled(cmCut));
  EXPECT_FALSE(TView::CommandEnabled(cmCopy));
  EXPECT_FALSE(TView::CommandEnabled(cmPaste));
  EXPECT_FALSE(TView::CommandEnabled(cmClear));
  // SetText leaves nothing to undo, and moving the cursor adds nothing.
  EXPECT_FALSE(TView::CommandEnabled(cmUndo));
  EXPECT_TRUE(TView::CommandEnabled(cmSave));
  s.Key(kbHome, kbShift);
  EXPECT_TRUE(TView::CommandEnabled(cmCut));
  EXPECT_TRUE(TView::CommandEnabled(cmCopy));
  EXPECT_TRUE(TView::CommandEnabled(cmClear));
  // A selection alone does not enable paste; it needs the copy below to fill the clipboard.
  EXPECT_FALSE(TView::CommandEnabled(cmPaste));
  s.Key(kbCtrlIns);
  EXPECT_TRUE(TView::CommandEnabled(cmPaste));
  // Backspace deletes the selected text, which gives undo something to restore.
  s.Key(kbBack);
  EXPECT_TRUE(TView::CommandEnabled(cmUndo));
}

TEST(EditorClipboard, WithoutAClipboardNothingIsLost) {
  TEditorScreen s;
  ASSERT_TRUE(s.Editor().SetText("keep"));
  s.Editor().SetSelect(0, 4, false);
  // Cut must not delete text it has nowhere to store.
  s.Key(kbShiftDel);
  s.Key(kbShiftIns);
  EXPECT_EQ(s.Editor().Text(), "keep");
}

}  // namespace
