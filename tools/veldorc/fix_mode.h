// veldorc --fix: the quick fixes of a grammar file as a unified diff, or written back.
#pragma once

#include <cstdint>
#include <string>

#include "grammar/grammar_node.h"

struct TFixModeOptions {
  bool All = false;                    // every fix, one after the other, each on the result
  TSourcePos At;                       // the finding at this place; {0, 0}: the first fixable
  bool Write = false;                  // rewrite the file (NAME.BAK keeps the old text)
  uint8_t Style = 0;                   // OutputStyle the checks judge by
};

// The diff on stdout (nothing with Write), each fix made and each refusal on stderr.
// ExitDone when a fix was made, ExitGenError when none applies, ExitTrouble for a bad
// name or a file that cannot be read or written.
int FixMode(const std::string& Path, const TFixModeOptions& Options);
// "LINE:COL" with both from 1, or {0, 0}.
TSourcePos ParsePlace(const std::string& Text);
