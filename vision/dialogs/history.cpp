// THistory: draws the ↓ icon, opens the drop-down list under its input line
// and records the line's text into the list of its id.
#include "vision/dialogs/history.h"

#include <memory>

#include "vision/dialogs/history_list.h"
#include "vision/dialogs/history_window.h"
#include "vision/dialogs/input_line.h"
#include "vision/views/commands.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/group.h"
#include "vision/views/keys.h"
#include "vision/views/view_flags.h"

namespace {

const char* const kIcon = "\xDE~\x19~\xDD";  // ▐↓▌
constexpr int kListRows = 7;                  // rows the drop-down adds below the line

}  // namespace

THistory::THistory(const TRect& bounds, TInputLine* link, uint8_t historyId)
    : TView(bounds), Link(link), HistoryId(historyId) {
  Options |= ofPostProcess;
  EventMask |= evBroadcast;
}

const TPalette* THistory::GetPalette() const { return &CHistory; }

void THistory::Draw() {
  TDrawBuffer b;
  b.moveCStr(0, kIcon, GetColor(0x0102));
  WriteLine(0, 0, Size.X, Size.Y, b);
}

void THistory::RecordLink() {
  if (Link != nullptr) HistoryAdd(HistoryId, Link->Data);
}

// The list opens over the line, one column wider on each side and seven rows
// deeper, kept inside the dialog.
void THistory::OpenList() {
  if (Link == nullptr || Owner == nullptr || !Link->Focus()) return;
  RecordLink();
  TRect r = Link->GetBounds();
  r.A.X--;
  r.B.X++;
  r.A.Y--;
  r.B.Y += kListRows;
  r.Intersect(Owner->GetExtent());
  r.B.Y--;
  auto window = std::make_unique<THistoryWindow>(r, HistoryId);
  if (Owner->ExecView(window.get()) == cmOK) {
    Link->Data = window->GetSelection().substr(0, static_cast<std::size_t>(Link->MaxLen));
    Link->SelectAll(true);
  }
  Link->DrawView();
}

void THistory::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  const bool click = event.What == evMouseDown;
  const bool downKey = event.What == evKeyDown && CtrlToArrow(event.KeyCode) == kbDown &&
                       Link != nullptr && (Link->State & sfFocused);
  if (click || downKey) {
    OpenList();
    ClearEvent(event);
  } else if (event.What == evBroadcast) {
    const bool released = event.Command == cmReleasedFocus && event.InfoPtr == Link;
    if (released || event.Command == cmRecordHistory) RecordLink();
  }
}
