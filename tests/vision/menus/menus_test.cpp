// Menu bar and boxes: opening by F10, Alt+letter and mouse, moving about,
// the command chosen, greyed entries, shortcuts and the hints they show.
#include <functional>
#include <gtest/gtest.h>

#include "tests/support/app_driver.h"
#include "tests/support/snapshot.h"
#include "tests/vision/menus/menu_test_app.h"

namespace {

using Script = std::function<void(MemoryBackend&)>;

// Runs the script on a fresh application; returns the commands that reached
// the application, and fills rowTwo with row 2 once the script has run (left
// empty when the script itself quit the application).
std::vector<uint16_t> RunScript(const Script& script, std::string* rowTwo = nullptr) {
  AppDriver driver;
  auto app = driver.Start<MenuTestApp>();
  // The script only queues its input; nothing is handled until Run. The check pushed after it
  // therefore sees the state the whole script left behind.
  script(driver.Script());
  std::vector<uint16_t> seen;
  bool reached = false;
  driver.Script().PushCheck([&] {
    reached = true;
    seen = app->Commands;
    if (rowTwo != nullptr) *rowTwo = driver.Row(2);
  });
  driver.Run(*app);
  // When the script quits the application the check never fires and seen stays empty, so the log
  // is read from the application itself. In the other case the copy taken by the check is
  // returned, which leaves out anything logged after it.
  return reached ? seen : app->Commands;
}

// The shade character takes three bytes in UTF-8, so it is appended as a string; the row is 80
// cells but 240 bytes long.
std::string DesktopRow() {
  std::string row;
  for (int i = 0; i < 80; ++i) row += "\u2591";  // ░
  return row;
}

// Bar: " ≡ " at 1, " File " at 4, " Edit " at 10, " Window " at 16. The File box
// starts at column 3, row 1: New on row 2 ... Exit on row 10.
constexpr TPoint fileTitle{5, 0};
// Row 1 is the top frame of the box and New is on row 2, which puts Open on row 3.
constexpr TPoint openEntry{6, 3};

// The name is printed when a case fails; an empty commands list means the script must issue
// nothing at all.
struct MenuCase {
  const char* name;
  Script script;
  std::vector<uint16_t> commands;
};

// Each script runs on its own application and must match the whole log, so a surplus command fails
// a case just as a missing one does.
TEST(MenuBar, EachWayOfChoosingGivesTheEntrysCommand) {
  const MenuCase cases[] = {
      {"Alt+F, Down, Enter", [](MemoryBackend& s) {
         // The box opens with New highlighted, so one Down reaches Open.
         s.PushKey(kbAltF); s.PushKey(kbDown); s.PushKey(kbEnter); }, {cmOpen}},
      {"F10 opens the bar on its first title", [](MemoryBackend& s) {
         // The first Enter opens the box under the system title, the second takes its only entry.
         s.PushKey(kbF10); s.PushKey(kbEnter); s.PushKey(kbEnter); }, {cmAbout}},
      {"F10, Right, Down opens File, hot letter o", [](MemoryBackend& s) {
         // F10 lands on the system title, Right moves to File without opening it, and Down opens
         // the box, where the letter is then matched.
         s.PushKey(kbF10); s.PushKey(kbRight); s.PushKey(kbDown); s.PushText("o"); }, {cmOpen}},
      {"Right in a box opens the next menu", [](MemoryBackend& s) {
         s.PushKey(kbAltF); s.PushKey(kbRight); s.PushKey(kbEnter); }, {cmUndo}},
      {"Alt+Space opens the system menu", [](MemoryBackend& s) {
         s.PushKey(kbAltSpace); s.PushKey(kbEnter); }, {cmAbout}},
      {"Left from File goes to the system menu", [](MemoryBackend& s) {
         s.PushKey(kbAltF); s.PushKey(kbLeft); s.PushKey(kbEnter); }, {cmAbout}},
      {"Alt+letter in a box switches menus", [](MemoryBackend& s) {
         s.PushKey(kbAltF); s.PushKey(kbAltE); s.PushText("p"); }, {cmPaste}},
      {"Up skips the separator", [](MemoryBackend& s) {
         // End goes to Exit, and three steps up reach Save all. If the separator counted as a
         // stop, they would end one line short of it.
         s.PushKey(kbAltF); s.PushKey(kbEnd);
         for (int i = 0; i < 3; ++i) s.PushKey(kbUp);
         s.PushKey(kbEnter); }, {cmSaveAll}},
      {"Up from the first entry wraps to the last", [](MemoryBackend& s) {
         s.PushKey(kbAltF); s.PushKey(kbUp); s.PushKey(kbEnter); }, {cmQuit}},
      {"Down from the last entry wraps to the first", [](MemoryBackend& s) {
         s.PushKey(kbAltF); s.PushKey(kbEnd); s.PushKey(kbDown); s.PushKey(kbEnter); }, {cmNew}},
      {"click on the title, then on the entry", [](MemoryBackend& s) {
         s.PushClick(fileTitle); s.PushClick(openEntry); }, {cmOpen}},
      {"press on the title, drag to the entry, release", [](MemoryBackend& s) {
         // The press already opens the box, so the release over Open chooses it without a second
         // click.
         s.PushDrag(fileTitle, openEntry); }, {cmOpen}},
      {"F10 in a box goes back to the bar", [](MemoryBackend& s) {
         // F10 leaves the highlight on File, so Down opens the same box again, with New as its
         // first entry.
         s.PushKey(kbAltF); s.PushKey(kbF10); s.PushKey(kbDown); s.PushKey(kbEnter); },
       {cmNew}},
      {"a click on another title switches menus", [](MemoryBackend& s) {
         // The Edit title starts at column 10, so column 11 hits it; Enter then takes Undo, the
         // first entry of its box.
         s.PushKey(kbAltF); s.PushClick({11, 0}); s.PushKey(kbEnter); }, {cmUndo}},
      {"Esc closes the whole menu", [](MemoryBackend& s) {
         s.PushKey(kbAltF); s.PushKey(kbDown); s.PushKey(kbEsc); }, {}},
      {"a click outside closes it and goes no further", [](MemoryBackend& s) {
         s.PushKey(kbAltF); s.PushClick({60, 15}); }, {}},
      {"a shortcut inside an open menu", [](MemoryBackend& s) {
         s.PushKey(kbAltE); s.PushKey(kbShiftIns); }, {cmPaste}},
      {"a status key inside an open menu", [](MemoryBackend& s) {
         // F3 gives cmOpen even though the status line shows F1 Help alone while Edit is open.
         s.PushKey(kbAltE); s.PushKey(kbF3); }, {cmOpen}},
  };
  for (const MenuCase& c : cases) {
    std::string row;
    EXPECT_EQ(RunScript(c.script, &row), c.commands) << c.name;
    // After cmQuit the check that fills the row never runs, so there is nothing to compare.
    if (c.commands != std::vector<uint16_t>{cmQuit}) {
      // The first entry of an open box covers part of row 2, so a full row of desktop shows that
      // the box is gone.
      EXPECT_EQ(row, DesktopRow()) << c.name << ": the menu is still open";
    }
  }
}

TEST(MenuBar, ShortcutsWorkFromAnywhereWhileEnabled) {
  const struct {
    uint16_t key;
    uint16_t command;
  } cases[] = {
      {kbAltX, cmQuit}, {kbF3, cmOpen}, {kbShiftDel, cmCut}, {kbCtrlIns, cmCopy},
      {kbCtrlDel, cmClear}, {kbAltBack, cmUndo},
  };
  for (const auto& c : cases) {
    const auto seen = RunScript([&](MemoryBackend& s) { s.PushKey(c.key); });
    // ASSERT rather than EXPECT, because front() on an empty vector is undefined.
    ASSERT_FALSE(seen.empty()) << "key " << c.key;
    // Only the first command is compared; others may follow while the application handles it.
    EXPECT_EQ(seen.front(), c.command) << "key " << c.key;
  }
  // The window commands are disabled while no window is selected: F6 does nothing.
  EXPECT_TRUE(RunScript([](MemoryBackend& s) { s.PushKey(kbF6); }).empty());
}

TEST(MenuBar, FileMenuSnapshot) {
  AppDriver driver;
  auto app = driver.Start<MenuTestApp>();
  std::string screen;
  uint8_t openAttr = 0, newHotAttr = 0, newAttr = 0, barFileAttr = 0;
  driver.Script().PushKey(kbAltF);
  driver.Script().PushKey(kbDown);
  // The screen is read inside the check, while the box is still open, and compared after Run has
  // returned.
  driver.Script().PushCheck([&] {
    screen = driver.Text();
    const TPoint open = driver.Find("Open...");
    // One column past the start, since the O is the hot letter and has a colour of its own. New is
    // read at both columns to get both colours.
    openAttr = driver.Attr(open.X + 1, open.Y);
    const TPoint neu = driver.Find("New");
    newHotAttr = driver.Attr(neu.X, neu.Y);
    newAttr = driver.Attr(neu.X + 1, neu.Y);
    // Column 6 is the i of File, again just past the hot letter.
    barFileAttr = driver.Attr(fileTitle.X + 1, 0);
  });
  driver.Run(*app);
  EXPECT_EQ(CheckSnapshot("vision/menus", "file_menu", screen), "");
  EXPECT_EQ(openAttr, 0x20);     // highlighted entry
  EXPECT_EQ(newHotAttr, 0x74);   // hot letter
  EXPECT_EQ(newAttr, 0x70);      // plain entry
  EXPECT_EQ(barFileAttr, 0x20);  // its title stays lit on the bar
}

TEST(MenuBar, DisabledEntriesAreGreyAndCannotBeChosen) {
  AppDriver driver;
  auto app = driver.Start<MenuTestApp>();
  // The set of enabled commands belongs to TView as a whole, so this reaches the menu entry and
  // the status key alike.
  TView::DisableCommands(TCommandSet{cmSave});
  MemoryBackend& s = driver.Script();
  uint8_t saveAttr = 0, saveLitAttr = 0;
  bool stillOpen = false;
  s.PushKey(kbAltF);
  s.PushCheck([&] {
    // The two trailing blanks tell Save from "Save as..." and from the other entries that begin
    // with the same word.
    const TPoint save = driver.Find("Save  ");
    saveAttr = driver.Attr(save.X, save.Y);
  });
  s.PushKey(kbDown);
  // From New, the first Down reaches Open and the second Save: a disabled entry is not skipped as
  // a separator is.
  s.PushKey(kbDown);  // onto Save: it may be highlighted ...
  s.PushKey(kbEnter); // ... but Enter does nothing
  s.PushText("s");    // nor does its hot letter
  s.PushCheck([&] {
    const TPoint save = driver.Find("Save  ");
    saveLitAttr = driver.Attr(save.X, save.Y);
    // Find gives a negative X for text that is not on the screen, so finding another File entry
    // shows that Enter and the letter left the box open.
    stillOpen = driver.Find("Save as...").X >= 0;
  });
  s.PushKey(kbEsc);
  s.PushKey(kbF2);  // neither the entry's shortcut nor the status key works
  // Queued as a check so that it takes effect between the two F2 keys. Called directly, it would
  // run before Run starts, and the first F2 would already find cmSave enabled.
  s.PushCheck([] { TView::EnableCommands(TCommandSet{cmSave}); });
  s.PushKey(kbF2);
  std::vector<uint16_t> seen;
  s.PushCheck([&] { seen = app->Commands; });
  driver.Run(*app);
  // The second digit, 8 instead of 0, is the grey text: 0x78 on the plain background, 0x28 on that
  // of the highlight.
  EXPECT_EQ(saveAttr, 0x78);
  EXPECT_EQ(saveLitAttr, 0x28);
  EXPECT_TRUE(stillOpen);
  // Exactly one cmSave: it comes from the second F2, so Enter, the letter and the first F2 left
  // nothing in the log.
  EXPECT_EQ(seen, std::vector<uint16_t>{cmSave});
}

// A highlighted entry or title brings its own help context, which selects the F1 definition and
// the hint after the bar; closing the menu brings the four keys back.
TEST(MenuBar, StatusLineShowsTheHintOfTheHighlightedEntry) {
  const struct {
    const char* name;
    Script script;
    const char* statusRow;
  } cases[] = {
      {"closed", [](MemoryBackend&) {}, " F1 Help  F2 Save  F3 Open  F9 Generate"},
      {"File open on New", [](MemoryBackend& s) { s.PushKey(kbAltF); },
       " F1 Help │ Open New File"},
      {"File open on Open", [](MemoryBackend& s) { s.PushKey(kbAltF); s.PushKey(kbDown); },
       " F1 Help │ Open (Grammar) File"},
      {"bar on the system title", [](MemoryBackend& s) { s.PushKey(kbF10); },
       " F1 Help │ Copyright & Version Information"},
      {"bar on File", [](MemoryBackend& s) { s.PushKey(kbF10); s.PushKey(kbRight); },
       " F1 Help │ Files Operations"},
      {"entry without a hint", [](MemoryBackend& s) { s.PushKey(kbAltE); }, " F1 Help"},
      {"closed again", [](MemoryBackend& s) { s.PushKey(kbAltF); s.PushKey(kbEsc); },
       " F1 Help  F2 Save  F3 Open  F9 Generate"},
  };
  for (const auto& c : cases) {
    AppDriver driver;
    auto app = driver.Start<MenuTestApp>();
    c.script(driver.Script());
    std::string row;
    // Row 24 is the last of 25. The blanks that fill it are cut, so the expected texts need not be
    // padded.
    driver.Script().PushCheck([&] { row = Trimmed(driver.Row(24)); });
    driver.Run(*app);
    EXPECT_EQ(row, c.statusRow) << c.name;
  }
}

// A box larger than the screen hangs off its edges but still works from the keyboard.
TEST(MenuBar, BoxesLargerThanTheScreenStillWork) {
  for (TPoint size : {TPoint{12, 4}, TPoint{1, 1}, TPoint{3, 2}}) {
    AppDriver driver(size.X, size.Y);
    auto app = driver.Start<MenuTestApp>();
    // Only keys are used, as Open may have no cell to click: a 1x1 screen has no row 3. The choice
    // has to rest on the state of the menu, not on what was drawn.
    driver.Script().PushKey(kbAltF);
    driver.Script().PushKey(kbDown);
    driver.Script().PushKey(kbEnter);
    std::vector<uint16_t> seen;
    driver.Script().PushCheck([&] { seen = app->Commands; });
    driver.Run(*app);
    EXPECT_EQ(seen, std::vector<uint16_t>{cmOpen}) << size.X << "x" << size.Y;
  }
}

}  // namespace

// An open menu box keeps its entries through a terminal shrunk to 20x5: it is clipped
// meanwhile and whole again, where it was, once the terminal grows back.
TEST(MenuBar, AnOpenBoxComesBackWholeAfterTheScreenShrinks) {
  AppDriver driver;
  auto app = driver.Start<MenuTestApp>();
  std::string before, after;
  driver.Script().PushKey(kbAltF);
  driver.Script().PushCheck([&] { before = driver.Text(); });
  // Both sizes are queued back to back, so the clipped screen itself is not compared, only the one
  // after the return to 80x25.
  driver.Script().PushResize(20, 5);
  driver.Script().PushResize(80, 25);
  driver.Script().PushCheck([&] { after = driver.Text(); });
  driver.Run(*app);
  // Shows that the box really was open at the start; without this, two equal pictures of a closed
  // menu would pass the next line.
  EXPECT_NE(before.find("Exit"), std::string::npos) << before;
  EXPECT_EQ(after, before);
}
