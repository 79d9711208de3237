// A snapshot of an edit window: frame with the file name, text with a tab and a selection,
// the scroll bars and the indicator with its modified mark.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "editor_fixture.h"
#include "vision/views/keys.h"

namespace {

// The rows as text, then the same rows with one letter per attribute, lettered in the order
// the attributes first appear.
std::string Dump(TEditorScreen& s) {
  std::string out;
  for (int y = 0; y < s.Screen.Height(); ++y) out += s.Row(y) + "\n";
  std::string seen;
  for (int y = 0; y < s.Screen.Height(); ++y) {
    for (int x = 0; x < s.Screen.Width(); ++x) {
      char attr = static_cast<char>(s.Screen.At(x, y).Attr);
      size_t at = seen.find(attr);
      if (at == std::string::npos) {
        at = seen.size();
        seen += attr;
      }
      out += static_cast<char>('a' + at);
    }
    out += "\n";
  }
  return out;
}

TEST(EditWindowSnapshot, TextSelectionScrollBarsAndIndicator) {
  TEditorScreen s("", 40, 10);
  s.Type("program = \"begin\" body \"end\" .");
  s.Key(kbEnter);
  s.Type("\tbody = { statement } .");
  s.Key(kbHome);
  s.Key(kbEnd, kbShift);
  std::string actual = Dump(s);
  std::string path = std::string(VELDOR_SOURCE_DIR) + "/tests/vision/editors/snapshots/edit_window.screen";
  std::ifstream in(path);
  std::stringstream expected;
  expected << in.rdbuf();
  if (actual != expected.str()) std::ofstream(path + ".actual") << actual;
  EXPECT_EQ(actual, expected.str()) << "actual screen written to " << path << ".actual";
}

}  // namespace
