// TOutlineViewer: traversal of the visible nodes, the graph, drawing and input.
#include "vision/outline/outline_viewer.h"

#include <algorithm>
#include <vector>

#include "vision/views/group.h"
#include "vision/views/keys.h"

namespace {

// normal text, focused line, selected line, collapsed node with children
constexpr TPalette COutlineViewer{"\x06\x07\x03\x08"};

// Turns an abstract tree into numbered lines, one per visible node, and lets the user move over
// them and fold them. Traverse walks the tree depth first and hands out the line numbers;
// searching, measuring, drawing and clicks all go through it. No list of lines is stored, so
// folding a node renumbers those after it. Update must therefore follow such a change, to recount
// the lines, set the scroll limits and bring Foc back into range.
constexpr char kVertical = '\xB3';   // │
constexpr char kBranch = '\xC3';     // ├
constexpr char kLastBranch = '\xC0'; // └
constexpr char kHorizontal = '\xC4'; // ─
constexpr char kCollapsed = '+';
constexpr int kLevelWidth = 2;
// Level 31 is the top bit of the uint32_t mask and a shift by 32 would be undefined, so deeper
// levels are drawn without continuing lines.
constexpr int kMaxGraphLevel = 31;   // the lines mask holds one bit per level

// Must agree with GetGraph: at level 3 that emits two ancestor pairs and the branch pair, which
// puts the marker at column 6.
int MarkerColumn(int level) { return kLevelWidth * level; }

// A node with children that are not shown.
bool IsCollapsed(uint16_t flags) { return (flags & ovChildren) != 0 && (flags & ovExpanded) == 0; }

}  // namespace

TOutlineViewer::TOutlineViewer(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar)
    : TScroller(bounds, aHScrollBar, aVScrollBar) {
  Options |= ofSelectable | ofFirstClick;
  GrowMode = gfGrowHiX | gfGrowHiY;
}

// ---- the visible nodes -------------------------------------------------------

// In line order with a stack of its own, not the machine's: a tree may be as deep as it is
// long. Each open node keeps the next child to visit and the graph lines of its children.
bool TOutlineViewer::Traverse(void* root, const NodeTest& test, void*& found) {
  struct TOpen {
    void* Node;
    int Count;
    int Next;
    uint32_t ChildLines;
  };
  std::vector<TOpen> open;
  int position = 0;
  void* node = root;
  int level = 0;
  uint32_t lines = 0;
  bool last = true;
  while (node != nullptr) {
    const bool children = HasChildren(node);
    const bool expanded = children && IsExpanded(node);
    const uint16_t flags = static_cast<uint16_t>((last ? ovLast : 0) | (children ? ovChildren : 0) |
                                                 (expanded ? ovExpanded : 0));
    if (test(node, level, position, lines, flags)) {
      found = node;
      return true;
    }
    ++position;
    if (expanded) {
      const uint32_t childLines = level > 0 && level <= kMaxGraphLevel && !last ? lines | 1u << level : lines;
      open.push_back({node, GetNumChildren(node), 0, childLines});
    }
    node = nullptr;
    while (node == nullptr && !open.empty()) {
      TOpen& o = open.back();
      void* child = o.Next < o.Count ? GetChild(o.Node, o.Next) : nullptr;
      if (child == nullptr) {
        open.pop_back();
        continue;
      }
      node = child;
      level = static_cast<int>(open.size());
      lines = o.ChildLines;
      last = ++o.Next == o.Count;
    }
  }
  return false;
}

void* TOutlineViewer::FirstThat(const NodeTest& test) {
  void* root = GetRoot();
  void* found = nullptr;
  if (root != nullptr) Traverse(root, test, found);
  return found;
}

void TOutlineViewer::ForEach(const NodeAction& action) {
  // Answering false each time keeps FirstThat from stopping, so the action reaches every visible
  // node.
  FirstThat([&](void* node, int level, int position, uint32_t lines, uint16_t flags) {
    action(node, level, position, lines, flags);
    return false;
  });
}

// Walks from the root up to line i on each call; a negative i or one past the last line matches
// nothing and gives nullptr.
void* TOutlineViewer::GetNode(int i) {
  return FirstThat([i](void*, int, int position, uint32_t, uint16_t) { return position == i; });
}

std::string TOutlineViewer::GetGraph(int level, uint32_t lines, uint16_t flags) {
  std::string graph;
  for (int l = 1; l < level; ++l) {
    const bool through = l <= kMaxGraphLevel && (lines >> l & 1u) != 0;
    graph += through ? kVertical : ' ';
    graph += ' ';
  }
  if (level > 0) {
    graph += (flags & ovLast) != 0 ? kLastBranch : kBranch;
    graph += kHorizontal;
  }
  graph += IsCollapsed(flags) ? kCollapsed : kHorizontal;
  return graph;
}

void TOutlineViewer::ExpandAll(void* node) {
  std::vector<void*> pending{node};
  while (!pending.empty()) {
    void* next = pending.back();
    pending.pop_back();
    if (next == nullptr || !HasChildren(next)) continue;
    Adjust(next, true);
    const int count = GetNumChildren(next);
    for (int i = 0; i < count; ++i) pending.push_back(GetChild(next, i));
  }
}

void TOutlineViewer::Update() {
  int count = 0;
  int widest = 0;
  ForEach([&](void* node, int level, int, uint32_t lines, uint16_t flags) {
    ++count;
    widest = std::max(widest, static_cast<int>(GetGraph(level, lines, flags).size() + GetText(node).size()));
  });
  SetLimit(widest, count);
  // With no lines the upper bound stays at 0, because clamp requires it not to be below the lower
  // one.
  Foc = std::clamp(Foc, 0, std::max(count - 1, 0));
  if (Foc < Delta.Y || Foc >= Delta.Y + Size.Y) ScrollTo(Delta.X, std::max(Foc - Size.Y + 1, 0));
  DrawView();
}

// ---- focus and selection -----------------------------------------------------

bool TOutlineViewer::IsSelected(int i) { return i == Foc; }

void TOutlineViewer::Focused(int i) { Foc = i; }

void TOutlineViewer::Selected(int) {
  if (Owner != nullptr) Message(Owner, evBroadcast, cmOutlineItemSelected, this);
}

void TOutlineViewer::MoveFocus(int line) {
  if (Limit.Y <= 0) return;
  // The scrolling below reads Foc, so an override of Focused must still set it. Clamping lets
  // callers pass lines outside the tree, as the paging keys do.
  Focused(std::clamp(line, 0, Limit.Y - 1));
  if (Foc < Delta.Y) {
    ScrollTo(Delta.X, Foc);
  } else if (Foc >= Delta.Y + Size.Y) {
    ScrollTo(Delta.X, Foc - Size.Y + 1);
  }
  DrawView();
}

void TOutlineViewer::Toggle(int line) {
  void* node = GetNode(line);
  if (node == nullptr || !HasChildren(node)) return;
  Adjust(node, !IsExpanded(node));
  Update();
}

// ---- drawing -----------------------------------------------------------------

const TPalette* TOutlineViewer::GetPalette() const { return &COutlineViewer; }

void TOutlineViewer::Draw() {
  const uint8_t normal = mapColor(1);
  const uint8_t focus = mapColor(2);
  const uint8_t select = mapColor(3);
  const uint8_t collapsed = mapColor(4);
  // Rows are composed in memory and written at the end, so those below the last node are painted
  // blank too.
  std::vector<TDrawBuffer> rows(static_cast<std::size_t>(std::max(Size.Y, 0)));
  for (TDrawBuffer& row : rows) row.moveChar(0, ' ', normal, Size.X);
  const bool focusedView = GetState(sfFocused);
  FirstThat([&](void* node, int level, int position, uint32_t lines, uint16_t flags) {
    const int y = position - Delta.Y;
    // True stops the walk at the first line below the view; lines above the view are visited just
    // to keep the count.
    if (y >= Size.Y) return true;
    if (y < 0) return false;
    uint8_t color = normal;
    // Without the input focus the focused line fails this test and takes the selected colour
    // instead, since IsSelected by default compares with Foc.
    if (position == Foc && focusedView) {
      color = focus;
    } else if (IsSelected(position)) {
      color = select;
    } else if (IsCollapsed(flags)) {
      color = collapsed;
    }
    const std::string graph = GetGraph(level, lines, flags);
    const std::string line = graph + GetText(node);
    TDrawBuffer& row = rows[static_cast<std::size_t>(y)];
    row.moveChar(0, ' ', color, Size.X);
    // substr throws when its start lies past the end, so a line scrolled wholly out to the left is
    // left blank.
    if (Delta.X < static_cast<int>(line.size())) row.moveStr(0, std::string_view(line).substr(Delta.X), color);
    // Columns of the graph still on screen: a 7-column graph scrolled by 3 leaves 4, and a result
    // of 0 or less means none.
    const int graphEnd = static_cast<int>(graph.size()) - Delta.X;
    if (color != normal && graphEnd > 0) row.moveChar(0, 0, normal, std::min(graphEnd, Size.X));
    return false;
  });
  for (int y = 0; y < Size.Y; ++y) WriteLine(0, y, Size.X, 1, rows[static_cast<std::size_t>(y)]);
}

// ---- input -------------------------------------------------------------------

void TOutlineViewer::ClickAt(TPoint local, bool isDouble) {
  const int line = Delta.Y + local.Y;
  if (line < 0 || line >= Limit.Y) return;
  MoveFocus(line);
  // The level gives the marker's column, which is compared with the click's column after adding
  // the horizontal scroll.
  int level = 0;
  FirstThat([&](void*, int nodeLevel, int position, uint32_t, uint16_t) {
    level = nodeLevel;
    return position == line;
  });
  if (isDouble) {
    Toggle(line);
    Selected(line);
  } else if (local.X + Delta.X == MarkerColumn(level)) {
    Toggle(line);
  }
}

bool TOutlineViewer::HandleKey(const TEvent& event) {
  switch (event.KeyCode) {
    case kbUp: MoveFocus(Foc - 1); return true;
    case kbDown: MoveFocus(Foc + 1); return true;
    // A page keeps one line of overlap, but moves by at least one line even in a one-row view.
    case kbPgUp: MoveFocus(Foc - std::max(Size.Y - 1, 1)); return true;
    case kbPgDn: MoveFocus(Foc + std::max(Size.Y - 1, 1)); return true;
    case kbHome:
    case kbCtrlPgUp: MoveFocus(0); return true;
    case kbEnd:
    case kbCtrlPgDn: MoveFocus(Limit.Y - 1); return true;
    case kbEnter:
      Toggle(Foc);
      Selected(Foc);
      return true;
    default: break;
  }
  void* node = GetNode(Foc);
  switch (event.CharCode) {
    case '+':
      if (node != nullptr && HasChildren(node)) Adjust(node, true);
      break;
    case '-':
      if (node != nullptr && HasChildren(node)) Adjust(node, false);
      break;
    case '*': ExpandAll(node); break;
    // Returning before Update leaves the event uncleared; the three characters above share the
    // Update below, even when the node is a leaf.
    default: return false;
  }
  Update();
  return true;
}

void TOutlineViewer::HandleEvent(TEvent& event) {
  TScroller::HandleEvent(event);
  if (event.What == evMouseDown) {
    const bool isDouble = event.Double;
    ClickAt(MakeLocal(event.Where), isDouble);
    ClearEvent(event);
  } else if (event.What == evKeyDown && HandleKey(event)) {
    ClearEvent(event);
  }
}
