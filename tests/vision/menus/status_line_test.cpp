// The status line: its definition chosen by the focused view's help context,
// keys from the keyboard and the mouse, and the grey of disabled keys.
#include <gtest/gtest.h>

#include "tests/support/app_driver.h"
#include "tests/vision/menus/menu_test_app.h"
#include "vision/app/desktop.h"
#include "vision/views/window.h"

namespace {

constexpr int statusRow = 24;
const char* const fourKeys = " F1 Help  F2 Save  F3 Open  F9 Generate";

TEST(StatusLine, DefinitionFollowsTheFocusedViewsContext) {
  const struct {
    uint16_t context;
    const char* row;
  } cases[] = {
      {hcNoContext, fourKeys},
      {999, fourKeys},
      {1000, " F1 Help │ Copyright & Version Information"},
      {1001, " F1 Help"},
      {0xFFFF, " F1 Help"},
  };
  for (const auto& c : cases) {
    AppDriver driver;
    auto app = driver.Start<MenuTestApp>();
    auto* window = new TWindow(TRect(5, 3, 40, 12), "Context", wnNoNumber);
    window->HelpCtx = c.context;
    app->InsertWindow(window);
    std::string row;
    driver.Script().PushCheck([&] { row = Trimmed(driver.Row(statusRow)); });
    driver.Run(*app);
    EXPECT_EQ(row, c.row) << "context " << c.context;
  }
}

TEST(StatusLine, KeysAndClicksIssueEnabledCommandsOnly) {
  // " F1 Help " covers columns 0-8, " F2 Save " 9-17, " F3 Open " 18-26,
  // " F9 Generate " 27-39.
  const struct {
    const char* name;
    void (*script)(MemoryBackend&);
    std::vector<uint16_t> commands;
  } cases[] = {
      {"F9 key", [](MemoryBackend& s) { s.PushKey(kbF9); }, {cmGenerate}},
      {"click on F3 Open", [](MemoryBackend& s) { s.PushClick({20, statusRow}); }, {cmOpen}},
      {"click on the blank after the keys", [](MemoryBackend& s) {
         s.PushClick({60, statusRow}); }, {}},
      {"press on F3, release on F9", [](MemoryBackend& s) {
         s.PushDrag({20, statusRow}, {30, statusRow}); }, {cmGenerate}},
      {"press on F3, release off the line", [](MemoryBackend& s) {
         s.PushDrag({20, statusRow}, {20, 10}); }, {}},
      {"disabled F2: key", [](MemoryBackend& s) { s.PushKey(kbF2); }, {}},
      {"disabled F2: click", [](MemoryBackend& s) { s.PushClick({12, statusRow}); }, {}},
  };
  for (const auto& c : cases) {
    AppDriver driver;
    auto app = driver.Start<MenuTestApp>();
    TView::DisableCommands(TCommandSet{cmSave});
    c.script(driver.Script());
    std::vector<uint16_t> seen;
    driver.Script().PushCheck([&] { seen = app->Commands; });
    driver.Run(*app);
    EXPECT_EQ(seen, c.commands) << c.name;
  }
}

TEST(StatusLine, DisabledKeysTurnGreyAtOnce) {
  AppDriver driver;
  auto app = driver.Start<MenuTestApp>();
  uint8_t before = 0, after = 0, hot = 0, plain = 0;
  driver.Script().PushCheck([&] {
    before = driver.Attr(12, statusRow);  // the S of Save
    TView::DisableCommands(TCommandSet{cmSave});
  });
  // Nothing else happens meanwhile: the idle step's broadcast redraws the line.
  driver.Script().Push(TEvent());
  driver.Script().PushCheck([&] {
    after = driver.Attr(12, statusRow);
    hot = driver.Attr(19, statusRow);    // the F of F3
    plain = driver.Attr(22, statusRow);  // the O of Open
  });
  driver.Run(*app);
  EXPECT_EQ(before, 0x70);
  EXPECT_EQ(after, 0x78);
  EXPECT_EQ(hot, 0x74);
  EXPECT_EQ(plain, 0x70);
}

}  // namespace
