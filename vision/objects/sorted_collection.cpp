// TSortedCollection: binary search and sorted insertion.
#include "vision/objects/sorted_collection.h"

TSortedCollection::TSortedCollection(int aLimit, int aDelta) : TCollection(aLimit, aDelta) {}

void* TSortedCollection::KeyOf(void* item) { return item; }

bool TSortedCollection::Search(void* key, int& index) {
  int lo = 0;
  int hi = Count();
  bool found = false;
  // Leftmost position whose key is not less than the searched one.
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    const int c = Compare(KeyOf(At(mid)), key);
    if (c < 0) {
      lo = mid + 1;
    } else {
      if (c == 0) {
        found = true;
      }
      hi = mid;
    }
  }
  index = lo;
  return found;
}

int TSortedCollection::IndexOf(void* item) const {
  // Search is not const on the platform (Compare may be stateful); the cast stays local.
  auto* self = const_cast<TSortedCollection*>(this);
  int index = 0;
  if (!self->Search(self->KeyOf(item), index)) {
    return -1;
  }
  for (; index < Count() && self->Compare(self->KeyOf(At(index)), self->KeyOf(item)) == 0;
       ++index) {
    if (At(index) == item) {
      return index;
    }
  }
  return -1;
}

int TSortedCollection::Insert(void* item) {
  int index = 0;
  void* key = KeyOf(item);
  if (Search(key, index)) {
    if (!Duplicates) {
      return -1;
    }
    while (index < Count() && Compare(KeyOf(At(index)), key) == 0) {
      ++index;
    }
  }
  AtInsert(index, item);
  return index;
}
