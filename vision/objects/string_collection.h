// TStringCollection: a sorted collection of heap strings (std::string*), compared
// byte by byte as unsigned characters (code page 437).
#pragma once

#include <string>
#include <string_view>

#include "vision/objects/sorted_collection.h"

class TStringCollection : public TSortedCollection {
 public:
  explicit TStringCollection(int aLimit = 10, int aDelta = 10);
  ~TStringCollection() override;  // frees the strings while FreeItem is still this class's

  int Compare(void* key1, void* key2) override;
  void FreeItem(void* item) override;

  int InsertString(std::string_view text);          // copies the text; -1 when refused
  const std::string& StringAt(int index) const;     // the item at index; index must be valid
};
