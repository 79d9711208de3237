// TFreshNames: names for the rules a rewrite adds, made from the rule they come from and
// letters only, clashing with no rule, terminal or punctuation name of the grammar (as
// Pascal compares them: case does not count), nor with one given before.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>

#include "analysis/grammar_model.h"

class TFreshNames {
public:
  explicit TFreshNames(const TGrammarModel& Model);
  // Base followed by Suffix, then by a, b, ... z, aa, ... until it clashes with nothing;
  // Base is cut so that the name keeps to 80 characters.
  std::string Make(std::string_view Base, std::string_view Suffix);
  // Whether Name is taken (in any case).
  bool Taken(std::string_view Name) const;

private:
  std::unordered_set<std::string> Used;  // PascalKey of every name
};
