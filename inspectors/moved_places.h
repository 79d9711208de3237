// TMovedPlaces: where the places of an older text are in a newer one, as an editor's
// bookmarks move: a place keeps its column and follows its line when lines are put in or
// taken out above it. The lines the two texts share are found by a diff of their lines; a
// place on a line that was changed stays at that line's place among the changed lines.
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
  // For each line of the older text (from 0), the line of the newer it went to.
  std::vector<uint32_t> NewLine;
};
