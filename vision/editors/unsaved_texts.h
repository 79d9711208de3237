// The live editors, asked when the program must end whether their text holds changes the
// user would lose: each such text is copied by the emergency save and the copy reported on
// stderr. Every TEditor registers itself; the kinds that hold the user's typing (file
// editors, the Try window's input) say so through TEditor::NeedsRescue.
#pragma once

#include <string>

class TEditor;

void RegisterUnsavedText(TEditor* Editor);
void UnregisterUnsavedText(TEditor* Editor) noexcept;

// The file name of a live editor other than Except whose file Path is, under its own name or
// another (a symbolic or hard link); empty when none. No output may replace a text in view.
std::string OpenTextAt(const std::string& Path, const TEditor* Except);
