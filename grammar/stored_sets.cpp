// The stored first-symbol sets and their index by list: a hash over the kinds and names of
// the alternatives' first nodes, and a comparison of two lists node by node.
#include "grammar/stored_sets.h"

namespace {

char KindOf(const TGrammarNode* N) { return N->IsMeta ? 'M' : N->IsTerminal ? 'T' : 'R'; }

// FNV-1a over the error flag and each alternative's kind, length and name.
uint64_t ListHash(const TGrammarNode* List, bool Error) {
  uint64_t H = 0xCBF29CE484222325u;
  auto Add = [&H](unsigned char Byte) { H = (H ^ Byte) * 0x100000001B3u; };
  Add(Error ? 'E' : '-');
  for (const TGrammarNode* N = List; N != nullptr; N = N->Alternative) {
    Add(static_cast<unsigned char>(KindOf(N)));
    Add(static_cast<unsigned char>(N->Name.size()));
    for (char C : N->Name) Add(static_cast<unsigned char>(C));
  }
  return H ^ (H >> 29);
}

// Whether the two lists have alternatives of the same kinds and names, in the same order.
bool SameList(const TGrammarNode* A, const TGrammarNode* B) {
  for (; A != nullptr && B != nullptr; A = A->Alternative, B = B->Alternative) {
    if (KindOf(A) != KindOf(B) || A->Name != B->Name) return false;
  }
  return A == B;  // both ended
}

}  // namespace

TStoredSet& TStoredSets::FindOrAdd(const TGrammarNode* List, bool Error, bool& Fresh) {
  if (4 * (Used + 1) > 3 * Slots.size()) Grow();
  const uint64_t Hash = ListHash(List, Error);
  TStoredSet*& Slot = Slots[PlaceOf(List, Error, Hash)];
  Fresh = Slot == nullptr;
  if (Fresh) {
    Slot = &Sets.emplace_back(&Memory, List, Error, Hash);
    ++Used;
  }
  return *Slot;
}

std::size_t TStoredSets::PlaceOf(const TGrammarNode* List, bool Error, uint64_t Hash) const {
  const std::size_t Mask = Slots.size() - 1;
  for (std::size_t I = Hash & Mask;; I = (I + 1) & Mask) {
    const TStoredSet* Set = Slots[I];
    if (Set == nullptr) return I;
    if (Set->Hash == Hash && Set->Error == Error && SameList(Set->List, List)) return I;
  }
}

// Twice the slots (64 at first), each set placed again by the hash it keeps.
void TStoredSets::Grow() {
  std::vector<TStoredSet*> Old(Slots.empty() ? 64 : 2 * Slots.size());
  Old.swap(Slots);
  const std::size_t Mask = Slots.size() - 1;
  for (TStoredSet* Set : Old) {
    if (Set == nullptr) continue;
    std::size_t I = Set->Hash & Mask;
    while (Slots[I] != nullptr) I = (I + 1) & Mask;
    Slots[I] = Set;
  }
}
