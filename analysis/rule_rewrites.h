// The textbook rewrites on rules as the rewriter holds them: removing direct left
// recursion, substituting the bodies of leading calls, factoring common beginnings.
// Each keeps the language of the rule it rewrites; the rules it adds go into Added.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "analysis/fresh_names.h"
#include "analysis/rule_syntax.h"

// x = x A | x B | C | D .  becomes  x = xfirst { xtail } .  xfirst = C | D .  xtail = A | B .
// (a single part is written in place). False, with Why, when no alternative begins
// otherwise than with the call, or none begins with it.
bool RemoveDirectLeftRecursion(TSyntaxRule& Rule, TFreshNames& Names, std::vector<TSyntaxRule>& Added,
                               std::string& Why);

// The body of a rule by name, or nullptr for an undefined one.
using TRuleBodies = std::function<const std::vector<TSyntaxWay>*(const std::string&)>;

// Replaces each alternative that begins with a call for which Expand holds by the
// called rule's alternatives, each followed by the rest, again while new ones begin so,
// up to Rounds times. With Groups, an alternative that begins with a group and goes on
// after it is opened too: [ W ] R becomes R | W R, and { W } R becomes R | W { W } R.
// False, with Why, when the result would pass MaxWays alternatives or still holds such a
// call after Rounds.
bool ExpandLeadingCalls(std::vector<TSyntaxWay>& Ways, const TRuleBodies& Bodies,
                        const std::function<bool(const TSyntaxItem&)>& Expand, bool Groups,
                        size_t Rounds, size_t MaxWays, std::string& Why);

// x = A B | A C .  becomes  x = A xrest .  xrest = B | C .  (x = A | A B  becomes
// x = A [ B ] .), repeatedly while beginnings agree, in the rules it adds too. Base names
// the added rules. True when it changed anything.
bool FactorBeginnings(std::vector<TSyntaxWay>& Ways, const std::string& Base, TFreshNames& Names,
                      std::vector<TSyntaxRule>& Added);

// x = [ A ] | [ B ] | C .  becomes  x = [ A | B ] | C .: alternatives that are an option
// alone each match nothing too, which one option says once. True when it changed anything.
bool JoinLoneOptions(std::vector<TSyntaxWay>& Ways);
