// NAME.TRY beside NAME.GRM: the sample input of the Try window and the token classes
// chosen for the grammar. The text form is
//
//   VELDOR TRY 1
//   class IDENT identifier
//   class NUM literal
//   input
//   ...the sample input, every line as typed, to the end of the file...
//
// A file whose first line is not the header is all input; an unknown line before "input"
// is passed over. Saved with CR LF line ends; read with CR LF or LF.
#pragma once

#include <string>
#include <string_view>

#include "analysis/try_tokens.h"

struct TTryFile {
  std::string Input;                   // the sample input, CR LF line ends as the editor holds it
  TTokenClassChoices Classes;          // the classes chosen, by key word
};

// NAME.TRY in the directory of the grammar's path (the extension replaced, or added).
std::string TryFileName(std::string_view GrammarPath);
// The file's text.
std::string FormatTryFile(const TTryFile& File);
// The file read from its text; never fails (see above).
TTryFile ParseTryFile(std::string_view Text);
// Loads Path. A missing file gives an empty TTryFile and true; false, with Problem set,
// when the file exists but cannot be read or is too large.
bool LoadTryFile(const std::string& Path, TTryFile& File, std::string& Problem) noexcept;
// Writes Path through a temporary file beside it, made under an unpredictable name, so a
// failure leaves the old file and nothing else. Refuses a Path that is the file Grammar
// (a link to it). False, with Problem set, when it cannot be written.
bool SaveTryFile(const std::string& Path, const TTryFile& File, std::string& Problem,
                 const std::string& Grammar = {}) noexcept;
