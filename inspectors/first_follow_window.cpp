// The First/Follow window: its list of lines with the conflict colour, and the find-or-make
// of ShowFirstFollow.
#include "inspectors/first_follow_window.h"

#include <algorithm>

#include "dos/fsplit.h"
#include "inspectors/inspector_commands.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/views/draw_buffer.h"
#include "vision/views/keys.h"
#include "vision/views/palettes.h"
#include "vision/views/scroll_bar.h"

namespace {

constexpr const char* FirstFollowLabel = "First/Follow";

// As the list boxes: normal and inactive text, focused and selected rows, the divider;
// then conflict lines in the window's reserved colour, bright on the window's ground.
constexpr TPalette ListPalette{"\x06\x06\x07\x07\x1D\x08"};

}  // namespace

// ---- list -----------------------------------------------------------------------------------

TFirstFollowList::TFirstFollowList(const TRect& Bounds, TScrollBar* AHScrollBar,
                                   TScrollBar* AVScrollBar)
    : TListViewer(Bounds, 1, AHScrollBar, AVScrollBar) {}

const TPalette* TFirstFollowList::GetPalette() const { return &ListPalette; }

// An item outside the list gives an empty text, and a negative MaxLen counts as 0 before it
// becomes unsigned.
std::string TFirstFollowList::GetText(int Item, int MaxLen) {
  if (Item < 0 || static_cast<size_t>(Item) >= Lines.size()) return {};
  return Lines[static_cast<size_t>(Item)].Text.substr(0, static_cast<size_t>(std::max(MaxLen, 0)));
}

void TFirstFollowList::Draw() {
  // Both flags must be set; with just one of them the list draws in its inactive colours.
  const bool Active = (State & (sfSelected | sfActive)) == (sfSelected | sfActive);
  const uint8_t Normal = static_cast<uint8_t>(GetColor(Active ? 1 : 2));
  const uint8_t FocusedColor = static_cast<uint8_t>(GetColor(3));
  const uint8_t SelectedColor = static_cast<uint8_t>(GetColor(4));
  const uint8_t ConflictColor = static_cast<uint8_t>(GetColor(6));
  const size_t Indent = HScrollBar != nullptr ? static_cast<size_t>(std::max(HScrollBar->Value, 0)) : 0;
  TDrawBuffer B;
  for (int Row = 0; Row < Size.Y; ++Row) {
    const int Item = TopItem + Row;
    // Range is set from Lines.size() in NewLines, so this test also keeps the index inside Lines.
    const bool Shown = Item < Range;
    uint8_t Color = Normal;
    // The focus colour goes before the conflict colour; a focused conflict is then told by the
    // "!!" in its text.
    if (Shown && Item == Focused) {
      Color = Active ? FocusedColor : SelectedColor;
      if (Active) SetCursor(1, Row);
    } else if (Shown && Lines[static_cast<size_t>(Item)].Conflict) {
      Color = ConflictColor;
    }
    // The whole row is filled first, so that a short or scrolled-out text leaves nothing of an
    // earlier drawing behind.
    B.moveChar(0, ' ', Color, Size.X);
    if (Shown) {
      const std::string& Text = Lines[static_cast<size_t>(Item)].Text;
      const size_t Width = static_cast<size_t>(std::max(Size.X - 1, 0));
      // substr throws when it starts beyond the end, so a row shorter than the scroll offset stays
      // blank.
      if (Indent < Text.size()) B.moveStr(1, Text.substr(Indent, Width), Color);
    }
    WriteLine(0, Row, Size.X, 1, B);
  }
}

// Does nothing for an item outside the list, without an action, or for a line that has no place,
// such as a blank one.
void TFirstFollowList::SelectItem(int Item) {
  if (Item < 0 || static_cast<size_t>(Item) >= Lines.size() || !GoTo) return;
  const TSourcePos Where = Lines[static_cast<size_t>(Item)].Where;
  if (Where.Line == 0) return;
  // The action runs from a copy because it may refill this list, and NewLines would then replace
  // GoTo in the middle of its own call.
  TPlaceAction Action = GoTo;
  Action(Where);
}

bool TFirstFollowList::StartsConflict(int Item) const {
  // A negative Item becomes a very large index here and fails the bounds test.
  const size_t I = static_cast<size_t>(Item);
  // With conflict flags 0 1 1 0 1, items 1 and 4 start a run.
  return I < Lines.size() && Lines[I].Conflict && (I == 0 || !Lines[I - 1].Conflict);
}

// Step is 1 or -1. From the middle of a run, going back stops at the start of that same run, while
// going forward skips to the next one. When there is none in that direction, the focus stays.
void TFirstFollowList::FocusConflict(int Step) {
  int Item = Focused + Step;
  while (Item >= 0 && Item < Range && !StartsConflict(Item)) Item += Step;
  if (Item >= 0 && Item < Range) FocusItemNum(Item);
}

void TFirstFollowList::HandleEvent(TEvent& Event) {
  if (Event.What != evKeyDown) {
    TListViewer::HandleEvent(Event);
    return;
  }
  switch (Event.KeyCode) {
    case kbEnter:
      if (Range > 0) SelectItem(Focused);
      break;
    case kbTab: FocusConflict(1); break;
    case kbShiftTab: FocusConflict(-1); break;
    // Returns before ClearEvent, so keys not handled here are left for the base class to take or
    // pass on.
    default: TListViewer::HandleEvent(Event); return;
  }
  // Reached by Enter, Tab and Shift+Tab even when they found nothing to do, so they go no further.
  ClearEvent(Event);
}

// Lines is replaced first because Draw reads it through Range, and the old position is reset
// before SetRange, since it may lie beyond the end of a shorter list.
void TFirstFollowList::NewLines(std::vector<TFirstFollowLine> ALines, TPlaceAction AGoTo) {
  Lines = std::move(ALines);
  GoTo = std::move(AGoTo);
  TopItem = 0;
  Focused = 0;
  if (HScrollBar != nullptr) {
    int Longest = 0;
    for (const TFirstFollowLine& Line : Lines)
      Longest = std::max(Longest, static_cast<int>(Line.Text.size()));
    // The 2 is one column on each side of the text, as in LineWidth. With a longest line of 100
    // and a width of 78 the bar runs from 0 to 24. Its value returns to 0, so new lines start
    // unscrolled.
    HScrollBar->SetParams(0, 0, std::max(Longest + 2 - Size.X, 0), HScrollBar->PgStep,
                          HScrollBar->ArStep);
  }
  SetRange(static_cast<int>(Lines.size()));
  FocusItemNum(0);
  DrawView();
}

// ---- window ---------------------------------------------------------------------------------

TFirstFollowWindow::TFirstFollowWindow(const TRect& Desktop)
    : TWindow(Desktop, FirstFollowLabel, wnNoNumber) {
  Options |= ofTileable;
  // The bars are made before the list, whose constructor takes both.
  TScrollBar* HScrollBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
  TScrollBar* VScrollBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
  TRect Interior = GetExtent();
  // One cell less on each side keeps the list off the frame.
  Interior.Grow(-1, -1);
  List = new TFirstFollowList(Interior, HScrollBar, VScrollBar);
  List->GrowMode = gfGrowHiX | gfGrowHiY;
  Insert(List);
}

// Lines wrapped to this width leave the horizontal bar with a maximum of 0.
int TFirstFollowWindow::LineWidth() const { return List->Size.X - 2; }

void TFirstFollowWindow::HandleEvent(TEvent& Event) {
  TWindow::HandleEvent(Event);
  // Clearing the broadcast is the answer: Message then returns this window to ShowFirstFollow.
  if (Event.What == evBroadcast && Event.Command == cmFindFirstFollow) ClearEvent(Event);
}

void TFirstFollowWindow::ShowLines(const std::string& Name, std::vector<TFirstFollowLine> Lines,
                                   TPlaceAction GoTo) {
  std::string Dir, Ext;
  // FSplit writes the bare name straight into GrammarName, which the title then uses.
  FSplit(Name, Dir, GrammarName, Ext);
  Title = std::string(FirstFollowLabel) + " [" + GrammarName + "]";
  // The title is drawn by the frame, so a change of Title shows only once the frame is drawn
  // again.
  if (Frame != nullptr) Frame->DrawView();
  List->NewLines(std::move(Lines), std::move(GoTo));
}

TFirstFollowWindow* ShowFirstFollow(const TGrammarModel& Model, const TFirstFollow& Sets,
                                    const std::string& Name, TPlaceAction GoTo, uint16_t HelpCtx) {
  // The cast relies on cmFindFirstFollow being answered by no other kind of view.
  auto* Window = static_cast<TFirstFollowWindow*>(
      Message(DeskTop, evBroadcast, cmFindFirstFollow, nullptr));
  if (Window == nullptr) {
    Window = static_cast<TFirstFollowWindow*>(
        Application->InsertWindow(new TFirstFollowWindow(DeskTop->GetExtent())));
    if (Window == nullptr) return nullptr;
  }
  Window->HelpCtx = HelpCtx;
  // The lines are made only now because their wrapping depends on the width of the window, be it
  // found or new.
  Window->ShowLines(Name, FirstFollowLines(Model, Sets, Name, Window->LineWidth()), std::move(GoTo));
  Window->Select();
  return Window;
}
