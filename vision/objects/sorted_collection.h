// TSortedCollection: a collection kept in the order of Compare on KeyOf(item);
// Duplicates decides whether equal keys may coexist.
#pragma once

#include "vision/objects/collection.h"

class TSortedCollection : public TCollection {
 public:
  explicit TSortedCollection(int aLimit = 10, int aDelta = 10);

  bool Duplicates = false;  // when true, an equal key goes after those already present

  // Negative, zero or positive as key1 sorts before, with or after key2.
  virtual int Compare(void* key1, void* key2) = 0;
  virtual void* KeyOf(void* item);  // the item itself by default
  // Binary search: true with the index of the first equal key, else false with
  // the index where the key would be inserted.
  virtual bool Search(void* key, int& index);
  int IndexOf(void* item) const override;
  // Inserts at the sorted place and returns the index; returns -1 and leaves the item
  // with the caller when its key is present and Duplicates is false.
  int Insert(void* item) override;
};
