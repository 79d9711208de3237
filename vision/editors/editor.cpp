// TEditor: drawing, the event handling and key commands, the mouse, scrolling, the clipboard.
#include "vision/editors/editor.h"

#include <algorithm>

#include "vision/app/program.h"
#include "vision/editors/editor_dialog.h"
#include "vision/editors/editor_keys.h"
#include "vision/editors/indicator.h"
#include "vision/editors/unsaved_texts.h"
#include "vision/platform/backend.h"
#include "vision/views/scroll_bar.h"

// Turns keys, mouse, wheel, paste and commands into calls on the text buffer, then brings the view
// back in line with it. HandleEvent takes each event; a key becomes typed text or, through
// ConvertEvent, a command that runs the same path as one from a menu. Edits and cursor moves come
// first, TrackCursor then scrolls to the cursor, and Update redraws last, since Update alone does
// not follow the cursor. Delta is the shared scroll position, and Clipboard links the editors for
// cut, copy and paste.
TEditor* Clipboard = nullptr;

namespace {

constexpr char CR = '\r', LF = '\n', Tab = '\t';
constexpr int WheelLines = 3;

bool IsMovement(uint16_t command) {
  // Relies on the movement commands having consecutive numbers: a command numbered between these
  // two counts as movement and keeps a Ctrl+K B block growing.
  return command >= cmCharLeft && command <= cmTextEnd;
}

// Pasted text keeps its line breaks as the buffer's CR LF, whatever the terminal sent.
std::string BufferLineEnds(std::string_view text) {
  // Each break becomes one CR LF: "a\nb\rc\r\nd" comes out as four lines, because the LF after a
  // CR is skipped instead of making a second break.
  std::string out;
  out.reserve(text.size() + text.size() / 32);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == CR) {
      out += "\r\n";
      if (i + 1 < text.size() && text[i + 1] == LF) ++i;
    } else if (text[i] == LF) {
      out += "\r\n";
    } else {
      out += text[i];
    }
  }
  return out;
}

const std::string NoFileName;   // the rescue name of an editor without a file

}  // namespace

TEditor::TEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                 TIndicator* aIndicator)
    : TView(bounds), HScrollBar(aHScrollBar), VScrollBar(aVScrollBar), Indicator(aIndicator) {
  GrowMode = gfGrowHiX | gfGrowHiY;
  Options |= ofSelectable;
  EventMask = evMouseDown | evMouseWheel | evKeyDown | evPaste | evCommand | evBroadcast;
  ShowCursor();
  Update();
  RegisterUnsavedText(this);
}

TEditor::~TEditor() {
  UnregisterUnsavedText(this);
  if (Clipboard == this) Clipboard = nullptr;
}

const std::string& TEditor::RescueName() const noexcept { return NoFileName; }

bool TEditor::IsClipboard() const { return Clipboard == this; }

bool TEditor::Valid(uint16_t) { return IsValid; }

void TEditor::OutOfMemory() { EditorDialog(edOutOfMemory, nullptr); }

// ---------------------------------------------------------------------------------------------
// Drawing and scrolling

// The start of a line, walked to from the nearest place known: the text start, the cursor's
// line or the line found last.
uint16_t TEditor::LinePtr(int line) {
  // DrawPtr and DrawLineNo remember the result, so drawing rows from top to bottom walks one line
  // per row. TextChanged drops that memory, since an edit can shift the offset. A line past the
  // end yields the last line, and DrawLineNo then records the line reached, not the one asked for.
  uint16_t p = 0;
  int n = 0;
  if (std::abs(CurLine() - line) < std::abs(n - line)) {
    p = LineStart(CurPtr);
    n = CurLine();
  }
  if (DrawPtrValid && std::abs(DrawLineNo - line) < std::abs(n - line)) {
    p = DrawPtr;
    n = DrawLineNo;
  }
  for (; n < line && LineEnd(p) < BufLen(); ++n) p = NextLine(p);
  for (; n > line; --n) p = PrevLine(p);
  DrawPtr = p;
  DrawLineNo = n;
  DrawPtrValid = true;
  return p;
}

void TEditor::DrawLine(int row, uint16_t p, uint16_t color) {
  // The low byte of color is the normal attribute, the high byte the selected one.
  uint8_t normal = static_cast<uint8_t>(color & 0xFF), selected = static_cast<uint8_t>(color >> 8);
  TDrawBuffer b;
  b.moveChar(0, ' ', normal, Size.X);
  int column = 0, last = Delta.X + Size.X;
  uint16_t len = BufLen();
  // The selection is half open: the character at SelEnd is drawn as normal, and an empty selection
  // marks nothing.
  auto attrAt = [&](uint16_t pos) { return pos >= SelStart && pos < SelEnd ? selected : normal; };
  for (; p < len && BufChar(p) != CR && column < last; ++p) {
    char c = BufChar(p);
    // Columns are counted from the line's start, even for text scrolled off to the left, because a
    // tab's width depends on where it begins. With Delta.X at 5, a tab at column 3 runs to column
    // 8, and its columns 5 to 7 fill screen columns 0 to 2.
    int next = ColumnAfter(c, column);
    for (; column < next; ++column)
      if (column >= Delta.X) b.moveChar(column - Delta.X, c == Tab ? ' ' : c, attrAt(p), 1);
  }
  // A selected line end shows as selection up to the right edge.
  if (p < len && column < last && attrAt(p) == selected && selected != normal)
    b.moveChar(std::max(column - Delta.X, 0), ' ', selected, last - std::max(column, Delta.X));
  WriteLine(0, row, Size.X, 1, b);
}

void TEditor::Draw() {
  uint16_t color = GetColor(0x0201);
  int lines = LineCount();
  for (int row = 0; row < Size.Y; ++row) {
    int line = Delta.Y + row;
    if (line < lines) {
      DrawLine(row, LinePtr(line), color);
    } else {
      TDrawBuffer b;
      b.moveChar(0, ' ', static_cast<uint8_t>(color & 0xFF), Size.X);
      WriteLine(0, row, Size.X, 1, b);
    }
  }
}

// The text is as wide as its longest line may be, and wider where the cursor has gone further.
// From the last range to the first, so that each range's offsets still hold when it is
// replaced; the cursor ends after the first range's text.
bool TEditor::ReplaceRanges(std::vector<TRangeText> Ranges) {
  std::sort(Ranges.begin(), Ranges.end(), [](const TRangeText& A, const TRangeText& B) { return A.From > B.From; });
  BeginGroup();
  bool Fitted = true;
  for (const TRangeText& R : Ranges) {
    SetSelect(R.From, R.To, false);
    if (!(Fitted = InsertText(R.Text, false))) break;
  }
  EndGroup();
  if (!Fitted) Undo();
  TrackCursor(false);
  Update();
  return Fitted;
}

// The text is as wide as its longest line may be, and wider where the cursor has gone further.
void TEditor::ScrollTo(int x, int y) {
  // Sets the numbers without drawing, so callers follow with Update. The lower bound is applied
  // last: 10 lines in a 20-row view give a top limit of -10, which becomes 0.
  Limit = {std::max(MaxLineLength, CurColumn() + 1), LineCount()};
  Delta.X = std::max(0, std::min(x, Limit.X - Size.X));
  Delta.Y = std::max(0, std::min(y, Limit.Y - Size.Y));
}

void TEditor::TrackCursor(bool center) {
  int x = CurColumn(), y = CurLine();
  if (center)
    ScrollTo(x - Size.X + 1, y - Size.Y / 2);
  else
    ScrollTo(std::max(x - Size.X + 1, std::min(Delta.X, x)), std::max(y - Size.Y + 1, std::min(Delta.Y, y)));
}

// Brings scroll bars, indicator, caret and the text on screen in line with the buffer.
void TEditor::Update() {
  if (LockCount > 0) return;
  // Clamps Delta again, since an edit may have left fewer lines than the view was scrolled to.
  ScrollTo(Delta.X, Delta.Y);
  if (HScrollBar) HScrollBar->SetParams(Delta.X, 0, std::max(0, Limit.X - Size.X), std::max(1, Size.X / 2), 1);
  if (VScrollBar) VScrollBar->SetParams(Delta.Y, 0, std::max(0, Limit.Y - Size.Y), std::max(1, Size.Y - 1), 1);
  if (Indicator) Indicator->SetValue({CurColumn(), CurLine()}, Modified);
  if (Overwrite) BlockCursor();
  else NormalCursor();
  SetCursor(CurColumn() - Delta.X, CurLine() - Delta.Y);
  DrawView();
  if (GetState(sfActive)) UpdateCommands();
}

void TEditor::ChangeBounds(const TRect& bounds) {
  SetBounds(bounds);
  Update();
}

// ---------------------------------------------------------------------------------------------
// Commands and their enabling

void TEditor::SetCmdState(uint16_t command, bool enable) {
  // An inactive editor can disable commands but not enable them, so losing the active state turns
  // off the ones set here.
  if (enable && GetState(sfActive)) EnableCommand(command);
  else DisableCommand(command);
}

void TEditor::UpdateCommands() {
  SetCmdState(cmUndo, CanUndoNow());
  // Cut, copy and paste work between an editor and the clipboard, so the clipboard's own editor
  // leaves their state alone.
  if (!IsClipboard()) {
    SetCmdState(cmCut, HasSelection());
    SetCmdState(cmCopy, HasSelection());
    SetCmdState(cmPaste, Clipboard && Clipboard->HasSelection());
  }
  SetCmdState(cmClear, HasSelection());
  SetCmdState(cmFind, true);
  SetCmdState(cmReplace, true);
  SetCmdState(cmSearchAgain, true);
}

void TEditor::SetState(uint16_t aState, bool enable) {
  // The base class goes first, because GetState below has to see the new state.
  TView::SetState(aState, enable);
  if (aState & sfActive) {
    for (TView* v : {static_cast<TView*>(HScrollBar), static_cast<TView*>(VScrollBar),
                     static_cast<TView*>(Indicator)}) {
      if (!v) continue;
      if (GetState(sfActive)) v->Show();
      else v->Hide();
    }
    UpdateCommands();
  }
}

bool TEditor::ExecuteCommand(uint16_t command, bool extend) {
  // A page is one row less than the view, so one line of the old page stays visible. Paging
  // scrolls before it moves the cursor, which keeps the cursor on about the same row.
  int page = std::max(1, Size.Y - 1);
  switch (command) {
    case cmCut: ClipCut(); break;
    case cmCopy: ClipCopy(); break;
    case cmPaste: ClipPaste(); break;
    case cmUndo: Undo(); break;
    case cmClear: DeleteSelect(); break;
    case cmCharLeft: SetCurPtr(PrevChar(CurPtr), extend); break;
    case cmCharRight: SetCurPtr(NextChar(CurPtr), extend); break;
    case cmWordLeft: SetCurPtr(PrevWord(CurPtr), extend); break;
    case cmWordRight: SetCurPtr(NextWord(CurPtr), extend); break;
    case cmLineStart: SetCurPtr(LineStart(CurPtr), extend); break;
    case cmLineEnd: SetCurPtr(LineEnd(CurPtr), extend); break;
    case cmLineUp: MoveVertical(-1, extend); break;
    case cmLineDown: MoveVertical(1, extend); break;
    case cmPageUp: ScrollTo(Delta.X, Delta.Y - page); MoveVertical(-page, extend); break;
    case cmPageDown: ScrollTo(Delta.X, Delta.Y + page); MoveVertical(page, extend); break;
    case cmTextStart: SetCurPtr(0, extend); break;
    case cmTextEnd: SetCurPtr(BufLen(), extend); break;
    case cmNewLine: NewLine(); break;
    case cmBackSpace: DeleteRange(PrevChar(CurPtr), CurPtr, true); break;
    case cmDelChar: DeleteRange(CurPtr, NextChar(CurPtr), true); break;
    case cmDelWord: DeleteRange(CurPtr, NextWord(CurPtr), false); break;
    case cmDelStart: DeleteRange(LineStart(CurPtr), CurPtr, false); break;
    case cmDelEnd: DeleteRange(CurPtr, LineEnd(CurPtr), false); break;
    case cmDelLine: DeleteRange(LineStart(CurPtr), NextLine(CurPtr), false); break;
    case cmInsMode: Overwrite = !Overwrite; break;
    case cmStartSelect: SetSelect(CurPtr, CurPtr, false); break;
    case cmHideSelect: SetSelect(CurPtr, CurPtr, false); break;
    case cmIndentMode: AutoIndent = !AutoIndent; break;
    // Tells HandleEvent to leave an unknown command uncleared for other views.
    default: return false;
  }
  // A block started with Ctrl+K B grows with movement until something else is done.
  Selecting = command == cmStartSelect || (Selecting && IsMovement(command));
  return true;
}

// ---------------------------------------------------------------------------------------------
// Events

bool TEditor::ConvertEvent(TEvent& event) {
  TEditorKey key = ScanEditorKey(KeyState, event.KeyCode, event.KeyShift);
  // Read before KeyState is overwritten: an unknown second key is swallowed, while an unknown key
  // with no prefix pending is left for others.
  bool prefixed = KeyState != ksNone;
  KeyState = key.NextState;
  if (key.Command != 0) {
    event.What = evCommand;
    event.Command = key.Command;
    return true;
  }
  // A prefix, or a second key that means nothing after one, is used up here.
  if (prefixed || KeyState != ksNone) ClearEvent(event);
  return false;
}

void TEditor::HandleEvent(TEvent& event) {
  TView::HandleEvent(event);
  // Measured before the event moves the cursor; afterwards it would describe the new position. The
  // wheel can scroll the cursor's line out of view, and the next move or typed character then
  // centres it.
  bool center = CursorLineHidden();
  switch (event.What) {
    case evMouseDown:
      HandleMouse(event);
      ClearEvent(event);
      return;
    case evMouseWheel:
      if (event.Wheel & mwUp) ScrollTo(Delta.X, Delta.Y - WheelLines);
      if (event.Wheel & mwDown) ScrollTo(Delta.X, Delta.Y + WheelLines);
      if (event.Wheel & mwLeft) ScrollTo(Delta.X - WheelLines, Delta.Y);
      if (event.Wheel & mwRight) ScrollTo(Delta.X + WheelLines, Delta.Y);
      Update();
      ClearEvent(event);
      return;
    case evPaste:
      if (event.InfoPtr) InsertPasted(*static_cast<const std::string*>(event.InfoPtr));
      ClearEvent(event);
      return;
    case evKeyDown: {
      // With a prefix pending, a plain letter is the second key of a pair, as B after Ctrl+K, and
      // must not be inserted.
      bool typed = KeyState == ksNone && (event.CharCode >= ' ' || event.CharCode == Tab) &&
                   !(event.KeyShift & (kbCtrlShift | kbAltShift));
      if (typed) {
        Selecting = false;
        InsertChar(static_cast<char>(event.CharCode));
        TrackCursor(center);
        Update();
        ClearEvent(event);
        return;
      }
      if (!ConvertEvent(event)) return;
      break;
    }
    case evBroadcast:
      if (event.Command == cmScrollBarChanged && event.InfoPtr &&
          (event.InfoPtr == HScrollBar || event.InfoPtr == VScrollBar)) {
        int x = HScrollBar ? HScrollBar->Value : Delta.X, y = VScrollBar ? VScrollBar->Value : Delta.Y;
        // When the bars already agree with Delta there is nothing to redraw.
        if (x != Delta.X || y != Delta.Y) {
          ScrollTo(x, y);
          Update();
        }
        ClearEvent(event);
      }
      return;
    default:
      break;
  }
  if (event.What != evCommand) return;
  switch (event.Command) {
    // The search commands track the cursor and update the view themselves.
    case cmFind: Find(); break;
    case cmReplace: Replace(); break;
    case cmSearchAgain: DoSearchReplace(); break;
    default: {
      bool extend = Selecting || (event.KeyShift & kbShift);
      if (!ExecuteCommand(event.Command, extend)) return;
      TrackCursor(center);
      Update();
    }
  }
  ClearEvent(event);
}

void TEditor::InsertPasted(std::string_view text) {
  Selecting = false;
  // Closing the undo step on both sides keeps the paste apart from typing before and after it.
  CloseUndoStep();
  InsertText(BufferLineEnds(text), false);
  CloseUndoStep();
  TrackCursor(false);
  Update();
}

// ---------------------------------------------------------------------------------------------
// Mouse

uint16_t TEditor::MousePtr(TPoint global) {
  TPoint local = MakeLocal(global);
  // A point outside the view counts as its nearest edge, and a row below the text as the last
  // line, so a drag beyond the window still gives a valid position.
  local.X = std::max(0, std::min(local.X, Size.X - 1));
  local.Y = std::max(0, std::min(local.Y, Size.Y - 1));
  int line = std::min(Delta.Y + local.Y, LineCount() - 1);
  return CharPtr(LinePtr(line), Delta.X + local.X);
}

// Click places the cursor (Shift+click extends), a double click takes the word, dragging
// selects and scrolls when the mouse leaves the text.
void TEditor::HandleMouse(TEvent& event) {
  bool extend = Selecting || (event.KeyShift & kbShift);
  if (event.Double) {
    // Grows both ways from the click; end is exclusive. With no word character on either side,
    // start and end stay equal and nothing is selected.
    uint16_t p = MousePtr(event.Where), start = p, end = p;
    while (start > 0 && IsWordChar(BufChar(start - 1))) --start;
    while (end < BufLen() && IsWordChar(BufChar(end))) ++end;
    SetSelect(start, end, false);
    extend = true;
  } else {
    SetCurPtr(MousePtr(event.Where), extend);
  }
  Update();
  // Takes the mouse events here until MouseEvent returns false. Auto events keep coming while the
  // mouse is held still, so each one scrolls a step further, and the cursor is placed after the
  // scroll to reach the text just revealed.
  while (MouseEvent(event, evMouseMove | evMouseAuto)) {
    if (event.What == evMouseAuto) {
      TPoint local = MakeLocal(event.Where);
      int dx = local.X < 0 ? -1 : local.X >= Size.X ? 1 : 0;
      int dy = local.Y < 0 ? -1 : local.Y >= Size.Y ? 1 : 0;
      ScrollTo(Delta.X + dx, Delta.Y + dy);
    }
    SetCurPtr(MousePtr(event.Where), true);
    Update();
  }
}

// ---------------------------------------------------------------------------------------------
// Clipboard

bool TEditor::InsertFrom(TEditor* editor) {
  std::string text = editor->GetText(editor->SelStart, editor->SelEnd);
  CloseUndoStep();
  // The clipboard keeps the inserted text selected, which is what lets a later paste find it.
  bool done = InsertText(text, IsClipboard());
  CloseUndoStep();
  return done;
}

// Cut and copied text also goes to the terminal's clipboard, where the terminal has one.
void TEditor::ToClipboard() {
  if (Application) Application->Screen().SetClipboard(GetText(SelStart, SelEnd));
}

void TEditor::ClipCopy() {
  if (!Clipboard || IsClipboard() || !HasSelection()) return;
  ToClipboard();
  Clipboard->InsertFrom(this);
  Clipboard->Update();
  Selecting = false;
}

void TEditor::ClipCut() {
  if (!Clipboard || IsClipboard() || !HasSelection()) return;
  ToClipboard();
  // The selection is deleted only once the clipboard has taken it, so a failed insertion loses no
  // text.
  if (Clipboard->InsertFrom(this)) DeleteSelect();
  Clipboard->Update();
}

void TEditor::ClipPaste() {
  // Pastes whatever is selected in the clipboard, so selecting part of its text there pastes just
  // that part.
  if (Clipboard && !IsClipboard() && Clipboard->HasSelection()) InsertFrom(Clipboard);
}
