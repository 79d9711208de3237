// New, Open, Save all, Change dir, Close all and Show Clipboard.
#include "workbench/file_commands.h"

#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "vision/editors/file_editor.h"
#include "vision/stddlg/chdir_dialog.h"
#include "vision/stddlg/file_dialog.h"
#include "vision/views/commands.h"
#include "workbench/grammar_edit_window.h"

namespace {

constexpr int FileHistory = 1;  // shared by Open and Change dir

}  // namespace

TRect NewWindowBounds() {
  TView* Current = DeskTop->Current;
  if (Current == nullptr) return DeskTop->GetExtent();
  TRect Bounds = Current->GetBounds();
  if (Bounds.B.X - Bounds.A.X > TWindow::MinWinSize.X) ++Bounds.A.X;
  if (Bounds.B.Y - Bounds.A.Y > TWindow::MinWinSize.Y) ++Bounds.A.Y;
  return Bounds;
}

TGrammarEditWindow* OpenGrammarWindow(const TRect& Bounds, const std::string& FileName) {
  auto* Window = static_cast<TGrammarEditWindow*>(
      Application->InsertWindow(new TGrammarEditWindow(Bounds, FileName, wnNoNumber)));
  if (Window != nullptr) Window->Editor->AutoIndent = true;
  return Window;
}

void NewGrammarWindow() {
  OpenGrammarWindow(NewWindowBounds(), "");
  EnableGrammarCommands();
}

// The dialog is run here rather than through ExecuteDialog so that the chosen file's full
// path can be asked of it before it goes: the window opens that file, wherever it lies.
void OpenGrammarFile() {
  auto* Dialog = static_cast<TFileDialog*>(Application->ValidView(new TFileDialog(
      "*.GRM", "Open Grammar File", "Grammar File Name", fdOpenButton | fdOKButton, FileHistory)));
  if (Dialog == nullptr) return;
  std::string FileName;
  bool Chosen = DeskTop->ExecView(Dialog) != cmCancel;
  if (Chosen) Dialog->GetFileName(FileName);
  Destroy(Dialog);
  if (!Chosen) return;
  OpenGrammarWindow(NewWindowBounds(), FileName);
  EnableGrammarCommands();
}

void SaveAll() { MessageBox(SaveAllText, mfInformation | mfOKButton); }

void ChangeDir() { Application->ExecuteDialog(new TChDirDialog(cdNormal, FileHistory), nullptr); }

bool CloseAll(TEditWindow* ClipboardWindow) {
  while (TView* Current = DeskTop->Current) {
    if (Current == ClipboardWindow) {
      ClipboardWindow->Hide();
      if (DeskTop->Current == Current) break;
      continue;
    }
    if (!Current->Valid(cmClose)) return false;
    Destroy(Current);
  }
  DisableGrammarCommands();
  return true;
}

void ShowClipboard(TEditWindow* ClipboardWindow) {
  if (ClipboardWindow == nullptr) return;
  ClipboardWindow->Show();
  ClipboardWindow->Select();
}
