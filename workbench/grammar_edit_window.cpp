// TGrammarEditWindow: answering cmFindGrammar, the close cascade to the inspectors, and the
// enabling of the grammar commands, greyed again once the last window has gone.
#include "workbench/grammar_edit_window.h"

#include <algorithm>

#include "grammar/generation_state.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/symbol_list_windows.h"
#include "inspectors/try_window.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/editors/edit_core.h"
#include "vision/editors/editor.h"
#include "vision/editors/file_editor.h"
#include "vision/views/commands.h"
#include "workbench/commands.h"

namespace {

// Titles are asked for whole: a path longer than the 80 characters of DOS is kept entire.
constexpr int TitleLimit = 4096;

// The editor position of line and column (both from 1, the column as the editor shows
// it) in Buffer; each CR LF, lone CR or lone LF ends a line. A column inside a tab gives
// the tab; a place past the end of its line or of the text stops there.
uint16_t PositionOf(const TTextBuffer& Buffer, TSourcePos Where) {
  uint16_t Pos = 0, Len = Buffer.BufLen();
  for (uint32_t Line = 1; Line < Where.Line && Pos < Len; ++Pos) {
    char C = Buffer.BufChar(Pos);
    if (C == '\r' && Buffer.BufChar(static_cast<uint16_t>(Pos + 1)) == '\n') ++Pos;
    if (C == '\r' || C == '\n') ++Line;
  }
  const int Column = static_cast<int>(std::max<uint32_t>(Where.Col, 1) - 1);
  for (int Shown = 0; Shown < Column && Pos < Len; ++Pos) {
    char C = Buffer.BufChar(Pos);
    if (C == '\r' || C == '\n' || ColumnAfter(C, Shown) > Column) break;
    Shown = ColumnAfter(C, Shown);
  }
  return Pos;
}

uint32_t LastSerial = 0;

}  // namespace

uint16_t TEditorText::BufLen() const { return Editor->BufLen(); }

char TEditorText::BufChar(uint16_t Pos) const { return Editor->BufChar(Pos); }

TGrammarEditWindow::TGrammarEditWindow(const TRect& Bounds, const std::string& AFileName,
                                       int ANumber)
    : TEditWindow(Bounds, AFileName, ANumber), Text(Editor), Serial(++LastSerial) {}

TGrammarEditWindow::~TGrammarEditWindow() {
  if (CompiledWindow == this) CompiledWindow = nullptr;
  ForgetGrammarWindow(this);
  ForgetTryGrammar(this);
}

std::string TGrammarEditWindow::GrammarTitle() const {
  return const_cast<TGrammarEditWindow*>(this)->GetTitle(TitleLimit);
}

void TGrammarEditWindow::CloseInspectors() {
  TGrammarSource* Remembered = CompiledWindow;
  CompiledWindow = this;
  for (uint16_t Find : {cmFindSyntaxTree, cmFindKeyWords, cmFindPonctuation})
    if (TView* Inspector = Message(DeskTop, evBroadcast, Find, nullptr))
      Message(Inspector, evCommand, cmClose, nullptr);
  CompiledWindow = Remembered == this ? nullptr : Remembered;
}

// The Try window goes first, since it may ask to save its input: a Cancel there keeps
// this window open too.
bool TGrammarEditWindow::CloseTryWindow() {
  void* Source = static_cast<TGrammarSource*>(this);
  TView* Try = Message(DeskTop, evBroadcast, cmFindTryWindow, Source);
  if (Try == nullptr) return true;
  Message(Try, evCommand, cmClose, nullptr);
  return Message(DeskTop, evBroadcast, cmFindTryWindow, Source) == nullptr;
}

void TGrammarEditWindow::CalcBounds(TRect& Bounds, TPoint Delta) {
  if (!Placement.Follow(*this, Bounds, Delta)) TEditWindow::CalcBounds(Bounds, Delta);
}

void TGrammarEditWindow::ChangeBounds(const TRect& Bounds) {
  TEditWindow::ChangeBounds(Bounds);
  Placement.Changed(*this);
}

void TGrammarEditWindow::HandleEvent(TEvent& Event) {
  if (Event.What == evCommand && Event.Command == cmClose &&
      (Event.InfoPtr == nullptr || Event.InfoPtr == this)) {
    if (!CloseTryWindow()) {
      ClearEvent(Event);
      return;
    }
    CloseInspectors();
  }
  if (Event.What == evCommand && (Event.Command == cmSave || Event.Command == cmSaveAs)) {
    Save(Event.Command);
    ClearEvent(Event);
    return;
  }
  if (Event.What == evBroadcast && Event.Command == cmFindGrammar) ClearEvent(Event);
  if (Event.What == evBroadcast && Event.Command == cmFindGrammarWindow &&
      *static_cast<const uint32_t*>(Event.InfoPtr) == Serial)
    ClearEvent(Event);
  if (Event.What == evBroadcast && Event.Command == cmShowGrammarPlace && Event.InfoPtr != nullptr) {
    MoveCursorTo(*static_cast<const TSourcePos*>(Event.InfoPtr));
    ClearEvent(Event);
  }
  TEditWindow::HandleEvent(Event);  // may close and destroy this window
  if (DeskTop->Current == nullptr) DisableGrammarCommands();
}

// The editor's own Save or Save as; a saved file is told to the windows that keep
// something beside it (the Try window's NAME.TRY).
void TGrammarEditWindow::Save(uint16_t Command) {
  TGrammarRetitled Retitled{Serial, GrammarTitle(), {}};
  bool Saved = Command == cmSave ? Editor->Save() : Editor->SaveAs();
  if (!Saved) return;
  Message(DeskTop, evBroadcast, cmGrammarSaved, static_cast<TGrammarSource*>(this));
  Retitled.NewTitle = GrammarTitle();
  if (Retitled.NewTitle != Retitled.OldTitle) Message(DeskTop, evBroadcast, cmGrammarRetitled, &Retitled);
}

void TGrammarEditWindow::MoveCursorTo(TSourcePos Where) {
  if (Where.Line == 0) return;
  Editor->SetCurPtr(PositionOf(Text, Where), false);
  Editor->TrackCursor(true);
  // The editor's own update (scroll bars, indicator, caret) runs on a change of bounds;
  // the bounds stay as they are.
  Editor->ChangeBounds(Editor->GetBounds());
}

std::string TGrammarEditWindow::CurrentText() const {
  std::string Whole;
  Whole.reserve(Text.BufLen());
  for (uint16_t Pos = 0; Pos < Text.BufLen(); ++Pos) Whole.push_back(Text.BufChar(Pos));
  return Whole;
}

TGrammarEditWindow* ActiveGrammarWindow() {
  if (DeskTop->Current == nullptr) return nullptr;
  return dynamic_cast<TGrammarEditWindow*>(
      Message(DeskTop->Current, evBroadcast, cmFindGrammar, nullptr));
}

TGrammarEditWindow* GrammarWindowOf(uint32_t Serial) {
  if (Serial == 0) return nullptr;
  return dynamic_cast<TGrammarEditWindow*>(Message(DeskTop, evBroadcast, cmFindGrammarWindow, &Serial));
}

TGrammarEditWindow* GrammarWindowOn(const std::string& Path) {
  TGrammarEditWindow* Found = nullptr;
  DeskTop->ForEach([&](TView* View) {
    auto* Window = dynamic_cast<TGrammarEditWindow*>(View);
    if (Found == nullptr && Window != nullptr && Window->Editor->FileName == Path) Found = Window;
  });
  return Found;
}

void EnableGrammarCommands() {
  TView::EnableCommands({cmSaveAll, cmCloseAll, cmGenerate, cmGenerateRunnable, cmCheckGrammar,
                         cmFirstFollow, cmTryInput, cmSyntaxDiagram});
}

void DisableGrammarCommands() {
  TView::DisableCommands(
      {cmSaveAll, cmCloseAll, cmGenerate, cmGenerateRunnable, cmSyntaxTree, cmPonctuation, cmKeyWords, cmMake,
       cmCheckGrammar, cmFirstFollow, cmTryInput, cmSyntaxDiagram});
}
