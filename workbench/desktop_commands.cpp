// Save desktop and Load desktop over the desktop file.
#include "workbench/desktop_commands.h"

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "dos/open_regular.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "vision/editors/file_editor.h"
#include "workbench/desktop_file.h"
#include "workbench/file_commands.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/open_grammar_file.h"

namespace {

// Saves the titled grammar windows to the desktop file and rebuilds them from it. SaveDesktop
// collects them through GrammarWindows; LoadDesktop reads the file, closes what is open and passes
// each saved entry to Reopen. Failures end up in Report's error box.
void Report(const std::string& Text) { MessageBox(Text, mfError | mfOKButton); }

std::vector<TDesktopWindow> GrammarWindows() {
  std::vector<TDesktopWindow> Windows;
  // Runs from the backmost view forward, so the window reopened last lies on top again.
  for (TView* View = DeskTop->Last; View != nullptr; View = View->PrevView()) {
    auto* Window = dynamic_cast<TGrammarEditWindow*>(View);
    // An untitled window has no file to be reopened from.
    if (Window == nullptr || Window->Editor->FileName.empty()) continue;
    TRect Bounds = Window->GetBounds();
    const TFileEditor& Editor = *Window->Editor;
    Windows.push_back({Editor.FileName, Bounds.A.X, Bounds.A.Y, Bounds.B.X, Bounds.B.Y, Editor.CurColumn(),
                       Editor.CurLine()});
  }
  return Windows;
}

void Reopen(const TDesktopWindow& Saved) {
  std::error_code Error;
  if (!std::filesystem::is_regular_file(Saved.FileName, Error)) {
    Report("\x03" "Cannot find " + Saved.FileName + "\x0D\x03" "It is left out.");
    return;
  }
  TGrammarEditWindow* Window =
      OpenGrammarWindow(TRect(Saved.AX, Saved.AY, Saved.BX, Saved.BY), Saved.FileName);
  if (Window == nullptr) return;
  Window->MoveCursorTo({static_cast<uint32_t>(Saved.CursorY + 1), static_cast<uint32_t>(Saved.CursorX + 1)});
  EnableGrammarCommands();
}

}  // namespace

// The desktop file under the name of an open grammar (a symbolic or hard link) is never written:
// the grammar would be lost while its window still showed it unchanged.
void SaveDesktop() {
  if (const std::string Grammar = OpenGrammarFile(DesktopFileName); !Grammar.empty()) {
    Report("\x03" "Cannot write " + std::string(DesktopFileName) + "\x0D\x03" "It is the grammar file " + Grammar);
    return;
  }
  if (!WriteDesktopFile(DesktopFileName, GrammarWindows()))
    Report("\x03" "Cannot write " + std::string(DesktopFileName) + "\x0D\x03" + OpenFailureText(errno));
}

void LoadDesktop(TEditWindow* ClipboardWindow) {
  std::vector<TDesktopWindow> Saved;
  // Read before anything is closed, so a missing or malformed file leaves the open windows alone.
  if (!ReadDesktopFile(DesktopFileName, Saved)) {
    Report("\x03" "Cannot read the desktop file\x0D\x03" + std::string(DesktopFileName));
    return;
  }
  // After a cancel nothing is reopened, though windows closed before it stay closed.
  if (!CloseAll(ClipboardWindow)) return;
  for (const auto& Window : Saved) Reopen(Window);
}
