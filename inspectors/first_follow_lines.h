// The lines of the First/Follow window: per rule whether it is deletable, its FIRST and its
// FOLLOW set; then per decision of the generated parser each way with the terminals that
// predict it, the ways that meet marked as conflicts.
#pragma once

#include <string>
#include <vector>

#include "analysis/first_follow.h"
#include "analysis/grammar_model.h"

inline constexpr const char* ConflictMark = "!!";

struct TFirstFollowLine {
  std::string Text;
  TSourcePos Where;                    // where Enter puts the grammar's cursor; {0, 0}: nowhere
  bool Conflict = false;               // a way that meets another; marked and coloured
};

// The lines for the sets of Model, wrapped to Width columns. Name is the grammar's file
// name, for the line that says it has no rules or does not read.
std::vector<TFirstFollowLine> FirstFollowLines(const TGrammarModel& Model, const TFirstFollow& Sets,
                                               const std::string& Name, int Width);

// The symbols of the alternative that begins with First as written, each group whole with
// its alternatives, up to the end of the alternative; cut to Width columns with ".." at the
// end. "(nothing)" for no alternative.
std::string WayText(const TGrammarNode* First, int Width);
