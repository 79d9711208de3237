// The demo's Editor menu: edit windows on new or chosen files, the clipboard window, and
// the standard editor dialogs; one untitled editor opens at start. File/Open opens an
// editor too, and File/Save all saves every modified text.
#include <string>

#include "tools/vision-demo/demo_registry.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/editors/edit_window.h"
#include "vision/editors/editor_dialog.h"
#include "vision/editors/std_editor_dialog.h"
#include "vision/stddlg/file_dialog.h"

namespace {

constexpr uint8_t OpenHistory = 100;

TEditWindow* ClipboardWindow = nullptr;
int Opened = 0;

// The clipboard's window, hidden, made once with the first editor.
void MakeClipboard() {
  if (ClipboardWindow || !Application) return;
  EditorDialog = StdEditorDialog;
  auto* window = new TEditWindow(DeskTop->GetExtent(), "", wnNoNumber);
  window->Hide();
  ClipboardWindow = static_cast<TEditWindow*>(Application->InsertWindow(window));
  if (!ClipboardWindow) return;
  Clipboard = ClipboardWindow->Editor;
  Clipboard->CanUndo = false;
}

void OpenEditor(const std::string& fileName) {
  MakeClipboard();
  TRect r = DeskTop->GetExtent();
  int step = Opened++ % 8;
  r.A = {r.A.X + 4 + step, r.A.Y + 2 + step};
  r.B = {r.B.X - 2, r.B.Y - 1};
  auto* window = static_cast<TEditWindow*>(Application->InsertWindow(new TEditWindow(r, fileName, wnNoNumber)));
  if (window) window->Editor->AutoIndent = true;
}

void OpenChosenFile() {
  auto* dialog = new TFileDialog("*.*", "Open a file", "~N~ame", fdOpenButton | fdOKButton, OpenHistory);
  uint16_t result = DeskTop->ExecView(dialog);
  std::string name;
  if (result != cmCancel) dialog->GetFileName(name);
  Destroy(dialog);
  if (!name.empty()) OpenEditor(name);
}

void SaveAll() {
  DeskTop->ForEach([](TView* v) {
    auto* window = dynamic_cast<TEditWindow*>(v);
    if (window && !window->Editor->IsClipboard() && window->Editor->Modified) window->Editor->Save();
  });
}

void ShowClipboard() {
  MakeClipboard();
  if (!ClipboardWindow) return;
  ClipboardWindow->Select();
  ClipboardWindow->Show();
}

DemoRegistration NewEditor({"Edit~o~r", "~N~ew editor", [] { OpenEditor(""); }, "", kbNoKey});
DemoRegistration OpenFile({"Edit~o~r", "~O~pen file...", OpenChosenFile, "", kbNoKey});
DemoRegistration Show({"Edit~o~r", "~S~how clipboard", ShowClipboard, "", kbNoKey});
DemoRegistration AtStart([] { OpenEditor(""); });
DemoRegistration OnOpen(cmOpen, OpenChosenFile);
DemoRegistration OnSaveAll(cmSaveAll, SaveAll);

}  // namespace
