// TListViewer: rows in columns with a focused row, tied to its scroll bars;
// keys and mouse move the focus, Space and a double click select.
#include "vision/dialogs/list_viewer.h"

#include <algorithm>

#include "vision/views/commands.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/group.h"
#include "vision/views/keys.h"
#include "vision/views/scroll_bar.h"
#include "vision/views/view_flags.h"

namespace {

// Keeps one focused row in view while keys, mouse and scroll bar all move it. They pass a wanted
// row to FocusItemNum, which limits it to the range, and FocusItem then scrolls, updates the
// vertical bar and redraws. The bar's change comes back as a broadcast, and HandleBroadcast acts
// on it only if its value differs from Focused. Subclasses supply the text through GetText and
// call SetRange before focusing a row.
constexpr char kDivider = '\xB3';  // │ between columns
const char* const kEmptyText = "<empty>";
constexpr int kWheelRows = 3;  // rows one notch of the wheel moves the focus

}  // namespace

TListViewer::TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar,
                         TScrollBar* vScrollBar)
    : TView(bounds), HScrollBar(hScrollBar), VScrollBar(vScrollBar),
      NumCols(std::max(numCols, 1)), TopItem(0), Focused(0), Range(0) {
  Options |= ofFirstClick | ofSelectable;
  EventMask |= evBroadcast | evMouseWheel;
  if (VScrollBar != nullptr) {
    // One column pages by a row less than its height, so a row stays as context. Three columns of
    // 10 rows page by 20, and an arrow click moves a whole column.
    const int page = NumCols == 1 ? Size.Y - 1 : Size.Y * (NumCols - 1);
    VScrollBar->SetStep(std::max(page, 1), NumCols == 1 ? 1 : Size.Y);
  }
  if (HScrollBar != nullptr) HScrollBar->SetStep(Size.X / NumCols, 1);
}

const TPalette* TListViewer::GetPalette() const { return &CListViewer; }

std::string TListViewer::GetText(int, int) { return {}; }

bool TListViewer::IsSelected(int item) { return item == Focused; }

// The + 1 puts the last column's divider beyond the right edge: a width of 30 in three columns
// gives 11, so the dividers fall at 10, 21 and 32, and the last is not shown.
int TListViewer::ColWidth() const { return Size.X / NumCols + 1; }

// What a row shows: its text scrolled left by indent and cut to the column,
// less the blank before it and the divider after it.
std::string TListViewer::CellText(int item, int colWidth, int indent) {
  const int width = colWidth - 2;
  if (width <= 0) return {};
  std::string text;
  if (item < Range) {
    // Asks for indent characters more than the column holds, since that many are cut from the
    // front below.
    text = GetText(item, colWidth + indent);
  } else if (Range == 0 && item == 0) {
    text = kEmptyText;
  }
  // Also guards substr, which throws when the start lies past the end of a shorter row.
  if (indent >= static_cast<int>(text.size())) return {};
  return text.substr(static_cast<std::size_t>(indent), static_cast<std::size_t>(width));
}

void TListViewer::Draw() {
  const bool active = (State & (sfSelected | sfActive)) == (sfSelected | sfActive);
  const uint8_t normal = static_cast<uint8_t>(GetColor(active ? 1 : 2) & 0xFF);
  const uint8_t focusedColor = static_cast<uint8_t>(GetColor(3) & 0xFF);
  const uint8_t selectedColor = static_cast<uint8_t>(GetColor(4) & 0xFF);
  const uint8_t divider = static_cast<uint8_t>(GetColor(5) & 0xFF);
  const int indent = HScrollBar != nullptr ? HScrollBar->Value : 0;
  const int colWidth = ColWidth();
  TDrawBuffer b;
  for (int row = 0; row < Size.Y; ++row) {
    for (int col = 0; col < NumCols; ++col) {
      // Items run down each column before the next one starts: with 10 rows and TopItem 20, column
      // 1, row 3 holds item 33.
      const int item = col * Size.Y + row + TopItem;
      const int x = col * colWidth;
      uint8_t color = normal;
      // An empty list has Focused 0 as well, so the Range test keeps its "<empty>" row in the
      // normal color. In an inactive list the focused row falls to the next branch, where the
      // default IsSelected picks it.
      if (active && item == Focused && Range > 0) {
        color = focusedColor;
        SetCursor(x + 1, row);
      } else if (item < Range && IsSelected(item)) {
        color = selectedColor;
      }
      b.moveChar(x, ' ', color, colWidth);
      b.moveStr(x + 1, CellText(item, colWidth, indent), color);
      b.moveChar(x + colWidth - 1, kDivider, divider, 1);
    }
    WriteLine(0, row, Size.X, 1, b);
  }
}

// ---------------------------------------------------------------- focus and range

// Scrolls so that item shows: by rows in one column, by whole columns in several.
void TListViewer::FocusItem(int item) {
  Focused = item;
  const int rows = std::max(Size.Y, 1);
  const int visible = rows * NumCols;
  if (item < TopItem) {
    TopItem = NumCols == 1 ? item : item - item % rows;
  } else if (item >= TopItem + visible) {
    // In one column of 5 rows, item 12 gives TopItem 8, so it becomes the bottom row. In three
    // columns of 10, item 47 gives 47 - 7 - 20 = 20: its column starts at 40 and becomes the last
    // one shown.
    TopItem = NumCols == 1 ? item - rows + 1 : item - item % rows - rows * (NumCols - 1);
  }
  TopItem = std::max(TopItem, 0);
  // Focused is already set here, so the broadcast this causes finds both values equal and does not
  // move the focus again.
  if (VScrollBar != nullptr && VScrollBar->Value != item) {
    VScrollBar->SetValue(item);
  }
  DrawView();
}

void TListViewer::FocusItemNum(int item) {
  // Without rows the upper bound below would be -1, less than the lower one, which std::clamp does
  // not allow.
  if (Range <= 0) return;
  FocusItem(std::clamp(item, 0, Range - 1));
}

void TListViewer::SelectItem(int) {
  Message(Owner, evBroadcast, cmListItemSelected, this);
}

void TListViewer::SetRange(int range) {
  Range = std::max(range, 0);
  // A shrinking list pulls the focus to its last row: Focused 9 with a new range of 4 becomes 3.
  // An empty list keeps 0.
  Focused = std::clamp(Focused, 0, std::max(Range - 1, 0));
  TopItem = std::clamp(TopItem, 0, std::max(Range - 1, 0));
  if (VScrollBar != nullptr) {
    VScrollBar->SetParams(Focused, 0, std::max(Range - 1, 0),
                          VScrollBar->PgStep, VScrollBar->ArStep);
  }
  DrawView();
}

void TListViewer::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  if (state & (sfSelected | sfActive | sfVisible)) {
    for (TScrollBar* bar : {HScrollBar, VScrollBar}) {
      if (bar == nullptr) continue;
      // The bars are separate views, so they have to be shown and hidden along with the list.
      if (GetState(sfActive) && GetState(sfVisible)) {
        bar->Show();
      } else {
        bar->Hide();
      }
    }
    DrawView();
  }
}

void TListViewer::ChangeBounds(const TRect& bounds) {
  TView::ChangeBounds(bounds);
  if (HScrollBar != nullptr) HScrollBar->SetStep(Size.X / NumCols, HScrollBar->ArStep);
  if (VScrollBar != nullptr) VScrollBar->SetStep(std::max(Size.Y - 1, 1), VScrollBar->ArStep);
}

// ---------------------------------------------------------------- events

int TListViewer::ItemAt(TPoint local) const {
  const int col = std::clamp(local.X / ColWidth(), 0, NumCols - 1);
  // The result can lie past the last row when the list does not fill the view, so callers compare
  // it with Range.
  return TopItem + col * Size.Y + local.Y;
}

void TListViewer::HandleMouse(TEvent& event) {
  if (event.Double && Range > 0) {
    const int item = ItemAt(MakeLocal(event.Where));
    if (item < Range) {
      FocusItemNum(item);
      SelectItem(Focused);
    }
    ClearEvent(event);
    return;
  }
  do {
    const TPoint p = MakeLocal(event.Where);
    if (p.Y < 0) {
      // Outside the view only the timed repeats move the focus, so the scrolling speed does not
      // depend on how much the mouse moves.
      if (event.What == evMouseAuto) FocusItemNum(Focused - 1);
    } else if (p.Y >= Size.Y) {
      if (event.What == evMouseAuto) FocusItemNum(Focused + 1);
    } else if (p.X >= 0 && p.X < Size.X) {
      const int item = ItemAt(p);
      if (item < Range) FocusItemNum(item);
    }
  } while (MouseEvent(event, evMouseMove | evMouseAuto));
  ClearEvent(event);
}

void TListViewer::HandleKey(TEvent& event) {
  if (event.CharCode == ' ' && Range > 0) {
    SelectItem(Focused);
    ClearEvent(event);
    return;
  }
  const int page = Size.Y * NumCols;
  int item;
  switch (CtrlToArrow(event.KeyCode)) {
    case kbUp: item = Focused - 1; break;
    case kbDown: item = Focused + 1; break;
    case kbLeft:
      // Returns without clearing the event, so another view, such as a horizontal scroll bar, can
      // still use the key.
      if (NumCols == 1) return;
      item = Focused - Size.Y;
      break;
    case kbRight:
      if (NumCols == 1) return;
      item = Focused + Size.Y;
      break;
    case kbPgUp: item = Focused - page; break;
    case kbPgDn: item = Focused + page; break;
    case kbHome:
    case kbCtrlPgUp: item = 0; break;
    case kbEnd:
    // In an empty list this is -1, which FocusItemNum ignores; the key is consumed all the same.
    case kbCtrlPgDn: item = Range - 1; break;
    default: return;
  }
  FocusItemNum(item);
  ClearEvent(event);
}

void TListViewer::HandleBroadcast(TEvent& event) {
  if (!(Options & ofSelectable)) return;
  // A bar the list lacks is null, so without the first test a broadcast with no InfoPtr would
  // match it.
  const bool ours = event.InfoPtr != nullptr &&
                    (event.InfoPtr == HScrollBar || event.InfoPtr == VScrollBar);
  if (!ours) return;
  if (event.Command == cmScrollBarClicked) {
    Select();
  } else if (event.Command == cmScrollBarChanged) {
    if (event.InfoPtr == VScrollBar && VScrollBar->Value != Focused) {
      FocusItemNum(VScrollBar->Value);
    } else {
      // A horizontal change needs only a redraw, because Draw reads the indent from the bar.
      DrawView();
    }
  }
}

void TListViewer::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  switch (event.What) {
    case evMouseDown: HandleMouse(event); break;
    case evMouseWheel:
      if (event.Wheel & (mwUp | mwDown)) {
        // May step outside the list, as from row 1 to -2; FocusItemNum brings it back to 0.
        FocusItemNum(Focused + ((event.Wheel & mwUp) ? -kWheelRows : kWheelRows));
        ClearEvent(event);
      }
      break;
    case evKeyDown: HandleKey(event); break;
    case evBroadcast: HandleBroadcast(event); break;
    default: break;
  }
}
