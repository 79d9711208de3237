// TListViewer and TListBox: focus by keys, mouse and scroll bar, scrolling,
// columns, the selection broadcast, GetText overrides and NewList.
#include <gtest/gtest.h>

#include "dialog_fixture.h"
#include "vision/app/desktop.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/list_box.h"
#include "vision/objects/string_collection.h"
#include "vision/views/keys.h"
#include "vision/views/scroll_bar.h"

namespace {

using ListBoxTest = DialogFixture;

// The caller owns the result. The padding zero makes text order equal number order up to 99, so
// item n stands in row n even in a sorted collection; unpadded, "Item 10" would come before "Item
// 2".
TStringCollection* Items(int count) {
  auto* list = new TStringCollection(count, 10);
  for (int i = 0; i < count; ++i) {
    list->InsertString((i < 10 ? "Item 0" : "Item ") + std::to_string(i));
  }
  return list;
}

// Counts the cmListItemSelected broadcasts that reach the dialog.
class SelectionProbe : public TView {
 public:
  // A view gets broadcasts only if its event mask asks for them. The empty bounds keep the probe
  // from covering any cell.
  SelectionProbe() : TView(TRect(0, 0, 0, 0)) { EventMask |= evBroadcast; }
  void HandleEvent(TEvent& event) override {
    if (event.What == evBroadcast && event.Command == cmListItemSelected) {
      ++Count;
      // The sender travels in InfoPtr, which lets a test tell which list box was meant. The event
      // is not cleared, so other views can still see it.
      From = event.InfoPtr;
    }
  }
  int Count = 0;
  void* From = nullptr;
};

// A five-row list box with a vertical scroll bar; the test owns the items.
struct ListDialog {
  explicit ListDialog(int count, int numCols = 1) {
    dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 12), "List");
    // The bar has to exist before the box, whose constructor takes it.
    bar = new TScrollBar(TRect(22, 2, 23, 7));
    dialog->Insert(bar);
    box = new TListBox(TRect(2, 2, 22, 7), numCols, bar);
    dialog->Insert(box);
    probe = new SelectionProbe;
    dialog->Insert(probe);
    box->NewList(Items(count));
    box->Select();
    DeskTop->Insert(dialog.get());  // placed now, so that clicks can be aimed
  }
  ~ListDialog() {
    // The destructor's body runs before the members are destroyed, so box can still be read here.
    // After NewList(nullptr) the pointer is null and the delete does nothing.
    if (dialog) delete box->List;
  }
  std::unique_ptr<TDialog> dialog;
  TScrollBar* bar;
  TListBox* box;
  SelectionProbe* probe;
};

TEST_F(ListBoxTest, KeysMoveTheFocusAndScrollIt) {
  struct Case {
    std::vector<uint16_t> keys;
    int focused;
    int top;
  };
  // Five rows show, so a focus moving down past the last row pulls the top along to focus - 4:
  // item 6 gives top 2 and item 11 gives top 7. A page is five items and stops at the ends: 0, 5,
  // 10, then 11. Going up, the top moves only when the focus passes above it: End, then PgUp, goes
  // from 11 to 6 and makes 6 the top.
  const std::vector<Case> cases = {
      {{kbDown}, 1, 0},
      {{kbDown, kbDown, kbDown, kbDown, kbDown, kbDown}, 6, 2},
      {{kbUp}, 0, 0},
      {{kbEnd}, 11, 7},
      {{kbEnd, kbHome}, 0, 0},
      {{kbPgDn}, 5, 1},
      {{kbPgDn, kbPgDn, kbPgDn}, 11, 7},
      {{kbEnd, kbPgUp}, 6, 6},
      {{kbCtrlPgDn, kbCtrlPgUp}, 0, 0},
  };
  for (const Case& c : cases) {
    ListDialog d(12);
    for (const uint16_t key : c.keys) Screen().PushKey(key);
    Screen().PushCheck([&] {
      EXPECT_EQ(d.box->Focused, c.focused) << c.keys.size() << " keys, first " << c.keys[0];
      EXPECT_EQ(d.box->TopItem, c.top) << c.keys.size() << " keys, first " << c.keys[0];
      // The bar follows the focused item, not the top one.
      EXPECT_EQ(d.bar->Value, c.focused);
    });
    Screen().PushKey(kbEsc);
    Run(d.dialog.get());
  }
}

TEST_F(ListBoxTest, RowsShowTheTopItemsWithTheFocusedOneHighlighted) {
  ListDialog d(12);
  Screen().PushKey(kbDown);
  Screen().PushKey(kbDown);
  Screen().PushCheck([&] {
    const TPoint p = At(d.box, 0, 0);
    EXPECT_EQ(Area(p.X, p.Y, 20, 5),
              " Item 00            \n"
              " Item 01            \n"
              " Item 02            \n"
              " Item 03            \n"
              " Item 04            ");
    // Each row starts with a blank, so column 1 is the first letter. Row 2 must differ from its
    // neighbour, while rows 0 and 1 share the unfocused colour.
    EXPECT_NE(Screen().AttrAt(p.X + 1, p.Y + 2), Screen().AttrAt(p.X + 1, p.Y + 1));
    EXPECT_EQ(Screen().AttrAt(p.X + 1, p.Y), Screen().AttrAt(p.X + 1, p.Y + 1));
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(ListBoxTest, MouseFocusesRowsAndTheScrollBarScrolls) {
  ListDialog d(12);
  Screen().PushClick(At(d.box, 4, 3));
  Screen().PushCheck([&] { EXPECT_EQ(d.box->Focused, 3); });
  Screen().PushClick(At(d.box, 4, 4));
  // The bar is five cells high, so row 4 is its last. The arrow adds one to the bar's value, which
  // moves the focus from 4 to 5 and the top to 1.
  Screen().PushClick(At(d.bar, 0, 4));  // the scroll bar's down arrow
  Screen().PushCheck([&] {
    EXPECT_EQ(d.box->Focused, 5);
    EXPECT_EQ(d.box->TopItem, 1);
  });
  // One wheel step moves the focus by three: 5 to 8, then back over 5 and 2, with the third step
  // stopping at 0.
  Screen().PushWheel(At(d.box, 2, 2), mwDown);
  Screen().PushCheck([&] { EXPECT_EQ(d.box->Focused, 8); });
  Screen().PushWheel(At(d.box, 2, 2), mwUp);
  Screen().PushWheel(At(d.box, 2, 2), mwUp);
  Screen().PushWheel(At(d.box, 2, 2), mwUp);
  Screen().PushCheck([&] { EXPECT_EQ(d.box->Focused, 0); });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(ListBoxTest, SpaceAndDoubleClickBroadcastTheSelection) {
  ListDialog d(12);
  Screen().PushKey(kbDown);
  Screen().PushText(" ");
  Screen().PushCheck([&] {
    EXPECT_EQ(d.probe->Count, 1);
    EXPECT_EQ(d.probe->From, d.box);
  });
  // The double click both moves the focus to row 4 and broadcasts, and it counts once, not once
  // for each press.
  Screen().PushMouse(evMouseDown, At(d.box, 3, 4), mbLeftButton, true);
  Screen().PushMouse(evMouseUp, At(d.box, 3, 4));
  Screen().PushCheck([&] {
    EXPECT_EQ(d.probe->Count, 2);
    EXPECT_EQ(d.box->Focused, 4);
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

TEST_F(ListBoxTest, ColumnsFillTopToBottomAndArrowsCrossThem) {
  // With five rows a column, Right adds 5 to the focus: 0, 5, 10, then 15 cut to 11. Item 11 lies
  // in the third column, so the view moves on by one whole column and starts at item 5.
  ListDialog d(12, 2);
  Screen().PushKey(kbRight);
  Screen().PushCheck([&] {
    EXPECT_EQ(d.box->Focused, 5);
    const TPoint p = At(d.box, 0, 0);
    EXPECT_EQ(Area(p.X, p.Y, 20, 2),
              " Item 00  │ Item 05 \n"
              " Item 01  │ Item 06 ");
  });
  Screen().PushKey(kbRight);
  Screen().PushKey(kbRight);  // item 15 does not exist: the last one takes the focus
  Screen().PushCheck([&] {
    EXPECT_EQ(d.box->Focused, 11);
    EXPECT_EQ(d.box->TopItem, 5);
  });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

// A list over records of its own, as the inspectors make them.
class PaddedListBox : public TListBox {
 public:
  using TListBox::TListBox;
  std::string GetText(int item, int maxLen) override {
    // The base class is asked for up to 255 characters, so that the closing bracket is added to
    // the whole text and only the final cut depends on maxLen.
    std::string text = "<" + TListBox::GetText(item, 255) + ">";
    text.resize(30, '.');
    return text.substr(0, static_cast<std::size_t>(maxLen));
  }
};

TEST_F(ListBoxTest, OverriddenGetTextIsCutToTheRow) {
  auto dialog = std::make_unique<TDialog>(TRect(0, 0, 40, 10), "Padded");
  // A list box works without a scroll bar.
  auto* box = new PaddedListBox(TRect(2, 2, 14, 4), 1, nullptr);
  dialog->Insert(box);
  box->NewList(Items(3));
  DeskTop->Insert(dialog.get());
  Screen().PushCheck([&] {
    const TPoint p = At(box, 0, 0);
    // The box is 12 cells wide, a blank and 11 characters of text. The thirteenth cell lies
    // outside it and shows that the 30-character text does not spill over.
    EXPECT_EQ(Area(p.X, p.Y, 13, 2), " <Item 00>.. \n <Item 01>.. ");
  });
  Screen().PushKey(kbEsc);
  Run(dialog.get());
  // The list is not freed with the dialog, and the box that points to it is still alive here.
  delete box->List;
}

TEST_F(ListBoxTest, NewListReplacesTheRowsAndEmptiesShowAsSuch) {
  ListDialog d(12);
  Screen().PushKey(kbEnd);
  Screen().PushCheck([&] {
    // Disposing of the old list here would leave the box with a dead pointer, hence the read of
    // item 11 below.
    d.box->NewList(d.box->List);  // the same list again: kept, focus back on row 0
    EXPECT_EQ(d.box->GetText(11, 20), "Item 11");
    EXPECT_EQ(d.box->Focused, 0);
    d.box->NewList(Items(2));  // disposes of the twelve
    EXPECT_EQ(d.box->Range, 2);
    // The bar counts from 0, so its maximum is Range - 1.
    EXPECT_EQ(d.bar->Max, 1);
    d.box->NewList(nullptr);
  });
  Screen().PushKey(kbDown);  // nothing to move to
  Screen().PushCheck([&] {
    const TPoint p = At(d.box, 0, 0);
    EXPECT_EQ(Area(p.X, p.Y, 10, 2), " <empty>  \n          ");
  });
  Screen().PushText(" ");
  Screen().PushCheck([&] { EXPECT_EQ(d.probe->Count, 0) << "nothing to select"; });
  Screen().PushKey(kbEsc);
  Run(d.dialog.get());
}

}  // namespace
