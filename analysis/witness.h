// TWitness: short example inputs for the findings, as terminals: the shortest input that
// reaches a place of the grammar, and a short input that an alternative can begin with a
// given terminal. Every search is bounded: an example holds at most MaxWitness terminals.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "analysis/grammar_sets.h"

inline constexpr size_t MaxWitness = 24;
// Rules expanded by one search for an input that begins with a given terminal: past it
// the search gives up. A rule that gave no such input is not tried again in the same
// search, so the alternatives tried do not grow exponentially with the depth.
inline constexpr size_t MaxWitnessSteps = 4096;

class TWitness {
public:
  explicit TWitness(const TGrammarSets& ASets);

  // A shortest input that leads the parser from the start to just before list List (the
  // decision of an option, a repetition or a list of alternatives).
  std::vector<int> PrefixTo(int List) const;
  // A short input that alternative Way of List derives and that begins with Terminal,
  // or just Terminal when none is found within the bounds.
  std::vector<int> Beginning(int List, size_t Way, int Terminal) const;
  // A short input that what follows group List in its alternative derives, beginning
  // with Terminal; empty when Terminal can only come from further out.
  std::vector<int> After(int List, int Terminal) const;
  // The element after group List in its alternative that can begin with Terminal, with
  // only elements that can match nothing between; nullptr when Terminal comes from further out.
  const TGrammarNode* Follower(int List, int Terminal) const;
  // The terminals as the grammar writes them, separated by blanks; "the empty input" when
  // there are none; "..." where an example was cut at MaxWitness.
  std::string Text(const std::vector<int>& Input) const;

private:
  struct TPlace {
    int List = -1;                     // the list holding the element
    size_t Way = 0;
    size_t Index = 0;                  // of the element in that alternative
  };
  // Per alternative, built once the rules' shortest lengths are known, so that an example
  // spends no time on elements that add no terminal to it.
  struct TSequenceIndex {
    std::vector<size_t> Before;        // by element: length of the shortest string before it
    std::vector<size_t> Solid;         // the elements whose shortest string is not empty
  };
  void FindShortest();
  void IndexSequences();
  void FindPrefixes();
  void AddShortest(const TElement& E, std::vector<int>& Out, int Depth) const;
  void AddSequence(const TSequenceShape& S, size_t From, size_t To, std::vector<int>& Out,
                   int Depth) const;
  void AddWithin(TPlace Place, std::vector<int>& Out) const;
  const std::vector<int>& RulePrefix(int Rule) const;
  bool AddBeginning(const TSequenceShape& S, size_t From, int Terminal, std::vector<int>& Out,
                    std::vector<bool>& Open, int Depth) const;
  bool AddElementBeginning(const TElement& E, int Terminal, std::vector<int>& Out,
                           std::vector<bool>& Open, int Depth) const;
  size_t ElementLength(const TElement& E) const;
  size_t SequenceLength(const TSequenceShape& S, size_t From, size_t To) const;

  const TGrammarSets& Sets;
  const TGrammarShape& Shape;
  std::vector<size_t> RuleLength;      // by rule: length of its shortest string (SIZE_MAX: none)
  std::vector<int> RuleWay;            // by rule: the alternative that gives it
  std::unordered_map<const TSequenceShape*, TSequenceIndex> Sequences;
  std::vector<TPlace> ListPlace;       // by list: where its group stands (none for a rule body)
  std::vector<size_t> ReachLength;     // by rule: length of the shortest input reaching it
  std::vector<TPlace> ReachVia;        // by rule: the reference taken to reach it
  mutable std::vector<std::vector<int>> Prefixes;  // by rule: RulePrefix, once known
  mutable std::vector<bool> PrefixKnown;
  mutable std::vector<std::vector<int>> ListPrefixes;  // by list: PrefixTo, once known
  mutable std::vector<bool> ListPrefixKnown;
  mutable size_t Steps = 0;            // groups and rules expanded by the present search
  mutable size_t Search = 0;           // number of the present search
  mutable std::vector<size_t> FailedIn;  // by rule: the search in which it gave no beginning
};
