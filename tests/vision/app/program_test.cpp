// The program: vetting windows, quitting only when every window agrees, window
// numbers, the command-set broadcast, screen size and mode, and termination.
#include <csignal>
#include <cstdio>
#include <gtest/gtest.h>

#include "tests/support/app_driver.h"
#include "tests/support/snapshot.h"
#include "tests/vision/app/test_windows.h"
#include "vision/app/application.h"
#include "vision/menus/menu_bar.h"
#include "vision/menus/status_line.h"
#include "vision/platform/termination.h"

namespace {

// Starts an application on a scripted memory screen, queues keys, commands, resizes and checks,
// and then calls Run to play the script. Queued steps have no effect until Run, so the checks
// capture locals by reference and the final expectations read those locals once Run has returned.
// An empty TEvent between a change and a check gives the program one more pass in which to act on
// the change. WindowOrder and CurrentTitle read the global DeskTop, so they need a started
// application.
TEST(Program, InsertWindowDisposesOfAViewThatIsNotValid) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  bool destroyed = false;
  auto* refused = new TestWindow(TRect(2, 2, 30, 10), "Refused");
  refused->IsValid = false;
  refused->Destroyed = &destroyed;
  // InsertWindow destroys a view that answers false to cmValid, so refused dangles after this
  // call. From here on only the flag that its destructor set may be read.
  EXPECT_EQ(app->InsertWindow(refused), nullptr);
  EXPECT_TRUE(destroyed);
  EXPECT_TRUE(WindowOrder().empty());
  EXPECT_EQ(app->ValidView(nullptr), nullptr);

  auto* accepted = new TestWindow(TRect(2, 2, 30, 10), "Accepted");
  EXPECT_EQ(app->InsertWindow(accepted), accepted);
  EXPECT_EQ(CurrentTitle(), "Accepted");
  std::string row;
  // The window's top is row 2 of the desktop, which begins below the one-row menu bar, so the
  // title in its frame is on screen row 3.
  driver.Script().PushCheck([&] { row = driver.Row(3); });
  driver.Run(*app);
  EXPECT_NE(row.find("Accepted"), std::string::npos) << row;
}

TEST(Program, QuitEndsTheLoopOnlyWhenEveryWindowAgrees) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  auto* stubborn = new TestWindow(TRect(2, 2, 30, 10), "Stubborn");
  stubborn->RefuseQuit = true;
  app->InsertWindow(new TestWindow(TRect(10, 5, 40, 15), "Willing"));
  app->InsertWindow(stubborn);
  bool stillRunning = false;
  bool ranAfterQuit = false;
  // The first quit comes from the key and the second from a posted command, so both routes have to
  // put the question to the windows.
  driver.Script().PushKey(kbAltX);
  // That this check runs at all shows the loop survived the refusal. It then lifts the refusal so
  // that the second quit can succeed.
  driver.Script().PushCheck([&] {
    stillRunning = true;
    EXPECT_EQ(stubborn->QuitAsked, 1);
    stubborn->RefuseQuit = false;
  });
  driver.Script().PushCommand(cmQuit);
  // Queued behind the accepted quit: if the loop went on, this step would set the flag.
  driver.Script().PushCheck([&] { ranAfterQuit = true; });
  driver.Run(*app);
  EXPECT_TRUE(stillRunning);
  EXPECT_EQ(stubborn->QuitAsked, 2);
  EXPECT_FALSE(ranAfterQuit);
  EXPECT_EQ(WindowOrder().size(), 2u);  // quitting closes nothing by itself
}

TEST(Program, AltDigitSelectsTheWindowOfThatNumber) {
  // Three is inserted last and so starts in front. Alt+5 and Alt+0 match no window number and must
  // leave it there, while Alt+1 has to fetch One from the very back.
  const struct {
    uint16_t key;
    const char* current;
  } cases[] = {
      {kbAlt1, "One"}, {kbAlt2, "Two"}, {kbAlt3, "Three"}, {kbAlt5, "Three"}, {kbAlt0, "Three"},
  };
  for (const auto& c : cases) {
    AppDriver driver;
    auto app = driver.Start<TApplication>();
    app->InsertWindow(new TestWindow(TRect(0, 0, 30, 10), "One", 1));
    app->InsertWindow(new TestWindow(TRect(5, 3, 35, 13), "Two", 2));
    app->InsertWindow(new TestWindow(TRect(10, 6, 40, 16), "Three", 3));
    driver.Script().PushKey(c.key);
    // Selecting a window must both make it current and raise it to the front, so the two are read
    // separately.
    std::string current, front;
    driver.Script().PushCheck([&] {
      current = CurrentTitle();
      front = WindowOrder().front();
    });
    driver.Run(*app);
    EXPECT_EQ(current, c.current) << "key " << c.key;
    EXPECT_EQ(front, c.current) << "key " << c.key;
  }
}

// Counts the command-set broadcasts that reach the desktop.
class BroadcastCounter : public TView {
 public:
  explicit BroadcastCounter(int* count) : TView(TRect(0, 0, 1, 1)), Count(count) {
    // Broadcasts reach only views whose mask asks for them; without this bit the count would stay
    // at 0.
    EventMask |= evBroadcast;
  }
  void HandleEvent(TEvent& event) override {
    // The event is not cleared, so other views still receive the broadcast.
    if (event.What == evBroadcast && event.Command == cmCommandSetChanged) ++*Count;
  }
  // Not owned: it points to a local of the test, which must outlive the view's last event.
  int* Count;
};

TEST(Program, AChangedCommandSetIsBroadcastOnceAtTheNextIdleStep) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  int count = 0;
  DeskTop->Insert(new BroadcastCounter(&count));
  int afterStart = -1, afterChange = -1, afterQuiet = -1;
  driver.Script().PushCheck([&] {
    // Taken before the change, because starting the application may broadcast too; only the
    // difference counts. Two commands disabled in one call must give one broadcast, not two.
    afterStart = count;
    TView::DisableCommands(TCommandSet{cmSave, cmOpen});
  });
  driver.Script().Push(TEvent());
  driver.Script().PushCheck([&] { afterChange = count; });
  // A second idle step with no change in between: the count must stay where it was.
  driver.Script().Push(TEvent());
  driver.Script().PushCheck([&] { afterQuiet = count; });
  driver.Run(*app);
  // The command set belongs to TView as a whole, not to this application, so both commands are
  // turned back on for later tests.
  TView::EnableCommands(TCommandSet{cmSave, cmOpen});
  EXPECT_EQ(afterChange, afterStart + 1);
  EXPECT_EQ(afterQuiet, afterChange);
}

TEST(Program, ResizeEventFitsTheWholeApplication) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  app->InsertWindow(new TestWindow(TRect(2, 2, 30, 10), "Kept"));
  TPoint appSize, deskSize, statusAt, barSize;
  std::string statusText;
  driver.Script().PushResize(100, 30);
  driver.Script().PushCheck([&] {
    appSize = app->Size;
    deskSize = DeskTop->Size;
    statusAt = StatusLine->Origin;
    barSize = MenuBar->Size;
    statusText = driver.Row(29);
  });
  driver.Run(*app);
  EXPECT_EQ(appSize, (TPoint{100, 30}));
  // Of 30 rows the menu bar and the status line take one each, which leaves 28; the status line is
  // then on row 29, the last.
  EXPECT_EQ(deskSize, (TPoint{100, 28}));
  EXPECT_EQ(statusAt, (TPoint{0, 29}));
  EXPECT_EQ(barSize, (TPoint{100, 1}));
  EXPECT_NE(statusText.find("Alt+X Exit"), std::string::npos) << statusText;
}

// Windows may change shape on the way down; what counts is that the final screen
// is the one a full redraw gives, at the final size.
TEST(Program, ResizeStormDownToOneCellEndsWithACorrectScreen) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  app->InsertWindow(new TestWindow(TRect(2, 2, 30, 10), "One"));
  app->InsertWindow(new TestWindow(TRect(20, 8, 60, 20), "Two"));
  for (int i = 0; i < 300; ++i) {
    // Widths run from 1 to 79 and heights from 1 to 24, never 0. Even steps force the width to 1
    // and every third step the height: step 0 gives 1×1, step 3 gives 4×1, step 5 gives 6×6. No
    // step reaches 80×25, so the last resize is a real change.
    driver.Script().PushResize(i % 2 == 0 ? 1 : 1 + i % 79, i % 3 == 0 ? 1 : 1 + i % 24);
  }
  driver.Script().PushResize(80, 25);
  std::string drawn, redrawn;
  TPoint deskSize;
  int statusRow = 0;
  driver.Script().PushCheck([&] {
    // The text must be read before Redraw is called, or both readings would show the full redraw
    // and prove nothing.
    drawn = driver.Text();
    deskSize = DeskTop->Size;
    statusRow = StatusLine->Origin.Y;
    app->Redraw();
  });
  driver.Script().Push(TEvent());
  driver.Script().PushCheck([&] { redrawn = driver.Text(); });
  driver.Run(*app);
  EXPECT_EQ(drawn, redrawn);
  EXPECT_EQ(deskSize, (TPoint{80, 23}));
  EXPECT_EQ(statusRow, 24);
  EXPECT_NE(drawn.find("Alt+X Exit"), std::string::npos);
}

TEST(Program, ScreenModeAsksForFiftyRowsAndFollowsTheScreen) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  EXPECT_EQ(app->ScreenMode() & smFont8x8, 0);
  int tallRows = 0, statusRow = 0, normalRows = 0;
  // The exclusive or flips the font bit alone and keeps the other mode bits as they are.
  driver.Script().PushCheck([&] { app->SetScreenMode(app->ScreenMode() ^ smFont8x8); });
  driver.Script().Push(TEvent());
  driver.Script().PushCheck([&] {
    tallRows = app->Size.Y;
    statusRow = StatusLine->Origin.Y;
    app->SetScreenMode(app->ScreenMode() ^ smFont8x8);
  });
  driver.Script().Push(TEvent());
  driver.Script().PushCheck([&] { normalRows = app->Size.Y; });
  driver.Run(*app);
  EXPECT_EQ(tallRows, 50);
  EXPECT_EQ(statusRow, 49);
  EXPECT_EQ(normalRows, 25);
  EXPECT_EQ(app->ScreenMode() & smFont8x8, 0);
}

// Toggled twice, the screen has the rows it started with, tall or not, whatever they were.
TEST(Program, ScreenModeToggledTwiceComesBackToTheRowsItLeft) {
  struct TCase {
    int StartRows, OtherRows;
  };
  // A start of 43 or 60 rows already counts as tall, so the first toggle goes down to 25; from 25
  // or 30 rows it goes up to 50.
  for (const TCase& c : {TCase{30, 50}, TCase{25, 50}, TCase{43, 25}, TCase{60, 25}}) {
    AppDriver driver(80, c.StartRows);
    auto app = driver.Start<TApplication>();
    std::vector<int> rows;
    for (int i = 0; i < 4; ++i) {
      driver.Script().PushCheck([&] { app->SetScreenMode(app->ScreenMode() ^ smFont8x8); });
      driver.Script().Push(TEvent());
      driver.Script().PushCheck([&] { rows.push_back(app->Size.Y); });
    }
    driver.Run(*app);
    EXPECT_EQ(rows, (std::vector<int>{c.OtherRows, c.StartRows, c.OtherRows, c.StartRows}))
        << "started with " << c.StartRows << " rows";
  }
}

// A terminal that shrinks back (or never grew) leaves the tall mode's rows unremembered:
// the next switch to it asks for 50 again, not for the rows it was refused.
TEST(Program, RowsNotGrantedForAModeAreNotRemembered) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  std::vector<int> rows;
  // Only queues steps; the mode changes when Run reaches them. Each call adds one entry to rows.
  auto toggle = [&] {
    driver.Script().PushCheck([&] { app->SetScreenMode(app->ScreenMode() ^ smFont8x8); });
    driver.Script().Push(TEvent());
    driver.Script().PushCheck([&] { rows.push_back(app->Size.Y); });
  };
  toggle();
  driver.Script().PushResize(80, 25);  // the terminal goes back to 25 rows by itself
  driver.Script().Push(TEvent());
  toggle();
  toggle();
  driver.Run(*app);
  // Three toggles give three entries; the shrink between them adds none. The last must be 50, not
  // the 25 rows the terminal fell back to.
  EXPECT_EQ(rows, (std::vector<int>{50, 25, 50}));
}

TEST(Program, TwoWindowsSnapshot) {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  app->InsertWindow(new TestWindow(TRect(2, 1, 40, 12), "First", 1));
  // The windows share columns 30 to 39 and rows 6 to 11 of the desktop, so the picture also
  // records which one covers the other.
  app->InsertWindow(new TestWindow(TRect(30, 6, 75, 20), "Second", 2));
  std::string screen;
  driver.Script().PushCheck([&] { screen = driver.Text(); });
  driver.Run(*app);
  EXPECT_EQ(CheckSnapshot("vision/app", "two_windows", screen), "");
}

TEST(Program, PaletteChoiceColoursTheDesktop) {
  const struct {
    int palette;
    uint8_t desktop, menuBar;
  } cases[] = {{apColor, 0x71, 0x70}, {apBlackWhite, 0x70, 0x70}, {apMonochrome, 0x70, 0x07}};
  for (const auto& c : cases) {
    AppDriver driver;
    auto app = driver.Start<TApplication>();
    app->AppPalette = c.palette;
    // AppPalette is a plain field and assigning it paints nothing, so the redraw is needed to
    // bring the new colours to the screen.
    app->Redraw();
    uint8_t desktop = 0, menuBar = 0;
    driver.Script().PushCheck([&] {
      desktop = driver.Attr(40, 10);
      menuBar = driver.Attr(40, 0);
    });
    driver.Run(*app);
    EXPECT_EQ(desktop, c.desktop) << "palette " << c.palette;
    EXPECT_EQ(menuBar, c.menuBar) << "palette " << c.palette;
  }
}

// SIGTERM: the emergency actions run, the screen is given back, the program ends.
void RunUntilTerminated() {
  AppDriver driver;
  auto app = driver.Start<TApplication>();
  // Written to stderr because that is the stream a death test matches its pattern against.
  AddEmergencyAction([] { std::fprintf(stderr, "rescued\n"); });
  driver.Script().PushCheck([] { std::raise(SIGTERM); });
  driver.Script().PushKey(kbF10);
  driver.Run(*app);
}

TEST(ProgramDeathTest, TerminationRunsTheEmergencyActionsAndExits) {
  // In this style the child process runs the test binary anew up to this statement instead of
  // continuing from a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // ExitedWithCode wants a normal exit with status 1; a process killed by SIGTERM itself would not
  // match.
  EXPECT_EXIT(RunUntilTerminated(), testing::ExitedWithCode(1), "rescued");
}

}  // namespace
