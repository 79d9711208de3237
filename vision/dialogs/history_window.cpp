// THistoryWindow and THistoryViewer: the drop-down list of a history id.
#include "vision/dialogs/history_window.h"

#include <algorithm>

#include "vision/dialogs/history_list.h"
#include "vision/views/commands.h"
#include "vision/views/keys.h"
#include "vision/views/scroll_bar.h"
#include "vision/views/view_flags.h"

// Lets the user pick one of an id's remembered strings and reports the choice as a modal result.
// The window places the viewer inside its frame and gives it two scroll bars. The viewer takes its
// range from the stored list once, at construction, and fetches strings by index when it draws.
// Enter or a double click ends the run with cmOK, and the caller then reads GetSelection while the
// window still exists.
THistoryViewer::THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar,
                               TScrollBar* vScrollBar, uint8_t historyId)
    : TListViewer(bounds, 1, hScrollBar, vScrollBar), HistoryId(historyId) {
  SetRange(HistoryCount(historyId));
  // Row 0 is the text the line already holds; the one before it is the likely pick.
  if (Range > 1) FocusItem(1);
  if (HScrollBar != nullptr) {
    // The longest string sets how far the text scrolls: 40 characters in a view 20 wide give a
    // maximum of 23.
    HScrollBar->SetRange(0, std::max(HistoryWidth() - Size.X + 3, 0));
  }
}

const TPalette* THistoryViewer::GetPalette() const { return &CHistoryViewer; }

std::string THistoryViewer::GetText(int item, int maxLen) {
  return HistoryStr(HistoryId, item).substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}

int THistoryViewer::HistoryWidth() const {
  int width = 0;
  for (int i = 0; i < HistoryCount(HistoryId); ++i) {
    width = std::max(width, static_cast<int>(HistoryStr(HistoryId, i).size()));
  }
  return width;
}

void THistoryViewer::HandleEvent(TEvent& event) {
  const bool take = (event.What == evMouseDown && event.Double) ||
                    (event.What == evKeyDown && event.KeyCode == kbEnter);
  const bool leave = (event.What == evKeyDown && event.KeyCode == kbEsc) ||
                     (event.What == evCommand && event.Command == cmCancel);
  // Tested before the base class sees the event, so a double click ends the run here and does not
  // reach SelectItem.
  if (take) {
    EndModal(cmOK);
    ClearEvent(event);
  } else if (leave) {
    EndModal(cmCancel);
    ClearEvent(event);
  } else {
    TListViewer::HandleEvent(event);
  }
}

THistoryWindow::THistoryWindow(const TRect& bounds, uint8_t historyId)
    : TWindow(bounds, "", wnNoNumber) {
  Flags = wfClose;
  TRect r = GetExtent();
  r.Grow(-1, -1);
  Viewer = new THistoryViewer(r, StandardScrollBar(sbHorizontal | sbHandleKeyboard),
                              StandardScrollBar(sbVertical | sbHandleKeyboard), historyId);
  Insert(Viewer);
}

const TPalette* THistoryWindow::GetPalette() const { return &CHistoryWindow; }

void THistoryWindow::HandleEvent(TEvent& event) {
  // A click outside the drop-down closes it, as a menu does.
  if (event.What == evMouseDown && !MouseInView(event.Where)) {
    EndModal(cmCancel);
    ClearEvent(event);
    return;
  }
  TWindow::HandleEvent(event);
}

std::string THistoryWindow::GetSelection() {
  // Focused is 0 in an empty list too, so Range has to tell whether there is a row.
  return Viewer->Range > 0 ? Viewer->GetText(Viewer->Focused, 255) : std::string();
}
