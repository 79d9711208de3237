// A snapshot of an edit window: frame with the file name, text with a tab and a selection,
// the scroll bars and the indicator with its modified mark.
#include <gtest/gtest.h>

#include "editor_fixture.h"
#include "tests/support/screen_dump.h"
#include "tests/support/snapshot.h"
#include "vision/views/keys.h"

namespace {

TEST(EditWindowSnapshot, TextSelectionScrollBarsAndIndicator) {
  TEditorScreen s("", 40, 10);
  s.Type("program = \"begin\" body \"end\" .");
  s.Key(kbEnter);
  s.Type("\tbody = { statement } .");
  s.Key(kbHome);
  s.Key(kbEnd, kbShift);
  MemoryBackend shown(40, 10);
  s.Screen.MarkAllDirty();
  shown.Flush(s.Screen);
  EXPECT_EQ(CheckSnapshot("vision/editors", "edit_window", ScreenSnapshot(shown, TRect(0, 0, 40, 10))), "");
}

}  // namespace
