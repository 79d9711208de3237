// TNameIndex: pointers kept by name, the first one entered under a name, in one
// open-addressed array. The rule index, the punctuation table and CollectKeyWords look
// names up once per symbol of the grammar; the names are short, so a byte-wise hash and,
// mostly, one probe answer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

template <class T>
class TNameIndex {
public:
  // Enters Value under Name unless a value is there already; false when one was. Name
  // must stay valid as long as the index holds it.
  bool Insert(std::string_view Name, T* Value) {
    if (2 * (Used + 1) > Slots.size()) Grow();
    TSlot& Slot = Slots[PlaceOf(Name)];
    if (Slot.Value != nullptr) return false;
    Slot = {Name, Value};
    ++Used;
    return true;
  }
  // The value entered under Name, or nullptr.
  T* Find(std::string_view Name) const {
    if (Slots.empty()) return nullptr;
    return Slots[PlaceOf(Name)].Value;
  }
  void Clear() {
    Slots.clear();
    Used = 0;
  }

private:
  struct TSlot {
    std::string_view Name;
    T* Value = nullptr;                // nullptr: free
  };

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
    while (Slots[I].Value != nullptr && Slots[I].Name != Name) I = (I + 1) & Mask;
    return I;
  }
  // Twice the slots (64 at first), every entry placed again; at most half are used.
  void Grow() {
    std::vector<TSlot> Old(Slots.empty() ? 64 : 2 * Slots.size());
    Old.swap(Slots);
    for (const TSlot& Slot : Old) {
      if (Slot.Value != nullptr) Slots[PlaceOf(Slot.Name)] = Slot;
    }
  }

  std::vector<TSlot> Slots;            // a power of two of them once any is entered
  std::size_t Used = 0;                // slots holding a value
};
