// The editor test fixtures: a root group on a memory screen, key helpers, the scripted hook.
#include "editor_fixture.h"

#include "vision/platform/code_page_437.h"
#include "vision/views/commands.h"

// Connects an editor to a memory screen and a scripted dialog hook. TEditorScreen points the
// globals at its own members, builds the views and sends events through Root; ScriptedEditorDialog
// reaches the live script through this pointer. Since the globals hold one fixture at a time, two
// screens must not overlap.
TScriptedDialogs* Scripted = nullptr;

uint16_t ScriptedEditorDialog(int dialog, void* info) {
  TAsked asked{dialog, "", ""};
  switch (dialog) {
    case edReadError: case edFileTooLarge: case edSaveModify:
      asked.Text = *static_cast<const std::string*>(info);
      break;
    case edWriteError: case edCreateError:
      asked.Text = static_cast<const TFileError*>(info)->FileName;
      asked.Reason = static_cast<const TFileError*>(info)->Reason;
      break;
    case edSaveAs:
      asked.Text = *static_cast<std::string*>(info);
      if (!Scripted->SaveAsName.empty()) *static_cast<std::string*>(info) = Scripted->SaveAsName;
      break;
    case edFind:
      asked.Text = static_cast<TFindDialogRec*>(info)->Find;
      *static_cast<TFindDialogRec*>(info) = Scripted->Find;
      break;
    case edReplace:
      asked.Text = static_cast<TReplaceDialogRec*>(info)->Find;
      *static_cast<TReplaceDialogRec*>(info) = Scripted->Replace;
      break;
    default:
      break;
  }
  Scripted->Asked.push_back(asked);
  if (Scripted->Answers.empty()) return cmCancel;
  uint16_t answer = Scripted->Answers.front();
  Scripted->Answers.pop_front();
  return answer;
}

TEditorScreen::TEditorScreen(const std::string& fileName, int width, int height)
    : Screen(width, height) {
  Scripted = &Dialogs;
  // Installed before the window is built, because opening a file may already raise a dialog.
  EditorDialog = ScriptedEditorDialog;
  TView::ScreenBuffer = &Screen;
  Root = new TGroup(TRect(0, 0, width, height));
  Root->State |= sfVisible | sfExposed;
  Root->SetState(sfSelected | sfFocused, true);
  Root->SetState(sfActive, true);
  Window = new TEditWindow(TRect(0, 0, width, height), fileName, wnNoNumber);
  Root->Insert(Window);
  Window->Select();
}

TEditorScreen::~TEditorScreen() {
  // The views go first, while the screen buffer and the hook are still in place.
  delete Root;
  TView::ScreenBuffer = nullptr;
  EditorDialog = DefEditorDialog;
  Scripted = nullptr;
}

void TEditorScreen::Key(uint16_t keyCode, uint8_t keyShift) {
  TEvent event = MakeKeyEvent(keyCode, keyShift);
  Root->HandleEvent(event);
}

void TEditorScreen::Type(const std::string& text) {
  // Through uint8_t, a character such as 0x81 becomes key code 0x0081; a signed char would extend
  // to 0xFF81.
  for (char c : text) Key(static_cast<uint8_t>(c));
}

void TEditorScreen::Command(uint16_t command) {
  TEvent event = MakeCommandEvent(command);
  Root->HandleEvent(event);
}

std::string TEditorScreen::Row(int y) const {
  std::string cp437;
  for (int x = 0; x < Screen.Width(); ++x) cp437 += static_cast<char>(Screen.At(x, y).Char);
  return Cp437ToUtf8(cp437);
}

TClipboardScreen::TClipboardScreen() {
  ClipWindow = new TEditWindow(TRect(0, 0, 20, 6), "", wnNoNumber);
  ClipWindow->Hide();
  Root->InsertBefore(ClipWindow, nullptr);
  Clipboard = ClipWindow->Editor;
  Clipboard->CanUndo = false;
  // Selects the edit window again so that keys reach it and not the clipboard.
  Window->Select();
}

// Runs before the base destructor deletes Root.
TClipboardScreen::~TClipboardScreen() { Clipboard = nullptr; }
