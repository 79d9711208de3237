// TMovedPlaces: where the places of an older text are in a newer one, as an editor's
// bookmarks move: a place follows its line when lines are put in or taken out above it, and
// its column follows the text put in or taken out before it on its own line. The lines the two
// texts share are found by a diff of their lines; a place on a line that was changed stays at
// that line's place among the changed lines, after the same text as before where it still is.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "grammar/grammar_node.h"

class TMovedPlaces {
public:
  TMovedPlaces(std::string_view Old, std::string_view New);
  // Where, a line and column of the older text, in the newer; line 0 stays as it is.
  TSourcePos Moved(TSourcePos Where) const;
  // Text with each place written in it as LINE:COL moved, where it stands as a word of its
  // own (after a blank or "(", before a blank, ",", ".", ";", ")" or the end): so a
  // message's "another one is at 4:1" follows the text too, and a quoted '4:1' does not.
  std::string MovedInText(std::string_view Text) const;

private:
  // Where a line of the older text went: the line of the newer (from 0), and how its columns
  // move: those before Prefix stay, those from SuffixFrom on move by Shift (the text of the
  // line the two share at its start and at its end), those between stay.
  struct TLineMove {
    uint32_t Line = 0;
    uint32_t Prefix = 0, SuffixFrom = 0;
    int64_t Shift = 0;
  };
  // For each line of the older text (from 0).
  std::vector<TLineMove> NewLine;
};
