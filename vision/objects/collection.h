// TCollection: a growable list of owned items kept in insertion order. Items are
// untyped pointers as on the platform; by default they are TObjects, freed with delete.
#pragma once

#include <functional>
#include <vector>

#include "vision/objects/object.h"

class TCollection : public TObject {
 public:
  explicit TCollection(int aLimit = 10, int aDelta = 10);
  ~TCollection() override;  // frees every item

  int Count() const { return static_cast<int>(Items.size()); }
  int Limit() const { return LimitValue; }  // capacity before the next growth step
  int Delta() const { return DeltaValue; }  // growth step

  void* At(int index) const;                 // nullptr when index is out of range
  virtual int IndexOf(void* item) const;     // -1 when absent
  virtual int Insert(void* item);            // appends; returns the index
  void AtInsert(int index, void* item);      // index clamped to 0..Count
  void AtPut(int index, void* item);         // replaces without freeing the old item
  void AtDelete(int index);                  // removes without freeing
  void AtFree(int index);                    // removes and frees
  void Delete(void* item);                   // removes without freeing
  void Free(void* item);                     // removes and frees
  void DeleteAll();                          // empties without freeing
  void FreeAll();                            // empties and frees every item
  void Pack();                               // drops nullptr items
  void SetLimit(int aLimit);

  void ForEach(const std::function<void(void*)>& action) const;
  void* FirstThat(const std::function<bool(void*)>& test) const;  // nullptr when none
  void* LastThat(const std::function<bool(void*)>& test) const;

  // Releases one item; items of a plain collection must be TObjects. A class that
  // overrides it calls FreeAll in its own destructor: by the time ~TCollection runs,
  // the override is gone.
  virtual void FreeItem(void* item);

 private:
  std::vector<void*> Items;
  int LimitValue;
  int DeltaValue;
};
