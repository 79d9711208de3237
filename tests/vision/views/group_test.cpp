// TGroup: covering and clipping, shadows, z-order and focus, event phases, positional
// routing, Message answering, the nested modal loop, locking, grow modes, the caret.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/vision/views/view_fixture.h"

namespace {

using Log = std::vector<std::string>;

// ---- drawing

TEST(GroupDrawTest, ViewsInFrontCoverThoseBehindAndHidingUncovers) {
  ViewScreen s(10, 4);
  auto* a = new TLetterView(TRect(0, 0, 6, 3), 'A');
  auto* b = new TLetterView(TRect(3, 1, 9, 4), 'B');
  s.Root.Insert(a);
  s.Root.Insert(b);
  s.Show();
  EXPECT_EQ(s.Text(),
            "AAAAAA    \n"
            "AAABBBBBB \n"
            "AAABBBBBB \n"
            "   BBBBBB \n");
  // A view behind that redraws alone still leaves the one in front alone.
  a->Letter = 'a';
  a->DrawView();
  b->Hide();
  s.Root.Flush();
  EXPECT_EQ(s.Text(),
            "aaaaaa    \n"
            "aaaaaa    \n"
            "aaaaaa    \n"
            "          \n");
  b->Show();
  a->MakeFirst();
  s.Root.Flush();
  EXPECT_EQ(s.Row(1), "aaaaaaBBB \n");
  Destroy(a);
  s.Root.Flush();
  EXPECT_EQ(s.Row(0), "          \n");
  EXPECT_EQ(s.Row(1), "   BBBBBB \n");
}

TEST(GroupDrawTest, SubviewsAreClippedToTheirGroup) {
  ViewScreen s(8, 4);
  auto* g = new TGroup(TRect(2, 1, 6, 3));
  g->Insert(new TLetterView(TRect(-1, -1, 10, 10), 'G'));
  s.Root.Insert(g);
  s.Show();
  EXPECT_EQ(s.Text(),
            "        \n"
            "  GGGG  \n"
            "  GGGG  \n"
            "        \n");
}

TEST(GroupDrawTest, ShadowDarkensTwoColumnsRightAndOneRowBelow) {
  ViewScreen s(7, 4);
  auto* v = new TLetterView(TRect(1, 0, 4, 2), 'X');
  v->State |= sfShadow;
  s.Root.Insert(v);
  s.Show();
  EXPECT_EQ(AttrGrid(s.Backend),
            "71 07 07 07 71 71 71\n"
            "71 07 07 07 08 08 71\n"
            "71 71 71 08 08 08 71\n"
            "71 71 71 71 71 71 71\n");
  // The characters under a shadow stay; only their colour changes.
  EXPECT_EQ(s.Row(2), "       \n");
  // Moving the view repaints its old shadow.
  v->MoveTo(3, 1);
  s.Root.Flush();
  EXPECT_EQ(AttrGrid(s.Backend),
            "71 71 71 71 71 71 71\n"
            "71 71 71 07 07 07 71\n"
            "71 71 71 07 07 07 08\n"
            "71 71 71 71 71 08 08\n");
}

// Where a row meets a view in front, the cells on either side of that view may lie in
// its shadow; a view narrower than the shadow's width still shadows its corner.
TEST(GroupDrawTest, ShadowsOfViewsInFrontDarkenWhatLiesBehind) {
  struct Case {
    TRect back, front;
    const char* attrs;
  } cases[] = {
      {{0, 0, 7, 4}, {1, 1, 4, 3},
       "07 07 07 07 07 07 07\n"
       "07 07 07 07 07 07 07\n"
       "07 07 07 07 08 08 07\n"
       "07 07 07 08 08 08 07\n"},
      {{1, 0, 2, 2}, {4, 0, 5, 1},
       "71 07 71 71 07 71 71\n"
       "71 07 08 08 71 08 08\n"
       "71 71 08 08 71 71 71\n"
       "71 71 71 71 71 71 71\n"},
  };
  for (const Case& c : cases) {
    ViewScreen s(7, 4);
    for (const TRect& r : {c.back, c.front}) {
      auto* v = new TLetterView(r, 'X');
      v->State |= sfShadow;
      s.Root.Insert(v);
    }
    s.Show();
    EXPECT_EQ(AttrGrid(s.Backend), c.attrs) << c.front.A.X << "," << c.front.A.Y;
  }
}

TEST(GroupDrawTest, LockHoldsDrawingUntilUnlock) {
  ViewScreen s(6, 2);
  auto* g = new TGroup(TRect(0, 0, 6, 2));
  auto* v = new TLetterView(TRect(0, 0, 6, 2), 'a');
  g->Insert(v);
  s.Root.Insert(g);
  s.Show();
  g->Lock();
  v->Letter = 'b';
  v->DrawView();
  s.Root.Flush();
  EXPECT_EQ(s.Row(0), "aaaaaa\n");
  g->Unlock();
  s.Root.Flush();
  EXPECT_EQ(s.Row(0), "bbbbbb\n");
}

TEST(GroupDrawTest, CenteredOnInsert) {
  ViewScreen s(11, 7);
  auto* v = new TView(TRect(0, 0, 4, 2));
  v->Options |= ofCentered;
  s.Root.Insert(v);
  EXPECT_EQ(v->Origin, (TPoint{3, 2}));
}

TEST(GroupDrawTest, GrowModesFollowTheOwner) {
  struct Case {
    uint8_t growMode;
    TRect expected;
  };
  const Case cases[] = {
      {0, {2, 2, 8, 6}},
      {gfGrowHiX, {2, 2, 18, 6}},
      {gfGrowLoY | gfGrowHiY, {2, 7, 8, 11}},
      {gfGrowAll, {12, 7, 18, 11}},
      {gfGrowHiX | gfGrowHiY | gfGrowRel, {2, 2, 12, 9}},
      {gfGrowAll | gfGrowRel, {3, 3, 12, 9}},
  };
  for (const Case& c : cases) {
    TGroup g(TRect(0, 0, 20, 10));
    auto* v = new TView(TRect(2, 2, 8, 6));
    v->GrowMode = c.growMode;
    g.Insert(v);
    g.ChangeBounds(TRect(0, 0, 30, 15));
    EXPECT_EQ(v->GetBounds(), c.expected) << "grow mode " << int(c.growMode);
  }
}

// ---- focus and z-order

TEST(GroupFocusTest, InsertSelectsTheFrontViewAndTabOrderIsInsertionOrder) {
  ViewScreen s(20, 5);
  TView* v[3];
  for (int i = 0; i < 3; ++i) {
    v[i] = new TView(TRect(i * 5, 0, i * 5 + 4, 2));
    v[i]->Options |= ofSelectable;
    s.Root.Insert(v[i]);
  }
  EXPECT_EQ(s.Root.Current, v[2]);
  EXPECT_TRUE(v[2]->GetState(sfSelected | sfFocused));
  s.Root.SelectNext(false);
  EXPECT_EQ(s.Root.Current, v[0]);
  EXPECT_FALSE(v[2]->GetState(sfSelected));
  EXPECT_FALSE(v[2]->GetState(sfFocused));
  s.Root.SelectNext(false);
  EXPECT_EQ(s.Root.Current, v[1]);
  s.Root.SelectNext(true);
  EXPECT_EQ(s.Root.Current, v[0]);
  // Hidden and disabled views are passed over.
  v[1]->Hide();
  v[2]->SetState(sfDisabled, true);
  s.Root.SelectNext(false);
  EXPECT_EQ(s.Root.Current, v[0]);
  // Selecting without ofTopSelect leaves the z-order alone.
  EXPECT_EQ(s.Root.First(), v[2]);
}

TEST(GroupFocusTest, TopSelectBringsToTheFrontAndFocusIsBroadcast) {
  ViewScreen s(20, 5);
  Log log;
  auto* watcher = new TLogView(TRect(0, 4, 1, 5), "w", log);
  s.Root.Insert(watcher);
  auto* a = new TView(TRect(0, 0, 5, 3));
  auto* b = new TView(TRect(2, 1, 7, 4));
  a->Options |= ofSelectable | ofTopSelect;
  b->Options |= ofSelectable | ofTopSelect;
  s.Root.Insert(a);
  s.Root.Insert(b);
  log.clear();
  a->Select();
  EXPECT_EQ(s.Root.First(), a);
  EXPECT_EQ(s.Root.Current, a);
  EXPECT_EQ(log, (Log{"w:focused:broadcast:51", "w:focused:broadcast:50"}));
}

TEST(GroupFocusTest, CursorShowsOnlyForTheFocusedViewWithCursorVisible) {
  ViewScreen s(20, 6);
  auto* g = new TGroup(TRect(5, 1, 15, 5));
  auto* v = new TView(TRect(1, 1, 9, 3));
  v->Options |= ofSelectable;
  g->Insert(v);
  s.Root.Insert(g);
  s.Show();
  EXPECT_EQ(s.Backend.CaretShape(), TCaretShape::Hidden);
  v->SetCursor(2, 1);
  v->ShowCursor();
  s.Root.Flush();
  EXPECT_EQ(s.Backend.CaretShape(), TCaretShape::Underline);
  EXPECT_EQ(s.Backend.CaretPos(), (TPoint{8, 3}));
  v->BlockCursor();
  s.Root.Flush();
  EXPECT_EQ(s.Backend.CaretShape(), TCaretShape::Block);
  // Covered by a view in front: no caret.
  auto* cover = new TView(TRect(7, 3, 10, 4));
  s.Root.Insert(cover);
  s.Root.Flush();
  EXPECT_EQ(s.Backend.CaretShape(), TCaretShape::Hidden);
  Destroy(cover);
  // Another view takes the focus: the caret goes.
  auto* other = new TView(TRect(0, 0, 2, 1));
  other->Options |= ofSelectable;
  s.Root.Insert(other);
  s.Root.Flush();
  EXPECT_EQ(s.Backend.CaretShape(), TCaretShape::Hidden);
}

// A view that may refuse to give up the focus, as a validating input line does.
class TStubbornView : public TView {
 public:
  explicit TStubbornView(const TRect& bounds) : TView(bounds) {
    Options |= ofSelectable | ofValidate;
  }
  bool Valid(uint16_t command) override { return command != cmReleasedFocus || LetGo; }
  bool LetGo = false;
};

TEST(GroupFocusTest, FocusWaitsForTheCurrentViewToLetGo) {
  ViewScreen s(20, 5);
  auto* other = new TView(TRect(0, 0, 5, 1));
  other->Options |= ofSelectable;
  auto* stubborn = new TStubbornView(TRect(0, 1, 5, 2));
  s.Root.Insert(other);
  s.Root.Insert(stubborn);
  ASSERT_EQ(s.Root.Current, stubborn);
  EXPECT_FALSE(other->Focus());
  EXPECT_FALSE(s.Root.FocusNext(false));
  EXPECT_EQ(s.Root.Current, stubborn);
  stubborn->LetGo = true;
  EXPECT_TRUE(other->Focus());
  EXPECT_EQ(s.Root.Current, other);
}

TEST(GroupFocusTest, FirstClickSelectsAndIsUsedOnlyWithOfFirstClick) {
  for (const bool firstClick : {false, true}) {
    ViewScreen s(20, 5);
    Log log;
    auto* current = new TView(TRect(10, 0, 15, 1));
    current->Options |= ofSelectable;
    auto* v = new TLogView(TRect(0, 0, 5, 2), "v", log);
    v->Options |= ofSelectable | (firstClick ? ofFirstClick : 0);
    s.Root.Insert(v);
    s.Root.Insert(current);
    TEvent e = MakeMouseEvent(evMouseDown, {1, 1});
    s.Root.HandleEvent(e);
    EXPECT_EQ(s.Root.Current, v) << firstClick;
    // The log view sees the click either way; TView's own handling eats it unless
    // ofFirstClick asks to pass it on.
    EXPECT_EQ(e.What, firstClick ? evMouseDown : evNothing) << firstClick;
  }
}

// ---- event routing

TEST(GroupEventTest, FocusedEventsPassPreFocusedAndPostPhases) {
  TGroup g(TRect(0, 0, 10, 10));
  g.State |= sfFocused;
  Log log;
  auto* pre = new TLogView(TRect(0, 0, 1, 1), "pre", log);
  pre->Options |= ofPreProcess;
  auto* post = new TLogView(TRect(0, 1, 1, 2), "post", log);
  post->Options |= ofPostProcess;
  auto* focused = new TLogView(TRect(0, 2, 1, 3), "focus", log);
  focused->Options |= ofSelectable;
  auto* bystander = new TLogView(TRect(0, 3, 1, 4), "by", log);
  g.Insert(pre);
  g.Insert(post);
  g.Insert(focused);
  g.Insert(bystander);
  ASSERT_EQ(g.Current, focused);
  log.clear();

  TEvent key = MakeKeyEvent('k');
  g.HandleEvent(key);
  EXPECT_EQ(log, (Log{"pre:pre:key", "focus:focused:key", "post:post:key"}));

  // An event cleared in the pre-process phase goes no further.
  log.clear();
  pre->Answers = cmOK;
  TEvent command = MakeCommandEvent(cmOK);
  g.HandleEvent(command);
  EXPECT_EQ(log, (Log{"pre:pre:command:10"}));
  EXPECT_EQ(command.What, evNothing);
  EXPECT_EQ(command.InfoPtr, pre);
}

TEST(GroupEventTest, MessageReturnsTheViewThatAnswers) {
  TGroup g(TRect(0, 0, 10, 10));
  Log log;
  TLogView* v[3];
  for (int i = 0; i < 3; ++i) {
    v[i] = new TLogView(TRect(0, i, 1, i + 1), std::string(1, char('a' + i)), log);
    g.Insert(v[i]);
  }
  v[1]->Answers = 300;
  // Broadcasts go from the front (c) to the back (a) and stop at the answer.
  EXPECT_EQ(Message(&g, evBroadcast, 300, nullptr), v[1]);
  EXPECT_EQ(log, (Log{"c:focused:broadcast:300", "b:focused:broadcast:300"}));
  log.clear();
  EXPECT_EQ(Message(&g, evBroadcast, 301, nullptr), nullptr);
  EXPECT_EQ(log.size(), 3u);
  EXPECT_EQ(Message(nullptr, evBroadcast, 300, nullptr), nullptr);
}

TEST(GroupEventTest, MouseGoesToTheFrontViewUnderThePointer) {
  ViewScreen s(10, 5);
  Log log;
  auto* back = new TLogView(TRect(0, 0, 6, 4), "back", log);
  auto* front = new TLogView(TRect(3, 1, 9, 3), "front", log);
  s.Root.Insert(back);
  s.Root.Insert(front);
  struct Case {
    TPoint where;
    Log expected;
  };
  const Case cases[] = {
      {{4, 2}, {"front:focused:down"}},
      {{1, 1}, {"back:focused:down"}},
      {{9, 4}, {}},
  };
  for (const Case& c : cases) {
    log.clear();
    TEvent e = MakeMouseEvent(evMouseDown, c.where);
    s.Root.HandleEvent(e);
    EXPECT_EQ(log, c.expected) << c.where.X << "," << c.where.Y;
  }
  // A disabled view under the pointer takes the click away from those behind it.
  front->SetState(sfDisabled, true);
  log.clear();
  TEvent e = MakeMouseEvent(evMouseDown, {4, 2});
  s.Root.HandleEvent(e);
  EXPECT_TRUE(log.empty());
}

// ---- modal loops

// A modal box: Enter ends with cmOK, Esc with cmCancel, 'n' runs another box inside.
class TModalBox : public TGroup {
 public:
  TModalBox(const TRect& bounds, Log& log) : TGroup(bounds), Events(log) {}
  void HandleEvent(TEvent& event) override {
    TGroup::HandleEvent(event);
    if (event.What != evKeyDown) {
      return;
    }
    Events.push_back("box " + std::to_string(Depth) + " key " + std::to_string(event.KeyCode));
    if (event.KeyCode == kbEnter) {
      EndModal(cmOK);
    } else if (event.KeyCode == kbEsc) {
      EndModal(cmCancel);
    } else if (event.KeyCode == 'n') {
      auto* inner = new TModalBox(TRect(1, 1, 5, 3), Events);
      inner->Depth = Depth + 1;
      TView::DisableCommand(cmSave);
      InnerResult = Owner->ExecView(inner);
      delete inner;
    }
    ClearEvent(event);
  }
  Log& Events;
  int Depth = 1;
  uint16_t InnerResult = 0;
};

TEST(GroupModalTest, ExecViewRunsNestedLoopsAndRestoresState) {
  ViewScreen s(20, 6);
  Log log;
  auto* bystander = new TLogView(TRect(0, 5, 1, 6), "root view", log);
  bystander->Options |= ofSelectable;
  s.Root.Insert(bystander);
  TModalBox box(TRect(2, 1, 12, 5), log);
  TView* innerTop = nullptr;
  s.Backend.PushKey('x');
  s.Backend.PushKey('n');
  s.Backend.PushKey('y');
  s.Backend.PushCheck([&innerTop] { innerTop = TView::TheTopView; });
  s.Backend.PushKey(kbEsc);   // ends the inner box
  s.Backend.PushKey(kbEnter); // ends the outer one
  ASSERT_TRUE(TView::CommandEnabled(cmSave));
  const uint16_t result = s.Root.ExecView(&box);
  EXPECT_EQ(result, cmOK);
  EXPECT_EQ(box.InnerResult, cmCancel);
  Log boxes;
  for (const std::string& entry : log) {
    if (entry.starts_with("box")) {
      boxes.push_back(entry);
    }
  }
  // The keys reach only the innermost box; views behind it get none.
  EXPECT_EQ(boxes, (Log{"box 1 key 120", "box 1 key 110", "box 2 key 121", "box 2 key 283",
                        "box 1 key 7181"}));
  EXPECT_EQ(std::count(log.begin(), log.end(), "root view:focused:key"), 0);
  ASSERT_NE(innerTop, nullptr);
  EXPECT_NE(innerTop, &box);
  // Afterwards: out of the root, the previous focus and command set back.
  EXPECT_EQ(TView::TheTopView, nullptr);
  EXPECT_EQ(box.Owner, nullptr);
  EXPECT_FALSE(box.GetState(sfModal));
  EXPECT_EQ(s.Root.Current, bystander);
  EXPECT_TRUE(bystander->GetState(sfFocused));
  EXPECT_TRUE(TView::CommandEnabled(cmSave));
  EXPECT_TRUE(s.Backend.ScriptDone());
}

TEST(GroupModalTest, CommandSetChangesAreBroadcastOnce) {
  ViewScreen s(10, 3);
  Log log;
  s.Root.Insert(new TLogView(TRect(0, 0, 1, 1), "menu", log));
  s.Backend.PushCheck([] {
    TView::DisableCommands(TCommandSet{cmSave, cmSaveAs});
    TView::DisableCommand(cmSave);  // already off: no change
  });
  s.Backend.PushKey('a');  // the broadcast goes out before the next event is read
  s.Backend.PushKey('b');
  s.Backend.PushCommand(cmQuit);
  s.Root.Run();
  int broadcasts = 0;
  for (const std::string& entry : log) {
    broadcasts += entry == "menu:focused:broadcast:52";
  }
  EXPECT_EQ(broadcasts, 1);
  EXPECT_FALSE(TView::CommandEnabled(cmSaveAs));
  EXPECT_TRUE(TView::CommandEnabled(300));
}

}  // namespace
