// TFileEditor: loading, saving through the safe save, the close question, and the list of
// live file editors that the emergency action copies from.
#include "vision/editors/file_editor.h"

#include <unistd.h>

#include <algorithm>
#include <vector>

#include "dos/fexpand.h"
#include "vision/editors/editor_dialog.h"
#include "vision/editors/emergency_save.h"
#include "vision/editors/text_file.h"
#include "vision/platform/fixed_text.h"
#include "vision/platform/termination.h"
#include "vision/platform/write_all.h"
#include "vision/views/group.h"

namespace {

// The function-local static is built on the first call, so the list is there whichever editor is
// made first. The pointers do not own: the constructor adds an editor and the destructor takes it
// out, and both the emergency save and the crash rescue walk what is left.
std::vector<TFileEditor*>& LiveEditors() {
  static std::vector<TFileEditor*> editors;
  return editors;
}

bool Unsaved(const TFileEditor* e) { return e->Modified && !e->IsClipboard(); }

// Copies every modified text but the clipboard's, and says where each went once the terminal
// is back; registered with the first file editor.
void SaveUnsavedTexts() {
  std::vector<TEmergencyText> texts;
  for (TFileEditor* e : LiveEditors())
    if (Unsaved(e)) texts.push_back({e, e->FileName});
  // The result runs parallel to texts, so written[i] is the copy of texts[i]; keep both in the
  // same order.
  const std::vector<std::string> written = SaveEmergencyCopies(texts);
  TFixedText copy, line;
  for (size_t i = 0; i < texts.size(); ++i) {
    copy.Clear();
    // A result shorter than texts leaves copy empty, which EmergencyReport words as a text that
    // could not be kept.
    if (i < written.size()) copy << written[i];
    EmergencyReport(texts[i].FileName.c_str(), copy, line);
    ReportAfterRestore(std::string(line.View()));
  }
}

// The same after a crash, inside the signal handler: the editors' own memory is read as it
// stands, the smaller texts first, and each line goes to stderr at once.
void RescueAfterCrash() noexcept {
  // A fixed array on the stack, since a signal handler may not allocate. Once 64 unsaved texts are
  // taken, later ones in the list are passed over, whatever their size.
  constexpr size_t MaxTexts = 64;
  const TFileEditor* order[MaxTexts];
  size_t count = 0;
  for (const TFileEditor* e : LiveEditors()) {
    if (!Unsaved(e) || count == MaxTexts) continue;
    size_t at = count++;
    // Insertion sort by length: 300, 100, 200 becomes 100, 300 and then 100, 200, 300. The strict
    // comparison leaves texts of equal length in list order.
    for (; at > 0 && order[at - 1]->Storage().Length() > e->Storage().Length(); --at)
      order[at] = order[at - 1];
    order[at] = e;
  }
  TFixedText copy, line;
  for (size_t i = 0; i < count; ++i) {
    const TGapBuffer& text = order[i]->Storage();
    // The two pieces around the gap go out as they lie; joining them would need memory or a gap
    // move.
    WriteEmergencyCopy(order[i]->FileName.c_str(), text.Front(), text.Back(), copy);
    EmergencyReport(order[i]->FileName.c_str(), copy, line);
    WriteAll(STDERR_FILENO, line.View());
    WriteAll(STDERR_FILENO, "\n");
  }
}

void Register(TFileEditor* editor) {
  static bool registered = false;
  if (!registered) {
    // The places come first, so that they are known before either action below can run.
    PrepareEmergencyPlaces();
    AddEmergencyAction(SaveUnsavedTexts);
    SetCrashRescue(RescueAfterCrash);
    registered = true;
  }
  LiveEditors().push_back(editor);
}

}  // namespace

// The name is made full before loading, so a later change of directory does not redirect a save. A
// failed load still leaves a constructed, registered editor; the failure shows only through
// Valid(cmValid).
TFileEditor::TFileEditor(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar,
                         TIndicator* aIndicator, const std::string& aFileName)
    : TEditor(bounds, aHScrollBar, aVScrollBar, aIndicator) {
  if (!aFileName.empty()) {
    FileName = FExpand(aFileName);
    IsValid = LoadFile();
  }
  Register(this);
}

TFileEditor::~TFileEditor() {
  auto& editors = LiveEditors();
  // Without this the emergency walks would read an editor that no longer exists.
  editors.erase(std::remove(editors.begin(), editors.end(), this), editors.end());
}

bool TFileEditor::LoadFile() {
  std::string text;
  switch (LoadTextFile(FileName, MaxBufLength, text)) {
    case TLoadResult::ReadError:
      EditorDialog(edReadError, &FileName);
      return false;
    case TLoadResult::TooLarge:
      EditorDialog(edOutOfMemory, nullptr);
      return false;
    case TLoadResult::Ok:
      break;
  }
  // The buffer is touched only after the whole file was read and passed the limit, so a read error
  // leaves the old text in place.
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
  TSaveResult result = SaveTextFile(FileName, Storage().Front(), Storage().Back(),
                                    (EditorFlags & efBackupFiles) != 0);
  if (result == TSaveResult::CreateError) {
    EditorDialog(edCreateError, &FileName);
    return false;
  }
  if (result == TSaveResult::WriteError) {
    EditorDialog(edWriteError, &FileName);
    return false;
  }
  // Only a complete save gets here; after an error Modified stays set, and Valid goes on asking.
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
