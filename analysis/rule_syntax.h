// TRuleSyntax: a rule as the rewriter edits it — alternatives of items, each a symbol
// spelt as the grammar spells it, or a group with its own alternatives — read from the
// grammar shape and the text, and written back laid out as the user's rules are.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "analysis/grammar_shape.h"
#include "analysis/grammar_text.h"

struct TSyntaxItem;
using TSyntaxWay = std::vector<TSyntaxItem>;

enum class TItemKind : uint8_t { Symbol, Option, Repetition };

struct TSyntaxItem {
  TItemKind Kind = TItemKind::Symbol;
  std::string Name;                    // Symbol: the symbol's text (quotes left off)
  std::string Spelling;                // Symbol: as written; groups: the opening bracket
  std::string Closer;                  // groups: the closing bracket as written
  bool IsCall = false;                 // Symbol: a rule's name, not a terminal
  std::vector<TSyntaxWay> Ways;        // groups: the alternatives
  const TGrammarNode* Node = nullptr;  // where it was read; nullptr for one made anew

  // The same symbol, or groups of one kind with the same alternatives; spellings apart.
  bool operator==(const TSyntaxItem& Other) const {
    return Kind == Other.Kind && Name == Other.Name && IsCall == Other.IsCall && Ways == Other.Ways;
  }
};

struct TSyntaxRule {
  std::string Name;
  std::vector<TSyntaxWay> Ways;
};

// Items from the elements of the shape's list List.
std::vector<TSyntaxWay> WaysOfList(const TGrammarShape& Shape, const TGrammarText& Text, int List);
// The alternatives of the group read at Open among Ways and their groups, or nullptr.
std::vector<TSyntaxWay>* GroupWays(std::vector<TSyntaxWay>& Ways, const TGrammarNode* Open);
// A call of the rule Name.
TSyntaxItem CallOf(std::string_view Name);
// The rule as the grammar writes it, without the line end after it: on one line when it
// fits in Width columns, else one alternative a line, each "|" under the "=".
std::string RuleText(const TSyntaxRule& Rule, std::string_view LineBreak, size_t Width = 76);
// One alternative as written: its items with one blank between.
std::string WayText(const TSyntaxWay& Way);
