// TFileEditor: loading, saving through the safe save, and the close question.
#include "vision/editors/file_editor.h"

#include "dos/fexpand.h"
#include "dos/open_regular.h"
#include "dos/resolve_links.h"
#include "vision/editors/editor_dialog.h"
#include "vision/editors/text_file.h"
#include "vision/views/group.h"

TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         TIndicator* aIndicator, const std::string& aFileName)
    : TEditor(bounds, aHScrollBar, aVScrollBar, aIndicator) {
  if (!aFileName.empty()) {
    FileName = FExpand(aFileName);
    IsValid = LoadFile();
  }
}

TFileEditor::~TFileEditor() = default;

bool TFileEditor::NeedsRescue() const noexcept { return Modified && !IsClipboard(); }

bool TFileEditor::LoadFile() {
  std::string text;
  switch (LoadTextFile(FileName, MaxBufLength, text)) {
    case TLoadResult::ReadError:
      EditorDialog(edReadError, &FileName);
      return false;
    case TLoadResult::TooLarge:
      EditorDialog(edFileTooLarge, &FileName);
      return false;
    case TLoadResult::NoMemory:
      EditorDialog(edOutOfMemory, nullptr);
      return false;
    case TLoadResult::Ok:
      break;
  }
  if (!SetText(text)) {
    EditorDialog(edOutOfMemory, nullptr);
    return false;
  }
  Update();
  return true;
}

bool TFileEditor::Save() { return FileName.empty() ? SaveAs() : SaveFile(); }

bool TFileEditor::SaveAs() {
  // The dialog edits a copy, so cancelling or an empty answer leaves FileName as it was.
  std::string name = FileName;
  if (EditorDialog(edSaveAs, &name) == cmCancel || name.empty()) return false;
  FileName = FExpand(name);
  Message(Owner, evBroadcast, cmUpdateTitle, nullptr);
  bool saved = SaveFile();
  // The clipboard gives its name back after the write, so it stays untitled and its next Save asks
  // again.
  if (IsClipboard()) FileName.clear();
  return saved;
}

bool TFileEditor::SaveFile() {
  int Errno = 0;
  TSaveResult result = SaveTextFile(FileName, Storage().Front(), Storage().Back(),
                                    (EditorFlags & efBackupFiles) != 0, &Errno);
  if (result != TSaveResult::Ok) {
    // A backup that failed is named itself: the reason is about NAME.BAK, not the file.
    const std::string Failed =
        result == TSaveResult::BackupError ? BackupFileName(ResolveLinks(FileName)) : FileName;
    TFileError Error{Failed, Errno != 0 ? OpenFailureText(Errno) : ""};
    EditorDialog(result == TSaveResult::CreateError ? edCreateError : edWriteError, &Error);
    return false;
  }
  MarkSaved();
  Update();
  return true;
}

void TFileEditor::HandleEvent(TEvent& event) {
  TEditor::HandleEvent(event);
  if (event.What != evCommand || (event.Command != cmSave && event.Command != cmSaveAs)) return;
  if (event.Command == cmSave) Save();
  else SaveAs();
  // The command is used up even when the user cancelled or the write failed, so no other view acts
  // on it.
  ClearEvent(event);
}

void TFileEditor::UpdateCommands() {
  TEditor::UpdateCommands();
  SetCmdState(cmSave, true);
  SetCmdState(cmSaveAs, true);
}

bool TFileEditor::Valid(uint16_t command) {
  if (command == cmValid) return IsValid;
  if (!Modified || IsClipboard()) return true;
  uint16_t answer = FileName.empty() ? EditorDialog(edSaveUntitled, nullptr)
                                     : EditorDialog(edSaveModify, &FileName);
  // Save's own result decides: a cancelled name dialog or a failed write refuses the close.
  if (answer == cmYes) return Save();
  if (answer == cmNo) {
    // Dropping the changes only clears the flag, so that a second Valid does not ask again and the
    // emergency save passes this text over.
    Modified = false;
    return true;
  }
  return false;
}
