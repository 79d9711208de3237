// The editor dialog hook's default and the shared find state.
#include "vision/editors/editor_dialog.h"

#include "vision/views/commands.h"

uint16_t DefEditorDialog(int, void*) { return cmCancel; }

TEditorDialog EditorDialog = DefEditorDialog;
uint16_t EditorFlags = efBackupFiles | efPromptOnReplace;
std::string FindStr;
std::string ReplaceStr;
