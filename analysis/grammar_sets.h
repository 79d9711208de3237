// TGrammarSets: deletability, FIRST and FOLLOW of every rule and of every list of
// alternatives of a grammar shape, computed to their fixed point. The First/Follow table
// and the checks are read off them.
#pragma once

#include <vector>

#include "analysis/grammar_shape.h"
#include "analysis/terminal_set.h"

struct TSetsOfList {
  bool Deletable = false;              // one of its alternatives can match nothing
  TTerminalSet First;                  // what can begin one of its alternatives
  TTerminalSet Follow;                 // what can come right after the list
  std::vector<bool> WayDeletable;      // per alternative
  std::vector<TTerminalSet> WayFirst;  // per alternative
};

struct TGrammarSets {
  TGrammarShape Shape;
  std::vector<bool> RuleDeletable;     // by rule number
  std::vector<TTerminalSet> RuleFirst;
  std::vector<TTerminalSet> RuleFollow;
  std::vector<TSetsOfList> Lists;      // by list number

  // Whether the element can match nothing, and what can begin it.
  bool ElementDeletable(const TElement& E) const;
  void AddElementFirst(const TElement& E, TTerminalSet& Set) const;
  // Whether Terminal is in the element's FIRST.
  bool ElementBegins(const TElement& E, int Terminal) const;
  // FIRST of the elements of Sequence from From on; true when they can all match nothing.
  bool AddSequenceFirst(const TSequenceShape& Sequence, size_t From, TTerminalSet& Set) const;
  // What predicts alternative Way of list List: its FIRST, with what follows it when it
  // can match nothing.
  TTerminalSet Predict(int List, size_t Way) const;
  // The terminals that predict two ways of list List or more; for an option or a
  // repetition, leaving it is a way too, met by what its ways begin with.
  TTerminalSet SharedPredict(int List) const;
  // What may follow an alternative of list List: the list's Follow, and for a repetition
  // also its own FIRST (the next round).
  TTerminalSet WayFollow(int List) const;
};

// The shape of the tree beginning at First and its sets.
void ComputeSets(const TGrammarNode* First, TGrammarSets& Sets);
