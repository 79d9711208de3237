// The parts of loop sets.
#include "analysis/loop_set.h"

uint32_t TLoopParts::Add(std::vector<TLoopItem> Items) {
  TLoopPart Part{std::move(Items), 0};
  Part.Items.shrink_to_fit();  // kept while the code is judged: a large grammar has many
  for (const TLoopItem& Item : Part.Items) Part.Size += Item.Terminal != nullptr ? 1 : Parts[Item.Part].Size;
  Parts.push_back(std::move(Part));
  return size() - 1;
}
