// TKeyTable: a hash table from 64-bit keys to small values, held in two flat arrays (open
// addressing, linear probing), for the tables the try runner and the example search fill
// with hundreds of thousands of entries: no allocation per entry, none freed one by one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

template <typename TValue>
class TKeyTable {
public:
  static constexpr uint64_t NoKey = UINT64_MAX;  // the one key that cannot be kept

  size_t Size() const { return Count; }
  void Clear() {
    Keys.clear();
    Values.clear();
    Count = 0;
  }

  // The value kept for Key, or nullptr.
  const TValue* Find(uint64_t Key) const {
    if (Keys.empty()) return nullptr;
    for (size_t At = Slot(Key);; At = (At + 1) & (Keys.size() - 1)) {
      if (Keys[At] == Key) return &Values[At];
      if (Keys[At] == NoKey) return nullptr;
    }
  }

  // The value kept for Key, made Value when there was none; New says which.
  TValue& Insert(uint64_t Key, TValue Value, bool& New) {
    if ((Count + 1) * 2 > Keys.size()) Grow();
    size_t At = Slot(Key);
    for (; Keys[At] != NoKey; At = (At + 1) & (Keys.size() - 1)) {
      if (Keys[At] == Key) {
        New = false;
        return Values[At];
      }
    }
    Keys[At] = Key;
    Values[At] = Value;
    ++Count;
    New = true;
    return Values[At];
  }

private:
  size_t Slot(uint64_t Key) const {
    return static_cast<size_t>((Key * 0x9E3779B97F4A7C15u) >> 32) & (Keys.size() - 1);
  }

  void Grow() {
    std::vector<uint64_t> OldKeys(Keys.empty() ? 64 : Keys.size() * 2, NoKey);
    std::vector<TValue> OldValues(OldKeys.size());
    OldKeys.swap(Keys);
    OldValues.swap(Values);
    for (size_t I = 0; I < OldKeys.size(); ++I) {
      if (OldKeys[I] == NoKey) continue;
      size_t At = Slot(OldKeys[I]);
      while (Keys[At] != NoKey) At = (At + 1) & (Keys.size() - 1);
      Keys[At] = OldKeys[I];
      Values[At] = OldValues[I];
    }
  }

  std::vector<uint64_t> Keys;          // NoKey: an empty slot
  std::vector<TValue> Values;
  size_t Count = 0;
};
