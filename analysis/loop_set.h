// TLoopSet: the terminals of a loop's while line, as written, kept in parts that sets
// share. A part is terminals and other parts in order: one for the walk of each set, one
// for each rule's walk that the lead finder kept and replayed in it. Loops that reach the
// same wide rules hold its terminals once, and a reader judges each part once (its bit
// set, its faults as a Pascal set) and combines them.
#pragma once

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "grammar/grammar_node.h"

struct TLoopItem {
  const TGrammarNode* Terminal = nullptr;  // a terminal; nullptr: the part below stands here
  uint32_t Part = 0;
};

struct TLoopPart {
  std::vector<TLoopItem> Items;        // in the order written
  uint64_t Size = 0;                   // terminals in all, those of the parts within too
};

// The parts of the loop sets of one grammar. A part holds only parts made before it, so a
// reader that settles them in the order made has settled those within each.
class TLoopParts {
public:
  // The new part's number.
  uint32_t Add(std::vector<TLoopItem> Items);
  const TLoopPart& operator[](uint32_t Part) const { return Parts[Part]; }
  uint32_t size() const { return static_cast<uint32_t>(Parts.size()); }

  // Calls Visit with each terminal of Part in order, those of the parts within in their
  // place; a part within for which Enter answers false is passed over.
  template <class TEnter, class TVisit>
  void EveryTerminal(uint32_t Part, TEnter&& Enter, TVisit&& Visit) const {
    std::vector<std::pair<uint32_t, size_t>> Open{{Part, 0}};  // parts under way, next item
    while (!Open.empty()) {
      auto& [P, Next] = Open.back();
      const std::vector<TLoopItem>& Items = Parts[P].Items;
      if (Next == Items.size()) {
        Open.pop_back();
        continue;
      }
      const TLoopItem Item = Items[Next++];
      if (Item.Terminal != nullptr) {
        Visit(Item.Terminal);
      } else if (Enter(Item.Part)) {
        Open.emplace_back(Item.Part, 0);
      }
    }
  }

private:
  std::vector<TLoopPart> Parts;
};

// One loop's set: a part of the grammar's loop parts. Loops whose alternatives begin with
// the same kinds and names walk the same set: they share one part.
class TLoopSet {
public:
  TLoopSet() = default;
  TLoopSet(std::shared_ptr<const TLoopParts> AParts, uint32_t APart)
      : Parts(std::move(AParts)), Own(APart) {}
  size_t size() const { return Parts ? static_cast<size_t>((*Parts)[Own].Size) : 0; }
  bool empty() const { return size() == 0; }
  // The parts, nullptr for no set; the set's own part, the same for every loop sharing it.
  const TLoopParts* AllParts() const { return Parts.get(); }
  uint32_t Part() const { return Own; }
  // Calls Visit with each terminal in order.
  template <class TVisit>
  void EveryTerminal(TVisit&& Visit) const {
    if (Parts) Parts->EveryTerminal(Own, [](uint32_t) { return true; }, Visit);
  }

private:
  std::shared_ptr<const TLoopParts> Parts;
  uint32_t Own = 0;
};
