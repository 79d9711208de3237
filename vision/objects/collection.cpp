// TCollection: owned items in insertion order, grown by Delta when full.
#include "vision/objects/collection.h"

#include <algorithm>

// The items sit in a vector of untyped pointers, with a limit and a growth step kept beside it.
// Insert goes through AtInsert, which raises the limit before it adds. Removal by item looks up
// the index first; the Delete methods only unlink, while the Free methods also pass items that are
// not null to FreeItem.
TCollection::TCollection(int aLimit, int aDelta) : LimitValue(0), DeltaValue(std::max(aDelta, 0)) {
  SetLimit(aLimit);
}

TCollection::~TCollection() { FreeAll(); }

void* TCollection::At(int index) const {
  if (index < 0 || index >= Count()) {
    return nullptr;
  }
  return Items[static_cast<size_t>(index)];
}

int TCollection::IndexOf(void* item) const {
  auto it = std::find(Items.begin(), Items.end(), item);
  return it == Items.end() ? -1 : static_cast<int>(it - Items.begin());
}

int TCollection::Insert(void* item) {
  AtInsert(Count(), item);
  return Count() - 1;
}

void TCollection::AtInsert(int index, void* item) {
  index = std::clamp(index, 0, Count());
  if (Count() >= LimitValue) {
    // Grows by at least 1, so a delta of 0 still makes room: limit 10 becomes 11.
    SetLimit(LimitValue + std::max(DeltaValue, 1));
  }
  Items.insert(Items.begin() + index, item);
}

void TCollection::AtPut(int index, void* item) {
  if (index >= 0 && index < Count()) {
    Items[static_cast<size_t>(index)] = item;
  }
}

void TCollection::AtDelete(int index) {
  if (index >= 0 && index < Count()) {
    Items.erase(Items.begin() + index);
  }
}

void TCollection::AtFree(int index) {
  void* item = At(index);
  // Unlinked before it is freed, so FreeItem never finds the dying item at this place in the list.
  AtDelete(index);
  if (item != nullptr) {
    FreeItem(item);
  }
}

// An absent item gives -1, which AtDelete ignores; of duplicates, the first goes.
void TCollection::Delete(void* item) { AtDelete(IndexOf(item)); }

void TCollection::Free(void* item) {
  const int index = IndexOf(item);
  if (index >= 0) {
    AtFree(index);
  }
}

void TCollection::DeleteAll() { Items.clear(); }

void TCollection::FreeAll() {
  // Taken out first, so a FreeItem that looks at the collection sees it consistent.
  std::vector<void*> dropped;
  dropped.swap(Items);
  for (void* item : dropped) {
    if (item != nullptr) {
      FreeItem(item);
    }
  }
}

void TCollection::Pack() { std::erase(Items, nullptr); }

void TCollection::SetLimit(int aLimit) {
  // The limit cannot drop below the items held: asking for 3 with 5 present gives 5.
  LimitValue = std::max(aLimit, Count());
  Items.reserve(static_cast<size_t>(LimitValue));
}

void TCollection::ForEach(const std::function<void(void*)>& action) const {
  // A copy, so the action may change the collection.
  const std::vector<void*> items = Items;
  // Items added by the action are not visited, and removed ones still are, so it must not free an
  // item yet to come.
  for (void* item : items) {
    action(item);
  }
}

void* TCollection::FirstThat(const std::function<bool(void*)>& test) const {
  // Walks the live list, so the test must not insert or remove items.
  for (void* item : Items) {
    if (test(item)) {
      return item;
    }
  }
  return nullptr;
}

void* TCollection::LastThat(const std::function<bool(void*)>& test) const {
  for (auto it = Items.rbegin(); it != Items.rend(); ++it) {
    if (test(*it)) {
      return *it;
    }
  }
  return nullptr;
}

void TCollection::FreeItem(void* item) { delete static_cast<TObject*>(item); }
