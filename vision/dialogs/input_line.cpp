// TInputLine: drawing with scroll arrows and selection, editing keys, typed
// and pasted text within MaxLen, caret placement and selection by mouse.
#include "vision/dialogs/input_line.h"

#include <algorithm>

#include "vision/views/draw_buffer.h"
#include "vision/views/keys.h"
#include "vision/views/view_flags.h"

namespace {

// Edits the string in Data and shows the part of it that starts at FirstPos. Keys and pastes
// change the text, caret and selection, after which HandleEvent scrolls and redraws; the mouse
// code scrolls and redraws for itself. Text begins in column 1, so a character's column is its
// index less FirstPos, plus 1. Code that assigns Data directly has to bring the positions back
// inside it, which SelectAll does.
constexpr char kLeftArrow = '\x11';   // ◄ more text to the left
constexpr char kRightArrow = '\x10';  // ► more text to the right

// The parameter is unsigned, so bytes from 0x80 up count as text; as negative chars they would
// fail the first test.
bool IsTextChar(uint8_t c) { return c >= ' ' && c != 0x7F; }

}  // namespace

TInputLine::TInputLine(const TRect& bounds, int maxLen)
    : TView(bounds), MaxLen(std::max(maxLen, 0)), CurPos(0), FirstPos(0), SelStart(0),
      SelEnd(0), Overwrite(false) {
  State |= sfCursorVis;
  Options |= ofSelectable | ofFirstClick;
  EventMask |= evPaste;
}

const TPalette* TInputLine::GetPalette() const { return &CInputLine; }

std::size_t TInputLine::DataSize() { return sizeof(std::string); }

// This is a string assignment, not a byte copy, so rec must point to a constructed std::string.
void TInputLine::GetData(void* rec) { *static_cast<std::string*>(rec) = Data; }

void TInputLine::SetData(void* rec) {
  Data = static_cast<const std::string*>(rec)->substr(0, static_cast<std::size_t>(MaxLen));
  SelectAll(true);
}

void TInputLine::SetState(uint16_t state, bool enable) {
  TView::SetState(state, enable);
  // On gaining the selection the whole text is marked, so the next typed character replaces it; on
  // losing it the mark goes and the view returns to the start.
  if (state == sfSelected || (state == sfActive && (State & sfSelected))) SelectAll(enable);
}

void TInputLine::SelectAll(bool enable) {
  CurPos = enable ? static_cast<int>(Data.size()) : 0;
  SelStart = 0;
  SelEnd = CurPos;
  // The + 1 keeps a column for the caret after the last character: with Width() 10 and 15
  // characters, FirstPos is 6, nine characters show and the caret stands in column 10.
  FirstPos = std::max(0, CurPos - Width() + 1);
  DrawView();
}

void TInputLine::Draw() {
  const uint8_t color = static_cast<uint8_t>(GetColor((State & sfFocused) ? 2 : 1) & 0xFF);
  TDrawBuffer b;
  b.moveChar(0, ' ', color, Size.X);
  const int first = std::clamp(FirstPos, 0, static_cast<int>(Data.size()));
  b.moveStr(1, std::string_view(Data).substr(static_cast<std::size_t>(first),
                                             static_cast<std::size_t>(std::max(Width(), 0))),
            color);
  const uint8_t arrows = static_cast<uint8_t>(GetColor(4) & 0xFF);
  if (FirstPos > 0) b.moveChar(0, kLeftArrow, arrows, 1);
  if (MoreOnRight()) b.moveChar(Size.X - 1, kRightArrow, arrows, 1);
  if (State & sfFocused) {
    // Clamping limits the highlight to the visible part: with FirstPos 6, Width() 10 and [0, 15)
    // selected, l is 0 and r is 9, which lights columns 1 to 9.
    const int l = std::clamp(SelStart - FirstPos, 0, Width());
    const int r = std::clamp(SelEnd - FirstPos, 0, Width());
    if (l < r) {
      const uint8_t selected = static_cast<uint8_t>(GetColor(3) & 0xFF);
      for (int x = l; x < r; ++x) b.putAttribute(x + 1, selected);
    }
  }
  WriteLine(0, 0, Size.X, Size.Y, b);
  SetCursor(CurPos - FirstPos + 1, 0);
  if (Overwrite) {
    BlockCursor();
  } else {
    NormalCursor();
  }
}

// ---------------------------------------------------------------- editing

// The start of the word before pos: blanks, then the word, are skipped leftwards.
int TInputLine::WordStart(int pos) const {
  while (pos > 0 && Data[static_cast<std::size_t>(pos - 1)] == ' ') --pos;
  while (pos > 0 && Data[static_cast<std::size_t>(pos - 1)] != ' ') --pos;
  return pos;
}

// The start of the word after pos: the rest of this word, then blanks, are skipped.
int TInputLine::NextWordStart(int pos) const {
  const int len = static_cast<int>(Data.size());
  while (pos < len && Data[static_cast<std::size_t>(pos)] != ' ') ++pos;
  while (pos < len && Data[static_cast<std::size_t>(pos)] == ' ') ++pos;
  return pos;
}

void TInputLine::ScrollToCursor() {
  if (CurPos < FirstPos) FirstPos = CurPos;
  if (CurPos - FirstPos >= Width()) FirstPos = CurPos - Width() + 1;
  FirstPos = std::max(FirstPos, 0);
}

void TInputLine::AdjustSelect(int anchor) {
  SelStart = std::min(anchor, CurPos);
  SelEnd = std::max(anchor, CurPos);
}

void TInputLine::DeleteSelect() {
  if (SelStart >= SelEnd) return;
  Data.erase(static_cast<std::size_t>(SelStart), static_cast<std::size_t>(SelEnd - SelStart));
  CurPos = SelStart;
  SelEnd = SelStart;
}

// The selection is removed first, even if no character of text is accepted. Overwriting an
// existing character needs no room, so it works on a full line, while insertion stops at MaxLen.
// With MaxLen 5 and the caret after "abc", pasting x, a line break, y and z gives "abcxy".
void TInputLine::InsertText(std::string_view text) {
  DeleteSelect();
  for (const char ch : text) {
    if (!IsTextChar(static_cast<uint8_t>(ch))) continue;
    const auto pos = static_cast<std::size_t>(CurPos);
    if (Overwrite && pos < Data.size()) {
      Data[pos] = ch;
    } else if (static_cast<int>(Data.size()) < MaxLen) {
      Data.insert(pos, 1, ch);
    } else {
      break;
    }
    ++CurPos;
  }
  SelStart = SelEnd = CurPos;
}

// Handles the keys that move the caret or change the text; false for others.
bool TInputLine::HandleEditKey(TEvent& event) {
  const bool shift = (event.KeyShift & kbShift) != 0;
  // The end of the selection that stays put while Shift+movement extends it.
  const int anchor = SelStart == SelEnd ? CurPos : (SelStart == CurPos ? SelEnd : SelStart);
  const int len = static_cast<int>(Data.size());
  int move = -1;  // new caret position for the movement keys
  switch (CtrlToArrow(event.KeyCode)) {
    case kbLeft: move = std::max(CurPos - 1, 0); break;
    case kbRight: move = std::min(CurPos + 1, len); break;
    case kbHome: move = 0; break;
    case kbEnd: move = len; break;
    case kbCtrlLeft: move = WordStart(CurPos); break;
    case kbCtrlRight: move = NextWordStart(CurPos); break;
    case kbBack:  // the selection, else the character before the caret
      // Selects the one character so that DeleteSelect removes it and places the caret. At the
      // start of the text the key is consumed without a change.
      if (SelStart == SelEnd && CurPos > 0) AdjustSelect(CurPos - 1);
      DeleteSelect();
      return true;
    case kbDel:  // the selection, else the character under the caret
      if (SelStart == SelEnd && CurPos < len) AdjustSelect(CurPos + 1);
      DeleteSelect();
      return true;
    case kbIns: Overwrite = !Overwrite; return true;
    default: break;
  }
  if (event.KeyCode == kbCtrlY) {
    Data.clear();
    CurPos = SelStart = SelEnd = 0;
    return true;
  }
  // Every movement gives 0 or more, so -1 means that no movement key matched. A key without a text
  // character is then left for other views.
  if (move < 0) {
    if (!IsTextChar(event.CharCode)) return false;
    const char ch = static_cast<char>(event.CharCode);
    InsertText(std::string_view(&ch, 1));
    return true;
  }
  CurPos = move;
  // With [2, 5) selected and the caret at 2 the anchor is 5, so Shift+Right leaves [3, 5)
  // selected; without Shift the selection collapses at the new caret.
  AdjustSelect(shift ? anchor : move);
  return true;
}

// ---------------------------------------------------------------- events

int TInputLine::MousePos(const TEvent& event) const {
  const TPoint p = MakeLocal(event.Where);
  return std::clamp(p.X - 1 + FirstPos, 0, static_cast<int>(Data.size()));
}

void TInputLine::HandleMouse(TEvent& event) {
  const TPoint p = MakeLocal(event.Where);
  if (event.Double) {
    SelectAll(true);
    ClearEvent(event);
    return;
  }
  const bool onArrow = (p.X == 0 && FirstPos > 0) ||
                       (p.X == Size.X - 1 && MoreOnRight());
  if (onArrow) {
    // Held on an arrow, the text scrolls a character at each repeat.
    do {
      const TPoint q = MakeLocal(event.Where);
      if (q.X <= 0 && FirstPos > 0) --FirstPos;
      if (q.X >= Size.X - 1 && MoreOnRight()) ++FirstPos;
      CurPos = std::clamp(CurPos, FirstPos, FirstPos + Width() - 1);
      CurPos = std::min(CurPos, static_cast<int>(Data.size()));
      SelStart = SelEnd = CurPos;
      DrawView();
    } while (MouseEvent(event, evMouseAuto));
    ClearEvent(event);
    return;
  }
  const int anchor = MousePos(event);
  CurPos = anchor;
  AdjustSelect(anchor);
  DrawView();
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    const TPoint q = MakeLocal(event.Where);
    if (q.X < 1 && FirstPos > 0) --FirstPos;
    if (q.X >= Size.X - 1 && MoreOnRight()) ++FirstPos;
    // Computed after the scroll, so the caret lands on the character now under the pointer.
    // Repeats from evMouseAuto keep extending the selection while the pointer rests at an edge.
    CurPos = MousePos(event);
    AdjustSelect(anchor);
    DrawView();
  }
  ClearEvent(event);
}

void TInputLine::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  if (!(State & sfSelected)) return;
  if (event.What == evMouseDown) {
    HandleMouse(event);
  } else if (event.What == evKeyDown) {
    if (!HandleEditKey(event)) return;
    // Editing moves CurPos but not FirstPos, so this has to precede the draw, which places the
    // cursor from both.
    ScrollToCursor();
    DrawView();
    ClearEvent(event);
  } else if (event.What == evPaste && event.InfoPtr != nullptr) {
    InsertText(*static_cast<const std::string*>(event.InfoPtr));
    ScrollToCursor();
    DrawView();
    ClearEvent(event);
  }
}
