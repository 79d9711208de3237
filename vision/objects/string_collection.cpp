// TStringCollection: heap strings in byte order.
#include "vision/objects/string_collection.h"

#include <memory>

// Keeps owned std::string objects in byte order: InsertString makes the copy, the inherited Insert
// finds its place through Compare, and FreeItem deletes with the matching type.
TStringCollection::TStringCollection(int aLimit, int aDelta) : TSortedCollection(aLimit, aDelta) {}

TStringCollection::~TStringCollection() { FreeAll(); }

int TStringCollection::Compare(void* key1, void* key2) {
  const auto& a = *static_cast<const std::string*>(key1);
  const auto& b = *static_cast<const std::string*>(key2);
  // std::string compares through char_traits<char>, which orders bytes as unsigned.
  const int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

void TStringCollection::FreeItem(void* item) { delete static_cast<std::string*>(item); }

int TStringCollection::InsertString(std::string_view text) {
  auto item = std::make_unique<std::string>(text);
  // The unique_ptr frees the copy when Insert refuses it with -1; release runs only after
  // acceptance, when the collection owns it.
  const int index = Insert(item.get());
  if (index >= 0) {
    item.release();
  }
  return index;
}

const std::string& TStringCollection::StringAt(int index) const {
  return *static_cast<const std::string*>(At(index));
}
