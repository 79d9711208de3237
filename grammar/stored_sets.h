// TStoredSets: the first-symbol sets that CollectFirstSymbols walked, found again by their
// list: whether an error stood, and the kind and name of each alternative's first node. A
// walk depends on nothing else, so a list of the same names anywhere gives the same set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory_resource>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/grammar_node.h"

// The first symbols of a bracket group, as the while line of a repetition tests them:
// "Symb" names separated by commas. The names of kept walks replayed in the set are not
// copied into it: a piece stands for them, viewing the text the writer keeps once for
// each such walk.
struct TFirstSymbols {
  std::pmr::string Own;                // the names the walk wrote itself, in order
  std::pmr::vector<std::string_view> Pieces;  // the text in order, in Own and in the
                                       // writer's walk texts; none: Own is the text
  int Count = 0;                       // names in the text
};

// A first-symbol set as a walk built it, with the last error the walk set.
struct TStoredSet {
  TStoredSet(std::pmr::memory_resource* Memory, const TGrammarNode* AList, bool AError,
             uint64_t AHash)
      : List(AList), Error(AError), Hash(AHash),
        Set{std::pmr::string(Memory), std::pmr::vector<std::string_view>(Memory)} {}

  const TGrammarNode* List;            // the list it was walked for, whose kinds and names
  bool Error;                          // and whether an error stood then are its key
  uint64_t Hash;                       // of the key
  TFirstSymbols Set;                   // what the walk gathered
  std::string ErrorMsg;                // empty: the walk set no error
  int ErrorItem = -1;                  // the error's node: the list's alternative of this index,
  const TGrammarNode* ErrorAt = nullptr;  // or, when -1, this node inside a rule
};

class TStoredSets {
public:
  // The set stored under the key of the list at List with Error, or a new one under that
  // key for its walk to fill, with Fresh set.
  TStoredSet& FindOrAdd(const TGrammarNode* List, bool Error, bool& Fresh);

private:
  std::size_t PlaceOf(const TGrammarNode* List, bool Error, uint64_t Hash) const;
  void Grow();

  std::pmr::monotonic_buffer_resource Memory;  // the sets' texts, freed at once
  std::deque<TStoredSet> Sets;         // every set walked, in walking order
  std::vector<TStoredSet*> Slots;      // open-addressed by Hash; nullptr: free
  std::size_t Used = 0;                // slots holding a set
};
