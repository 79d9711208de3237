// TNodeTable: values kept by grammar node for the code writers and the lead finder, in one
// open-addressed array. A written group looks its closer and its set up once per copy of
// it in the output, so the look-up is a multiplication and, mostly, one probe.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

struct TGrammarNode;

template <class V>
class TNodeTable {
public:
  // The value kept for Key, or nullptr. Valid until the next insertion.
  V* Find(const TGrammarNode* Key) {
    if (Slots.empty()) return nullptr;
    for (std::size_t I = Home(Key);; I = (I + 1) & Mask()) {
      if (Slots[I].Key == Key) return &Slots[I].Value;
      if (Slots[I].Key == nullptr) return nullptr;
    }
  }
  // The value kept for Key, made with V{} when there is none. Valid until the next insertion.
  V& operator[](const TGrammarNode* Key) {
    if (2 * (Used + 1) > Slots.size()) Grow();
    std::size_t I = Home(Key);
    while (Slots[I].Key != Key && Slots[I].Key != nullptr) I = (I + 1) & Mask();
    if (Slots[I].Key == nullptr) {
      Slots[I].Key = Key;
      ++Used;
    }
    return Slots[I].Value;
  }

private:
  struct TSlot {
    const TGrammarNode* Key = nullptr;  // nullptr: free
    V Value{};
  };

  std::size_t Mask() const { return Slots.size() - 1; }
  // Fibonacci hashing: the top bits of the address times 2^64 / golden ratio.
  std::size_t Home(const TGrammarNode* Key) const {
    return static_cast<std::size_t>((reinterpret_cast<std::uintptr_t>(Key) * 0x9E3779B97F4A7C15u) >>
                                    Shift);
  }
  // Twice the slots (64 at first), every entry placed again; at most half are used.
  void Grow() {
    std::vector<TSlot> Old(Slots.empty() ? 64 : 2 * Slots.size());
    Old.swap(Slots);
    Shift = 64;
    for (std::size_t Size = Slots.size(); Size > 1; Size >>= 1) --Shift;
    Used = 0;
    for (TSlot& Slot : Old) {
      if (Slot.Key != nullptr) (*this)[Slot.Key] = Slot.Value;
    }
  }

  std::vector<TSlot> Slots;             // a power of two of them once any is kept
  std::size_t Used = 0;                 // slots holding a key
  unsigned Shift = 64;                  // 64 - log2(Slots.size())
};
