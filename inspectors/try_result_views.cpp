// The Try window's tree outline and line list, over a TTryResult that the window owns.
#include "inspectors/try_result_views.h"

#include <algorithm>

#include "analysis/try_indent.h"
#include "vision/views/keys.h"
#include "vision/views/scroll_bar.h"

namespace {

// Normal and inactive text: the window's scroller text; the focused and selected line: its
// selected text; the column divider, which one column never shows.
constexpr TPalette LinePalette{"\x06\x06\x07\x07\x1D"};

// The viewer hands nodes back as void*, so GetRoot and GetChild must give out TTryNode pointers
// and nothing else.
TTryNode* AsNode(void* Node) { return static_cast<TTryNode*>(Node); }

}  // namespace

// ---- tree -----------------------------------------------------------------------------------

TTryOutline::TTryOutline(const TRect& Bounds, TScrollBar* AHScrollBar, TScrollBar* AVScrollBar)
    : TOutlineViewer(Bounds, AHScrollBar, AVScrollBar) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

void TTryOutline::Adjust(void* Node, bool Expand) { AsNode(Node)->Expanded = Expand; }

void* TTryOutline::GetChild(void* Node, int I) {
  return Report != nullptr ? Report->ChildOf(*AsNode(Node), I) : nullptr;
}

int TTryOutline::GetNumChildren(void* Node) {
  return static_cast<int>(AsNode(Node)->ChildCount);
}

void* TTryOutline::GetRoot() { return Root; }

std::string TTryOutline::GetText(void* Node) { return AsNode(Node)->Line.Text; }

std::string TTryOutline::GetGraph(int Level, uint32_t Lines, uint16_t Flags) {
  if (Level <= MaxIndentLevels) return TOutlineViewer::GetGraph(Level, Lines, Flags);
  return TOutlineViewer::GetGraph(MaxIndentLevels, Lines, Flags) + "[" + std::to_string(Level) + "] ";
}

bool TTryOutline::HasChildren(void* Node) { return AsNode(Node)->ChildCount > 0; }

bool TTryOutline::IsExpanded(void* Node) { return AsNode(Node)->Expanded; }

void TTryOutline::HandleEvent(TEvent& Event) {
  if (Event.What == evKeyDown && Event.KeyCode == kbEnter) {
    // Handled ahead of the base class, and the event is cleared so that no other view acts on the
    // same Enter.
    Selected(Foc);
    ClearEvent(Event);
    return;
  }
  TOutlineViewer::HandleEvent(Event);
}

void TTryOutline::ShowTree(TTryReport* AReport) {
  Report = AReport;
  Root = AReport != nullptr ? AReport->Tree() : nullptr;
  Foc = 0;
  ScrollTo(0, 0);
  Update();
  DrawView();
}

void TTryOutline::FocusLast() {
  // Limit.Y is the number of visible lines that the last Update counted, so this belongs after
  // ShowTree. With 12 lines the focus goes to 11; with none it stays at 0.
  Foc = std::max(Limit.Y - 1, 0);
  Update();
}

const TTryNode* TTryOutline::FocusedNode() { return AsNode(GetNode(Foc)); }

// ---- lines ----------------------------------------------------------------------------------

TTryLineList::TTryLineList(const TRect& Bounds, TScrollBar* AHScrollBar, TScrollBar* AVScrollBar)
    : TListViewer(Bounds, 1, AHScrollBar, AVScrollBar) {
  GrowMode = gfGrowHiX | gfGrowHiY;
}

const TPalette* TTryLineList::GetPalette() const { return &LinePalette; }

std::string TTryLineList::GetText(int Item, int MaxLen) {
  if (Lines == nullptr || Item < 0 || static_cast<size_t>(Item) >= Lines->size()) return {};
  const TTryLine& Line = (*Lines)[static_cast<size_t>(Item)];
  return (TryIndent(Line.Depth) + Line.Text).substr(0, static_cast<size_t>(std::max(MaxLen, 0)));
}

void TTryLineList::HandleEvent(TEvent& Event) {
  // With no lines there is nothing to select, so Enter goes on to the base class.
  if (Event.What == evKeyDown && Event.KeyCode == kbEnter && Range > 0) {
    SelectItem(Focused);
    ClearEvent(Event);
    return;
  }
  TListViewer::HandleEvent(Event);
}

// Lines is set first, since drawing asks GetText for it, and the range before the focus, so that
// Focus is judged against the new lines. The vector must outlive its display, and a change in its
// size needs another call.
void TTryLineList::ShowLines(const std::vector<TTryLine>* ALines, int Focus) {
  Lines = ALines;
  SetRange(Lines ? static_cast<int>(Lines->size()) : 0);
  FocusItemNum(Focus);
  DrawView();
}

// The result points into the owner's vector, so use it before that vector changes. It is nullptr
// when no line has the focus.
const TTryLine* TTryLineList::FocusedLine() const {
  if (Lines == nullptr || Focused < 0 || static_cast<size_t>(Focused) >= Lines->size()) return nullptr;
  return &(*Lines)[static_cast<size_t>(Focused)];
}
