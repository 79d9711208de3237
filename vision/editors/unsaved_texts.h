// The live editors, asked when the program must end whether their text holds changes the
// user would lose: each such text is copied by the emergency save and the copy reported on
// stderr. Every TEditor registers itself; the kinds that hold the user's typing (file
// editors, the Try window's input) say so through TEditor::NeedsRescue.
#pragma once

class TEditor;

void RegisterUnsavedText(TEditor* Editor);
void UnregisterUnsavedText(TEditor* Editor) noexcept;
