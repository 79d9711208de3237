// TNameIndex: items found by a name they hold (the member Key), the first one entered
// under a name, in one open-addressed array of pointers. The rule index, the punctuation
// table and CollectKeyWords look names up once per symbol of the grammar; the names are
// short, so a byte-wise hash and, mostly, a probe or two answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

template <class T, auto Key>
class TNameIndex {
public:
  // Enters Item under its name unless an item of that name is there already; false when
  // one was.
  bool Insert(T* Item) {
    if (4 * (Used + 1) > 3 * Slots.size()) Grow();
    T*& Slot = Slots[PlaceOf(NameOf(Item))];
    if (Slot != nullptr) return false;
    Slot = Item;
    ++Used;
    return true;
  }
  // The item entered under Name, or nullptr.
  T* Find(std::string_view Name) const {
    if (Slots.empty()) return nullptr;
    return Slots[PlaceOf(Name)];
  }
  void Clear() {
    Slots.clear();
    Used = 0;
  }

private:
  static std::string_view NameOf(const T* Item) { return Item->*Key; }
  // FNV-1a over the bytes.
  static std::size_t Hash(std::string_view Name) {
    uint64_t H = 0xCBF29CE484222325u;
    for (char C : Name) H = (H ^ static_cast<unsigned char>(C)) * 0x100000001B3u;
    return static_cast<std::size_t>(H ^ (H >> 29));
  }
  // The index of the slot holding Name, or of the free slot where it would go.
  std::size_t PlaceOf(std::string_view Name) const {
    const std::size_t Mask = Slots.size() - 1;
    std::size_t I = Hash(Name) & Mask;
    while (Slots[I] != nullptr && NameOf(Slots[I]) != Name) I = (I + 1) & Mask;
    return I;
  }
  // Twice the slots (64 at first), every item placed again; at most three quarters are
  // used, which keeps the probes short and the array small.
  void Grow() {
    std::vector<T*> Old(Slots.empty() ? 64 : 2 * Slots.size());
    Old.swap(Slots);
    for (T* Item : Old) {
      if (Item != nullptr) Slots[PlaceOf(NameOf(Item))] = Item;
    }
  }

  std::vector<T*> Slots;               // nullptr: free; a power of two of them once any is used
  std::size_t Used = 0;                // slots holding an item
};
