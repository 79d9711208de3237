// TWitness: short example inputs for the findings, as terminals: the shortest input that
// reaches a place of the grammar, a short input that an alternative can begin with a
// given terminal, and the shortest end of a sentence from a place on; all from the rules'
// shortest strings, found once. Every search is bounded: an example is built up to
// MaxSentence terminals, and a message shows at most MaxWitness of a prefix.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "analysis/grammar_sets.h"

inline constexpr size_t MaxWitness = 24;
inline constexpr size_t MaxSentence = 64;
// Rules expanded by one search for an input that begins with a given terminal: past it
// the search gives up. A rule that gave no such input is not tried again in the same
// search, so the alternatives tried do not grow exponentially with the depth.
inline constexpr size_t MaxWitnessSteps = 4096;

class TWitness {
public:
  explicit TWitness(const TGrammarSets& ASets);
  TWitness(const TWitness&) = delete;  // its indexes point into its own numbers
  TWitness& operator=(const TWitness&) = delete;

  // A shortest input that leads the parser from the start to just before list List (the
  // decision of an option, a repetition or a list of alternatives).
  std::vector<int> PrefixTo(int List) const;
  // Adds a short input that alternative Way of List derives and that begins with
  // Terminal; false when none is found within the bounds.
  bool AddWayBeginning(int List, size_t Way, int Terminal, std::vector<int>& Out) const;
  // Adds a short end of a sentence after list List that begins with Terminal (for the
  // end of input: that is empty): what follows the list in its alternative, or, where all
  // that can match nothing, another round of the repetition around it or what follows
  // further out, up the route from the first rule;
  // false when none is found there within the bounds.
  bool AddEndBeginning(int List, int Terminal, std::vector<int>& Out) const;
  // The element after group List in its alternative that can begin with Terminal, with
  // only elements that can match nothing between; nullptr when Terminal comes from further out.
  const TGrammarNode* Follower(int List, int Terminal) const;
  // The shortest input that completes a sentence after list List: the rest of each
  // alternative around it, then the rest of each rule on the way to it from the first.
  std::vector<int> SuffixAfter(int List) const;
  // Whether an example put together since the last call can stand for a sentence: each
  // rule in it was given a whole string of terminals, none cut at a bound or left out for
  // want of one. Clears the mark.
  bool Whole() const;
  // The terminals as the grammar writes them, separated by blanks; "the empty input" when
  // there are none; "..." where an example was cut at MaxWitness.
  std::string Text(const std::vector<int>& Input) const;
  // The same, every terminal shown.
  std::string SentenceText(const std::vector<int>& Input) const;

private:
  struct TPlace {
    int List = -1;                     // the list holding the element
    size_t Way = 0;
    size_t Index = 0;                  // of the element in that alternative
  };
  // Per alternative, built once the rules' shortest lengths are known, so that an example
  // spends no time on elements that add no terminal to it.
  // Its numbers are kept in Indexed, those of every alternative one after another.
  struct TSequenceIndex {
    std::span<const size_t> Before;    // by element: length of the shortest string before
                                       // it; then that of the whole alternative
    std::span<const size_t> Solid;     // the elements whose shortest string is not empty
    std::span<const size_t> Endless;   // the elements with no string at all
  };
  // The alternative a place stands in, and its index.
  const TSequenceShape& SequenceOf(TPlace P) const {
    return Shape.Lists[static_cast<size_t>(P.List)].Ways[P.Way];
  }
  const TSequenceIndex& IndexOf(TPlace P) const {
    return Sequences[FirstWay[static_cast<size_t>(P.List)] + P.Way];
  }
  void FindShortest();
  void IndexSequences();
  void FindPrefixes();
  void FindOnward();
  void AddShortest(const TElement& E, std::vector<int>& Out, int Depth) const;
  // The shortest strings of the elements of an alternative from From up to To.
  void AddSequence(TPlace From, size_t To, std::vector<int>& Out, int Depth) const;
  void AddWithin(TPlace Place, std::vector<int>& Out) const;
  const std::vector<int>& RulePrefix(int Rule) const;
  const std::vector<int>& RuleSuffix(int Rule) const;
  void AddAfter(TPlace Place, std::vector<int>& Out) const;
  bool AddNextRound(int List, int Terminal, std::vector<int>& Out, std::vector<bool>& Open) const;
  bool AddBeginning(TPlace From, int Terminal, std::vector<int>& Out, std::vector<bool>& Open,
                    int Depth) const;
  bool AddElementBeginning(const TElement& E, int Terminal, std::vector<int>& Out,
                           std::vector<bool>& Open, int Depth) const;
  // Whether the elements of S from From on can all match nothing.
  bool Deletable(const TSequenceShape& S, size_t From) const;
  size_t ElementLength(const TElement& E) const;
  size_t SequenceLength(const TSequenceShape& S, size_t From, size_t To) const;

  const TGrammarSets& Sets;
  const TGrammarShape& Shape;
  std::vector<size_t> RuleLength;      // by rule: length of its shortest string (SIZE_MAX: none)
  std::vector<int> RuleWay;            // by rule: the alternative that gives it
  std::vector<TSequenceIndex> Sequences;  // by list, then alternative
  std::vector<size_t> FirstWay;        // by list: the index of its first alternative
  std::vector<size_t> Indexed;
  std::vector<TPlace> ListPlace;       // by list: where its group stands (none for a rule body)
  std::vector<TPlace> Onward;          // by list: the first place out from it where an end
                                       // can begin (FindOnward)
  std::vector<size_t> ReachLength;     // by rule: length of the shortest input reaching it
  std::vector<TPlace> ReachVia;        // by rule: the reference taken to reach it
  // By rule: a piece of example along the route from the first rule, once known.
  struct TRouteMemo {
    std::vector<std::vector<int>> Of;
    std::vector<bool> Known;
    std::vector<bool> Cut;             // the piece is not whole
  };
  template <class F>
  const std::vector<int>& AlongRoute(int Rule, TRouteMemo& Memo, F&& Extend) const;
  mutable TRouteMemo Prefixes;         // RulePrefix
  mutable TRouteMemo Suffixes;         // RuleSuffix
  mutable bool Cut = false;            // a string was left out or cut since Whole()
  mutable std::vector<std::vector<int>> ListPrefixes;  // by list: PrefixTo, once known
  mutable std::vector<bool> ListPrefixKnown;
  mutable std::vector<bool> ListPrefixCut;
  mutable size_t Steps = 0;            // groups and rules expanded by the present search
  mutable size_t Search = 0;           // number of the present search
  mutable std::vector<size_t> FailedIn;  // by rule: the search in which it gave no beginning
};
