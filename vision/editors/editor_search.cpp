// TEditor's find and replace: the dialogs through EditorDialog, the search loop with the
// replace prompt, and replace-all as one undo step.
#include "vision/editors/editor.h"

#include "vision/editors/editor_dialog.h"

bool TEditor::Search(const std::string& findStr, uint16_t options) {
  uint16_t at = FindText(findStr, CurPtr, options);
  if (at == NotFound) return false;
  bool center = CursorLineHidden();
  SetSelect(at, static_cast<uint16_t>(at + findStr.size()), false);
  TrackCursor(center || CursorLineHidden());
  Update();
  return true;
}

void TEditor::Find() {
  TFindDialogRec rec{FindStr, EditorFlags};
  if (EditorDialog(edFind, &rec) == cmCancel) return;
  FindStr = rec.Find;
  EditorFlags = static_cast<uint16_t>(rec.Options & ~efDoReplace);
  DoSearchReplace();
}

void TEditor::Replace() {
  TReplaceDialogRec rec{FindStr, ReplaceStr, EditorFlags};
  if (EditorDialog(edReplace, &rec) == cmCancel) return;
  FindStr = rec.Find;
  ReplaceStr = rec.Replace;
  EditorFlags = static_cast<uint16_t>(rec.Options | efDoReplace);
  DoSearchReplace();
}

// Search again repeats the last find or replace. Replace all asks at each match when prompting
// is on (Yes, No, Cancel) and reports a failure only when it found nothing at all.
void TEditor::DoSearchReplace() {
  bool replacing = EditorFlags & efDoReplace, all = replacing && (EditorFlags & efReplaceAll);
  int found = 0;
  bool quiet = all && !(EditorFlags & efPromptOnReplace);
  if (all) BeginGroup();
  if (quiet) ++LockCount;
  for (;;) {
    if (!Search(FindStr, EditorFlags)) {
      if (found == 0) EditorDialog(edSearchFailed, nullptr);
      break;
    }
    ++found;
    if (!replacing) break;
    uint16_t answer = cmYes;
    if (EditorFlags & efPromptOnReplace) {
      TPoint where = MakeGlobal(Cursor);
      answer = EditorDialog(edReplacePrompt, &where);
    }
    if (answer == cmYes) {
      InsertText(ReplaceStr, false);
      TrackCursor(false);
      Update();
    }
    if (answer == cmCancel || !all) break;
  }
  if (quiet) --LockCount;
  if (all) EndGroup();
  TrackCursor(false);
  Update();
}
