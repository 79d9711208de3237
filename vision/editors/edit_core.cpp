// TEditCore: line arithmetic over the gap buffer, cursor and selection, the editing operations
// with their undo records, and plain search.
#include "vision/editors/edit_core.h"

#include <algorithm>

namespace {

constexpr char CR = '\r', LF = '\n', Tab = '\t';

char Fold(char C, bool CaseSensitive) {
  return !CaseSensitive && C >= 'a' && C <= 'z' ? static_cast<char>(C - 'a' + 'A') : C;
}

}  // namespace

bool IsWordChar(char C) {
  return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_';
}

// ---------------------------------------------------------------------------------------------
// Line arithmetic

uint16_t TEditCore::NextChar(uint16_t P) const {
  if (P >= BufLen()) return BufLen();
  if (BufChar(P) == CR && BufChar(P + 1) == LF) return P + 2;
  return P + 1;
}

uint16_t TEditCore::PrevChar(uint16_t P) const {
  if (P == 0) return 0;
  if (P >= 2 && BufChar(P - 1) == LF && BufChar(P - 2) == CR) return P - 2;
  return P - 1;
}

uint16_t TEditCore::LineStart(uint16_t P) const {
  P = std::min(P, BufLen());
  while (P > 0) {
    char C = BufChar(P - 1);
    if (C == CR || (C == LF && P >= 2 && BufChar(P - 2) == CR)) break;
    --P;
  }
  return P;
}

uint16_t TEditCore::LineEnd(uint16_t P) const {
  uint16_t Len = BufLen();
  while (P < Len && BufChar(P) != CR) ++P;
  return std::min(P, Len);
}

uint16_t TEditCore::NextWord(uint16_t P) const {
  uint16_t Len = BufLen();
  while (P < Len && IsWordChar(BufChar(P))) P = NextChar(P);
  while (P < Len && !IsWordChar(BufChar(P))) P = NextChar(P);
  return P;
}

uint16_t TEditCore::PrevWord(uint16_t P) const {
  while (P > 0 && !IsWordChar(BufChar(PrevChar(P)))) P = PrevChar(P);
  while (P > 0 && IsWordChar(BufChar(PrevChar(P)))) P = PrevChar(P);
  return P;
}

int TEditCore::CharPos(uint16_t LinePtr, uint16_t P) const {
  int Column = 0;
  for (uint16_t I = LinePtr; I < P; ++I) Column = ColumnAfter(BufChar(I), Column);
  return Column;
}

// A column inside a tab gives the position of the tab itself.
uint16_t TEditCore::CharPtr(uint16_t LinePtr, int Column) const {
  int Pos = 0;
  uint16_t P = LinePtr, Len = BufLen();
  while (Pos < Column && P < Len && BufChar(P) != CR) {
    Pos = ColumnAfter(BufChar(P), Pos);
    ++P;
  }
  return Pos > Column ? P - 1 : P;
}

uint16_t TEditCore::LineMove(uint16_t P, int Count) const {
  uint16_t Start = LineStart(P);
  int Column = CharPos(Start, P);
  for (; Count > 0 && LineEnd(Start) < BufLen(); --Count) Start = NextLine(Start);
  for (; Count < 0 && Start > 0; ++Count) Start = PrevLine(Start);
  return CharPtr(Start, Column);
}

int TEditCore::LinesBetween(uint16_t From, uint16_t To) const {
  return From < To ? static_cast<int>(Buffer.Count(CR, From, To)) : 0;
}

// ---------------------------------------------------------------------------------------------
// Cursor and selection

void TEditCore::PlaceCursor(uint16_t P) {
  P = std::min(P, BufLen());
  if (P >= CurPtr) CursorLine += LinesBetween(CurPtr, P);
  else CursorLine -= LinesBetween(P, CurPtr);
  CurPtr = P;
}

void TEditCore::SetSelect(uint16_t NewStart, uint16_t NewEnd, bool CurStart) {
  uint16_t Len = BufLen();
  NewStart = std::min(NewStart, Len);
  NewEnd = std::min(NewEnd, Len);
  if (NewStart > NewEnd) std::swap(NewStart, NewEnd);
  SelStart = NewStart;
  SelEnd = NewEnd;
  PlaceCursor(CurStart ? NewStart : NewEnd);
  GoalColumn = -1;
  History.Close();
}

// Extending keeps the far end of the selection as the anchor.
void TEditCore::SetCurPtr(uint16_t P, bool Extend) {
  uint16_t Anchor = !Extend ? P : CurPtr == SelStart ? SelEnd : SelStart;
  SetSelect(Anchor, P, P < Anchor);
}

void TEditCore::MoveVertical(int Count, bool Extend) {
  int Column = GoalColumn >= 0 ? GoalColumn : CurColumn();
  SetCurPtr(CharPtr(LineStart(LineMove(CurPtr, Count)), Column), Extend);
  GoalColumn = Column;
}

// ---------------------------------------------------------------------------------------------
// Editing

bool TEditCore::ReplaceRange(uint16_t From, uint16_t To, std::string_view Text, bool Typed) {
  int LineOfFrom = From <= CurPtr ? CursorLine - LinesBetween(From, CurPtr)
                                  : CursorLine + LinesBetween(CurPtr, From);
  std::string Removed = Buffer.Slice(From, To);
  if (!Buffer.Replace(From, To, Text)) {
    OutOfMemory();
    return false;
  }
  if (CanUndo) History.Record(From, Removed, std::string(Text), Typed, CurPtr, SelStart, SelEnd);
  int Added = static_cast<int>(std::count(Text.begin(), Text.end(), CR));
  Lines += Added - static_cast<int>(std::count(Removed.begin(), Removed.end(), CR));
  CurPtr = static_cast<uint16_t>(From + Text.size());
  CursorLine = LineOfFrom + Added;
  SelStart = SelEnd = CurPtr;
  GoalColumn = -1;
  Modified = true;
  TextChanged();
  return true;
}

bool TEditCore::InsertText(std::string_view Text, bool SelectText, bool Typed) {
  uint16_t From = HasSelection() ? SelStart : CurPtr;
  uint16_t To = HasSelection() ? SelEnd : CurPtr;
  if (Text.empty() && From == To) return true;
  if (!ReplaceRange(From, To, Text, Typed)) return false;
  if (SelectText) {
    SelStart = From;
    SelEnd = CurPtr;
  }
  return true;
}

void TEditCore::DeleteSelect() {
  if (HasSelection()) ReplaceRange(SelStart, SelEnd, {}, false);
}

// Backspace and Del take the selection when there is one; line and word deletions ignore it.
void TEditCore::DeleteRange(uint16_t StartPtr, uint16_t EndPtr, bool DelSelect) {
  if (HasSelection() && DelSelect) {
    DeleteSelect();
    return;
  }
  if (StartPtr > EndPtr) std::swap(StartPtr, EndPtr);
  if (StartPtr < EndPtr) ReplaceRange(StartPtr, EndPtr, {}, true);
}

bool TEditCore::InsertChar(char C) {
  if (Overwrite && !HasSelection() && CurPtr != LineEnd(CurPtr)) {
    char Text[1] = {C};
    return ReplaceRange(CurPtr, NextChar(CurPtr), {Text, 1}, true);
  }
  return InsertText({&C, 1}, false, true);
}

bool TEditCore::NewLine() {
  std::string Text = "\r\n";
  if (AutoIndent) {
    uint16_t P = LineStart(CurPtr);
    while (P < CurPtr && (BufChar(P) == ' ' || BufChar(P) == Tab)) Text += BufChar(P++);
  }
  return InsertText(Text, false, true);
}

bool TEditCore::Undo() {
  if (!CanUndoNow()) return false;
  TEditStep Step = History.Pop();
  for (auto C = Step.Changes.rbegin(); C != Step.Changes.rend(); ++C) {
    if (!Buffer.Replace(C->Start, C->Start + C->Inserted.size(), C->Removed)) break;
    Lines += static_cast<int>(std::count(C->Removed.begin(), C->Removed.end(), CR)) -
             static_cast<int>(std::count(C->Inserted.begin(), C->Inserted.end(), CR));
  }
  uint16_t Len = BufLen();
  CurPtr = std::min(Step.CurPtr, Len);
  CursorLine = LinesBetween(0, CurPtr);
  SelStart = std::min(Step.SelStart, Len);
  SelEnd = std::min(Step.SelEnd, Len);
  GoalColumn = -1;
  Modified = !History.AtClean();
  TextChanged();
  return true;
}

// ---------------------------------------------------------------------------------------------
// Search, loading, saving marks

uint16_t TEditCore::FindText(std::string_view What, uint16_t From, uint16_t Options) const {
  size_t Len = BufLen(), N = What.size();
  if (N == 0 || N > Len) return NotFound;
  bool Case = (Options & efCaseSensitive) != 0;
  bool Whole = (Options & efWholeWordsOnly) != 0;
  char First = Fold(What[0], Case);
  for (size_t I = From; I + N <= Len; ++I) {
    if (Fold(Buffer.At(I), Case) != First) continue;
    size_t K = 1;
    while (K < N && Fold(Buffer.At(I + K), Case) == Fold(What[K], Case)) ++K;
    if (K < N) continue;
    if (Whole && ((I > 0 && IsWordChar(Buffer.At(I - 1))) || (I + N < Len && IsWordChar(Buffer.At(I + N)))))
      continue;
    return static_cast<uint16_t>(I);
  }
  return NotFound;
}

bool TEditCore::SetText(std::string_view Text) {
  if (!Buffer.Assign(Text)) return false;
  Lines = static_cast<int>(Buffer.Count(CR, 0, Buffer.Length()));
  CurPtr = SelStart = SelEnd = 0;
  CursorLine = 0;
  GoalColumn = -1;
  History.Clear();
  Modified = false;
  TextChanged();
  return true;
}

void TEditCore::MarkSaved() {
  Modified = false;
  History.MarkClean();
}
