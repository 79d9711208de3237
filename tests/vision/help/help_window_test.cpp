// THelpWindow over the compiled fixture: the topic of a context wrapped to the
// window, the no-help text, Tab/Shift+Tab over the cross references, Enter and
// a click following one, scrolling, and Esc ending the modal run.
#include "vision/help/help_window.h"

#include <gtest/gtest.h>

#include <vector>

#include "tests/support/app_driver.h"
#include "tests/support/snapshot.h"
#include "vision/app/application.h"
#include "vision/app/desktop.h"
#include "vision/help/help_palette.h"
#include "vision/views/keys.h"

namespace {

THelpFile* OpenFixture() { return new THelpFile(new TDosStream(HELP_FIXTURE, stOpenRead)); }

// The application palette with the help colours appended as entries 128-135,
// where the help window's palette points.
class HelpApp : public TApplication {
 public:
  using TApplication::TApplication;
  const TPalette* GetPalette() const override { return &CAppColorWithHelp(); }
};

class HelpWindowTest : public testing::Test {
 protected:
  void Open(uint16_t context) {
    app_ = driver_.Start<HelpApp>();
    window_ = new THelpWindow(OpenFixture(), context);
    DeskTop->Insert(window_);
    viewer_ = window_->Viewer;
    Flush();
  }
  void Flush() {
    bool seen = false;
    driver_.Script().PushCheck([&] { seen = true; });
    TEvent event;
    while (!seen) app_->GetEvent(event);  // draws and flushes before each check
  }
  void Key(uint16_t keyCode) {
    TEvent event = MakeKeyEvent(keyCode);
    viewer_->HandleEvent(event);
    Flush();
  }
  // The viewer's row y on screen, blanks at the right dropped.
  std::string ViewerRow(int y) {
    const TPoint at = viewer_->MakeGlobal({0, y});
    std::string row = driver_.Row(at.Y);
    std::string text;
    int column = 0;
    for (std::size_t i = 0; i < row.size(); ++i) {
      const bool start = (static_cast<unsigned char>(row[i]) & 0xC0) != 0x80;
      if (start) ++column;
      if (column > at.X && column <= at.X + viewer_->Size.X) text += row[i];
    }
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
  }
  uint8_t ViewerAttr(int x, int y) {
    const TPoint at = viewer_->MakeGlobal({x, y});
    return driver_.Attr(at.X, at.Y);
  }

  AppDriver driver_{80, 25};
  std::unique_ptr<HelpApp> app_;
  THelpWindow* window_ = nullptr;
  THelpViewer* viewer_ = nullptr;
};

TEST_F(HelpWindowTest, ShowsTheTopicOfTheContext) {
  Open(0xFF02);  // Open, the second name of its topic
  EXPECT_EQ(window_->Title, "Help");
  EXPECT_EQ(viewer_->Size, (TPoint{46, 16}));
  EXPECT_EQ(ViewerRow(0), " Opening files");
  EXPECT_EQ(ViewerRow(1), " =============");
  EXPECT_EQ(ViewerRow(2), "");
  EXPECT_EQ(ViewerRow(3), "Choose a file in the dialog. This paragraph is");
  EXPECT_EQ(ViewerRow(4), "long enough to be wrapped over several lines");
  EXPECT_EQ(viewer_->Limit.Y, viewer_->Topic->NumLines());
}

TEST_F(HelpWindowTest, ContextWithoutTopicSaysSo) {
  Open(1234);
  EXPECT_EQ(ViewerRow(0), "No help available in this context.");
  EXPECT_EQ(viewer_->Selected, -1);
  Key(kbTab);
  Key(kbEnter);
  EXPECT_EQ(ViewerRow(0), "No help available in this context.");
}

TEST_F(HelpWindowTest, TabMovesBetweenCrossRefsAndEnterFollows) {
  Open(0);
  EXPECT_EQ(ViewerRow(2), "Read about opening files or the editor, then");
  EXPECT_EQ(viewer_->Selected, 0);
  const uint8_t chosen = ViewerAttr(11, 2);  // "opening files"
  const uint8_t reference = ViewerAttr(32, 2);  // "editor"
  const uint8_t normal = ViewerAttr(0, 2);
  EXPECT_NE(chosen, reference);
  EXPECT_NE(reference, normal);

  Key(kbTab);
  EXPECT_EQ(viewer_->Selected, 1);
  EXPECT_EQ(ViewerAttr(37, 2), chosen);
  EXPECT_EQ(ViewerAttr(11, 2), reference);
  Key(kbTab);  // round to the first again
  EXPECT_EQ(viewer_->Selected, 0);
  Key(kbShiftTab);
  EXPECT_EQ(viewer_->Selected, 1);

  Key(kbEnter);
  EXPECT_EQ(ViewerRow(0), "The editor has no links.");
  EXPECT_EQ(viewer_->Selected, -1);
}

TEST_F(HelpWindowTest, ClickOnACrossRefFollowsIt) {
  Open(0);
  TEvent miss = MakeMouseEvent(evMouseDown, viewer_->MakeGlobal({2, 2}));
  viewer_->HandleEvent(miss);
  Flush();
  EXPECT_EQ(ViewerRow(2), "Read about opening files or the editor, then");

  TEvent hit = MakeMouseEvent(evMouseDown, viewer_->MakeGlobal({13, 2}));
  viewer_->HandleEvent(hit);
  Flush();
  EXPECT_EQ(ViewerRow(0), " Opening files");
  // and back through the link at the end of that topic
  Key(kbEnter);
  EXPECT_EQ(ViewerRow(0), " Fixture Contents");
}

TEST_F(HelpWindowTest, AltF1GoesBackWhereTheTopicWasLeft) {
  Open(0xFF01);
  window_->GrowTo(30, 6);
  Flush();
  Key(kbAltF1);  // nothing to go back to yet
  EXPECT_EQ(viewer_->Context, 0xFF01);
  Key(kbTab);    // the reference on the last line: the view scrolls down to it
  const TPoint left = viewer_->Delta;
  const int chosen = viewer_->Selected;
  ASSERT_GT(left.Y, 0);
  Key(kbEnter);
  EXPECT_EQ(viewer_->Context, 0);
  EXPECT_EQ(viewer_->Delta, (TPoint{0, 0}));
  Key(kbAltF1);
  EXPECT_EQ(viewer_->Context, 0xFF01);
  EXPECT_EQ(viewer_->Delta, left) << "scrolled as it was left";
  EXPECT_EQ(viewer_->Selected, chosen);
  Key(kbAltF1);
  EXPECT_EQ(viewer_->Context, 0xFF01) << "the first topic has nothing before it";
}

TEST_F(HelpWindowTest, TheHistoryKeepsTheLastTwentyTopics) {
  Open(0);
  for (int i = 0; i < 25; ++i) Key(kbEnter);  // to "Opening files" and back, by first links
  int back = 0;
  while (viewer_->GoBack()) ++back;
  EXPECT_EQ(back, 20);
}

TEST_F(HelpWindowTest, TabScrollsTheChosenCrossRefIntoView) {
  Open(0xFF01);
  window_->GrowTo(30, 6);  // a viewer of 26 by 4
  Flush();
  EXPECT_GT(viewer_->Limit.Y, 4);
  Key(kbTab);  // the reference on the last line, below the view
  int x = 0, y = 0;
  uint8_t length = 0;
  uint16_t ref = 0;
  viewer_->Topic->GetCrossRef(viewer_->Selected, x, y, length, ref);
  EXPECT_GE(y, viewer_->Delta.Y);
  EXPECT_LT(y, viewer_->Delta.Y + viewer_->Size.Y);
  EXPECT_GT(viewer_->Delta.Y, 0);
}

TEST_F(HelpWindowTest, ArrowKeysScrollThroughTheWindowsBars) {
  Open(0xFF01);
  window_->GrowTo(30, 6);
  Flush();
  for (uint16_t key : {kbDown, kbDown}) {
    TEvent event = MakeKeyEvent(key);
    window_->HandleEvent(event);
  }
  Flush();
  EXPECT_EQ(viewer_->Delta.Y, 2);
  EXPECT_EQ(ViewerRow(1), "Choose a file in the");  // line 3 of the topic at 26 columns
}

TEST_F(HelpWindowTest, Snapshot) {
  Open(0);
  EXPECT_EQ(CheckSnapshot("vision/help", "help_window_contents", driver_.Text()), "");
}

// The frame, then the viewer's text, reference and chosen reference, as drawn.
template <class App>
std::vector<uint8_t> ColoursUnder() {
  AppDriver driver;
  auto app = driver.Start<App>();
  auto* window = new THelpWindow(OpenFixture(), 0);
  DeskTop->Insert(window);
  return {window->mapColor(1), window->Viewer->mapColor(1), window->Viewer->mapColor(2),
          window->Viewer->mapColor(3)};
}

TEST(HelpWindowColours, HelpColoursOrTheCyanWindowsWithout) {
  EXPECT_EQ(ColoursUnder<HelpApp>(),
            (std::vector<uint8_t>{CHelpColor[1], CHelpColor[6], CHelpColor[7], CHelpColor[8]}));
  EXPECT_EQ(ColoursUnder<HelpApp>(), (std::vector<uint8_t>{0x37, 0x30, 0x3E, 0x1E}));
  EXPECT_EQ(ColoursUnder<TApplication>()[0], CAppColor[CCyanWindow[1]]);
}

TEST_F(HelpWindowTest, EscEndsTheModalRun) {
  app_ = driver_.Start<HelpApp>();
  driver_.Script().PushKey(kbTab);
  driver_.Script().PushKey(kbEsc);
  auto* window = new THelpWindow(OpenFixture(), 0);
  const uint16_t result = DeskTop->ExecView(window);
  EXPECT_EQ(result, cmCancel);
  EXPECT_EQ(window->Viewer->Selected, 1);
  EXPECT_EQ(driver_.Script().FallbacksSent(), 0);
  Destroy(window);
}

}  // namespace
