// TTryInputEditor: an editor without a file, sized to a pane of the Try window.
#include "inspectors/try_input_editor.h"

#include "vision/editors/edit_core.h"
#include "vision/views/keys.h"

// An editor for sample input that hands Tab on, reports each text change through OnChange, and can
// select a place given by line and column or swap its whole text.
TTryInputEditor::TTryInputEditor(const TRect& Bounds, TScrollBar* AVScrollBar,
                                 TIndicator* AIndicator)
    : TEditor(Bounds, nullptr, AVScrollBar, AIndicator) {
  GrowMode = gfGrowHiX;
}

void TTryInputEditor::HandleEvent(TEvent& Event) {
  // Returns without clearing the event, so the owner can still use Tab to change panes.
  if (Event.What == evKeyDown && (Event.KeyCode == kbTab || Event.KeyCode == kbShiftTab)) return;
  TEditor::HandleEvent(Event);
}

void TTryInputEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  // Comes after the base call, so that it overrides what the base decides about Save.
  SetCmdState(cmSave, true);
}

void TTryInputEditor::TextChanged() {
  TEditor::TextChanged();
  if (OnChange) OnChange();
}

void TTryInputEditor::ShowPlace(TSourcePos Where, int Length) {
  if (Where.Line == 0) return;
  uint16_t Pos = LineMove(0, static_cast<int>(Where.Line) - 1);
  const int Column = static_cast<int>(Where.Col) - 1;
  // Col counts screen columns while Pos steps by characters, so ColumnAfter translates between
  // them. Col 1 makes Column 0 and does not move; a column beyond the text stops at the line's
  // end.
  for (int Shown = 0; Shown < Column && Pos < LineEnd(Pos); Pos = NextChar(Pos)) {
    Shown = ColumnAfter(BufChar(Pos), Shown);
  }
  uint16_t End = Pos;
  // The selection stays on its line even if Length reaches further.
  for (int I = 0; I < Length && End < LineEnd(Pos); ++I) End = NextChar(End);
  SetSelect(Pos, End, true);
  TrackCursor(CurLine() < Delta.Y || CurLine() >= Delta.Y + Size.Y);
  Update();
  DrawView();
}

void TTryInputEditor::ReplaceText(const std::string& Text) {
  BeginGroup();
  SetSelect(0, BufLen(), false);
  InsertText(Text, false);
  EndGroup();
  SetCurPtr(0, false);
  TrackCursor(false);
  Update();
  DrawView();
}
