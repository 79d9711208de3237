// TOutline over a small fixed tree: the graph, the visible nodes, keys, mouse,
// expanding and collapsing, and scrolling with the limits Update sets.
#include "vision/outline/outline.h"

#include <gtest/gtest.h>

#include <memory>

#include "vision/platform/code_page_437.h"
#include "vision/views/group.h"
#include "vision/views/keys.h"

namespace {

//  Root
//    Alpha        Alpha1, Alpha2 (with Deep)
//    Beta         collapsed, with Beta1
//    Gamma
TNode* FixedTree() {
  // The second argument is the first child and the third the next sibling, so the tree is built
  // from its last nodes backwards.
  TNode* beta = NewNode("Beta", NewNode("Beta1"), NewNode("Gamma"));
  beta->Expanded = false;
  TNode* alpha = NewNode("Alpha", NewNode("Alpha1", nullptr, NewNode("Alpha2", NewNode("Deep"))), beta);
  return NewNode("Root", alpha);
}

class OutlineTest : public testing::Test {
 protected:
  // Builds the screen, the group and the outline afresh. The screen buffer has to be in place
  // before anything draws, and the scroll bar must exist before the outline that is given it. The
  // default tree is made anew on each call, so expanding nodes in one test does not affect
  // another.
  void Make(int width, int height, TNode* root = FixedTree()) {
    screen_ = std::make_unique<TScreenBuffer>(width, height);
    TView::ScreenBuffer = screen_.get();
    group_ = std::make_unique<TGroup>(TRect(0, 0, width, height));
    group_->SetState(sfExposed, true);
    // The bar takes the last column and the outline the rest. Both belong to the group once
    // inserted, so the fixture keeps only plain pointers.
    vBar_ = new TScrollBar(TRect(width - 1, 0, width, height));
    outline_ = new TOutline(TRect(0, 0, width - 1, height), nullptr, vBar_, root);
    group_->Insert(vBar_);
    group_->Insert(outline_);
    outline_->Select();
    group_->Redraw();
  }
  // The group goes first, while the buffer is still there; then the shared pointer is cleared,
  // because screen_ dies with the fixture.
  void TearDown() override {
    group_.reset();
    TView::ScreenBuffer = nullptr;
  }

  // Reads only the outline's width, which leaves the scroll bar out. Blanks are cut while each
  // cell is still one byte, before the change to UTF-8.
  std::string Row(int y) const {
    std::string cp437;
    for (int x = 0; x < outline_->Size.X; ++x) cp437 += static_cast<char>(screen_->At(x, y).Char);
    while (!cp437.empty() && cp437.back() == ' ') cp437.pop_back();
    return Cp437ToUtf8(cp437);
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (int y = 0; y < outline_->Size.Y; ++y) rows.push_back(Row(y));
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    return rows;
  }
  // Also checks that the outline consumed the key, even where the focus cannot move.
  void Key(uint16_t keyCode) {
    TEvent event = MakeKeyEvent(keyCode);
    outline_->HandleEvent(event);
    EXPECT_EQ(event.What, evNothing) << "key " << keyCode << " not taken";
  }
  // Goes through uint8_t so that a char above 127 is not sign-extended into the high byte of the
  // key code.
  void Char(char c) { Key(static_cast<uint16_t>(static_cast<uint8_t>(c))); }
  // Takes coordinates within the outline and turns them into the screen coordinates a mouse event
  // carries.
  void Click(int x, int y, bool isDouble = false) {
    TEvent event = MakeMouseEvent(evMouseDown, outline_->MakeGlobal({x, y}), mbLeftButton, isDouble);
    outline_->HandleEvent(event);
  }

  std::unique_ptr<TScreenBuffer> screen_;
  std::unique_ptr<TGroup> group_;
  TScrollBar* vBar_ = nullptr;
  TOutline* outline_ = nullptr;
};

TEST_F(OutlineTest, DrawsTheGraphOfTheVisibleNodes) {
  Make(24, 10);
  EXPECT_EQ(Rows(), (std::vector<std::string>{
                        "─Root",
                        "├──Alpha",
                        "│ ├──Alpha1",
                        "│ └──Alpha2",
                        "│   └──Deep",
                        "├─+Beta",
                        "└──Gamma",
                    }));
  // Seven of the eight nodes, since Beta1 is hidden under a closed parent.
  EXPECT_EQ(outline_->Limit.Y, 7);
  // Seven cells of graph and four of text.
  EXPECT_EQ(outline_->Limit.X, 11);  // "│   └──Deep"
}

// Bit n of lines draws a bar in the column of level n: at level 3, 0b0110 gives bars for levels 1
// and 2, while 0b0100 leaves level 1 blank. ovLast turns the branch into a corner, and children
// without ovExpanded give the plus sign.
TEST_F(OutlineTest, GraphTable) {
  Make(24, 10);
  struct Case {
    int level;
    uint32_t lines;
    uint16_t flags;
    const char* graph;  // UTF-8
  } cases[] = {
      {0, 0, ovChildren | ovExpanded | ovLast, "─"},
      {0, 0, ovChildren | ovLast, "+"},
      {1, 0, ovChildren, "├─+"},
      {1, 0, ovLast, "└──"},
      {3, 0b0110, 0, "│ │ ├──"},
      {3, 0b0100, ovLast | ovChildren | ovExpanded, "  │ └──"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp437ToUtf8(outline_->GetGraph(c.level, c.lines, c.flags)), c.graph)
        << "level " << c.level << " lines " << c.lines << " flags " << c.flags;
  }
}

TEST_F(OutlineTest, ForEachAndGetNodeFollowTheVisibleLines) {
  Make(24, 10);
  std::vector<std::string> seen;
  // Each visible line is recorded as position:level:text.
  outline_->ForEach([&](void* node, int level, int position, uint32_t, uint16_t) {
    seen.push_back(std::to_string(position) + ":" + std::to_string(level) + ":" + outline_->GetText(node));
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"0:0:Root", "1:1:Alpha", "2:2:Alpha1", "3:2:Alpha2", "4:3:Deep",
                                            "5:1:Beta", "6:1:Gamma"}));
  EXPECT_EQ(outline_->GetText(outline_->GetNode(5)), "Beta");
  EXPECT_EQ(outline_->GetNode(7), nullptr);  // Beta1 is hidden
}

TEST_F(OutlineTest, KeysMoveTheFocusAndExpandOrCollapse) {
  Make(24, 10);
  Key(kbDown);
  EXPECT_EQ(outline_->Foc, 1);
  Key(kbEnd);
  EXPECT_EQ(outline_->Foc, 6);
  Key(kbDown);  // stays on the last line
  EXPECT_EQ(outline_->Foc, 6);
  Key(kbUp);
  Char('+');  // Beta opens
  EXPECT_EQ(Row(6), "│ └──Beta1");
  Char('-');
  EXPECT_EQ(Row(6), "└──Gamma");
  Key(kbHome);
  EXPECT_EQ(outline_->Foc, 0);
  Key(kbDown);
  Key(kbEnter);  // Alpha closes
  EXPECT_EQ(Rows(), (std::vector<std::string>{"─Root", "├─+Alpha", "├─+Beta", "└──Gamma"}));
  Key(kbHome);
  Char('*');  // everything below the root opens
  // All eight nodes are visible: Alpha, closed before, and Beta have both been opened, although
  // the key was pressed on the root.
  EXPECT_EQ(outline_->Limit.Y, 8);
  EXPECT_TRUE(static_cast<TNode*>(outline_->GetNode(5))->Expanded);
}

TEST_F(OutlineTest, CollapsingAboveKeepsTheFocusInside) {
  Make(24, 10);
  Key(kbEnd);
  EXPECT_EQ(outline_->Foc, 6);
  Key(kbHome);
  Key(kbEnter);  // the root closes: one line left
  EXPECT_EQ(Rows(), std::vector<std::string>{"+Root"});
  // With one line left, End must stop at 0 and not at the old last line, 6.
  Key(kbEnd);
  EXPECT_EQ(outline_->Foc, 0);
}

TEST_F(OutlineTest, MouseFocusesAndTogglesOnTheMarker) {
  Make(24, 10);
  // Beta's graph fills columns 0 to 2 and its text 3 to 6, so column 6 only moves the focus and
  // column 2 hits the plus sign.
  Click(6, 5);  // on Beta's text
  EXPECT_EQ(outline_->Foc, 5);
  EXPECT_EQ(Row(6), "└──Gamma");
  Click(2, 5);  // on Beta's marker
  EXPECT_EQ(Row(6), "│ └──Beta1");
  // Column 5 is in Alpha's text, where a single click would only focus; the double click closes it
  // as well.
  Click(5, 1, true);  // double click on Alpha
  EXPECT_EQ(outline_->Foc, 1);
  EXPECT_EQ(Row(2), "├──Beta");  // Alpha closed; Beta stays open
  Click(3, 20);  // below the last line: nothing
  EXPECT_EQ(outline_->Foc, 1);
}

TEST_F(OutlineTest, ScrollsToKeepTheFocusShown) {
  Make(20, 3);
  // Seven lines less the three shown leave four steps to scroll.
  EXPECT_EQ(vBar_->Max, 7 - 3);
  Key(kbEnd);
  EXPECT_EQ(outline_->Delta.Y, 4);
  EXPECT_EQ(Rows(), (std::vector<std::string>{"│   └──Deep", "├─+Beta", "└──Gamma"}));
  Key(kbPgUp);
  EXPECT_EQ(outline_->Foc, 4);
  Key(kbHome);
  EXPECT_EQ(outline_->Delta.Y, 0);
  EXPECT_EQ(Row(0), "─Root");
}

TEST_F(OutlineTest, FocusedLineIsHighlighted) {
  Make(24, 10);
  Key(kbDown);
  // Column 5 falls on text, not graph, in all three rows read here: Alpha, Alpha1 and Beta.
  const uint8_t focus = screen_->At(5, 1).Attr;
  const uint8_t normal = screen_->At(5, 2).Attr;
  const uint8_t collapsed = screen_->At(5, 5).Attr;  // Beta
  EXPECT_NE(focus, normal);
  EXPECT_NE(collapsed, normal);
  EXPECT_EQ(screen_->At(0, 1).Attr, normal);  // the graph keeps the normal colour
}

TEST_F(OutlineTest, EmptyTreeDrawsNothing) {
  // The explicit nullptr replaces the default tree. Down is still consumed, and the focus stays at
  // 0.
  Make(24, 4, nullptr);
  EXPECT_EQ(Rows(), std::vector<std::string>{});
  Key(kbDown);
  EXPECT_EQ(outline_->Foc, 0);
}

}  // namespace
