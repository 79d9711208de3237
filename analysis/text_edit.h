// TTextEdit: one change of a grammar text — bytes replaced at an offset. A fix is a list
// of them; the editor applies them as one undoable edit, veldorc prints them as a diff.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

struct TTextEdit {
  size_t Offset = 0;                   // where the replaced bytes begin
  size_t Length = 0;                   // how many are replaced; 0: an insertion
  std::string Text;                    // what takes their place
};

// Text with the edits made; they may come in any order but must not overlap (an
// insertion at the end of a replaced range goes after its replacement).
std::string ApplyEdits(std::string_view Text, std::vector<TTextEdit> Edits);
// The unified diff from Old to New, with three lines of context, under the header
// "--- Name" / "+++ Name", as patch -p0 reads it; empty when they are equal. Lines end
// as they end in the texts (a CR before the LF stays part of the line).
std::string UnifiedDiff(std::string_view Name, std::string_view Old, std::string_view New);
