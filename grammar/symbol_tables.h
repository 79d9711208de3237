// The punctuation and key-word tables of a grammar window, and the look-ups on them:
// CollectKeyWords fills the key words from the tree, SymbolName names a grammar symbol.
#pragma once

#include <array>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "grammar/grammar_node.h"
#include "grammar/name_index.h"

class TPonctItem {
public:
  TPonctItem(std::string_view ASymbol, std::string_view AName);  // name cut to 80 characters
  virtual ~TPonctItem() = default;
  std::string Symbol;                  // the punctuation as the grammar writes it, unquoted
  std::string Name;                    // identifier part the definition gives it
  TSourcePos Where;                    // where the name stands in the grammar (parser)
};

class TKeyWordItem {
public:
  explicit TKeyWordItem(std::string_view AName);                 // cut to 80 characters
  virtual ~TKeyWordItem() = default;
  std::string Name;                    // the key word's text; also its identifier part
};

// A collection that owns its items; its Limit grows by Delta when full. The items live in
// a store of their own, at stable addresses, made there without an allocation each; Items
// holds them in the collection's order. Items dropped by FreeAll are freed at once:
// readers go through Count.
template <class T>
class TItemCollection {
public:
  TItemCollection(int ALimit, int ADelta) : LimitCount(ALimit), Delta(ADelta) {
    Items.reserve(static_cast<size_t>(ALimit));
  }
  virtual ~TItemCollection() = default;
  TItemCollection(const TItemCollection&) = delete;
  TItemCollection& operator=(const TItemCollection&) = delete;

  int Count() const { return static_cast<int>(Items.size()); }
  int Limit() const { return LimitCount; }
  T* At(int Index) const {                               // nullptr outside 0 .. Count - 1
    return Index >= 0 && Index < Count() ? Items[static_cast<size_t>(Index)] : nullptr;
  }
  virtual void Insert(std::unique_ptr<T> Item) { AtInsert(Count(), Make(std::move(*Item))); }
  virtual void FreeAll() {
    Items.clear();
    Store.clear();
  }
  template <class F>
  void ForEach(F&& Action) const {
    for (const T* Item : Items) Action(*Item);
  }

protected:
  // A new item in the store, not yet in the collection.
  template <class... A>
  T& Make(A&&... Args) {
    return Store.emplace_back(std::forward<A>(Args)...);
  }
  void DropLastMade() { Store.pop_back(); }  // the item Make gave last, never inserted
  void AtInsert(int Index, T& Item) {
    if (Count() == LimitCount) LimitCount += Delta;
    Items.insert(Items.begin() + Index, &Item);
  }

private:
  std::deque<T> Store;                 // the items, in the order they were made
  std::vector<T*> Items;               // grows geometrically underneath: no quadratic copying
  int LimitCount;                      // the capacity the collection reports
  int Delta;                           // growth of that capacity when full
};

// PonctuationList: definition order, duplicates kept; capacity 30, growth 10.
class TPonctCollection : public TItemCollection<TPonctItem> {
public:
  TPonctCollection() : TItemCollection(30, 10) {}
  void Insert(std::unique_ptr<TPonctItem> Item) override;
  void FreeAll() override;
  // The first item whose Symbol equals Symbol, or nullptr.
  const TPonctItem* FindSymbol(std::string_view Symbol) const;

private:
  std::array<const TPonctItem*, 256> FirstByChar{};  // symbols of one character, the most
  TNameIndex<const TPonctItem, &TPonctItem::Symbol> FirstBySymbol;  // the longer ones
};

// KeyWordsList: sorted by name as unsigned bytes, no duplicates; capacity 100, growth 10.
class TKeyWordsCollection final : public TItemCollection<TKeyWordItem> {
public:
  TKeyWordsCollection() : TItemCollection(100, 10) {}
  virtual int Compare(std::string_view Key1, std::string_view Key2) const;  // -1, 0, +1
  virtual std::string_view KeyOf(const TKeyWordItem& Item) const { return Item.Name; }
  // True when an item has the key; Index is its place, or where it would go.
  bool Search(std::string_view Key, int& Index) const;
  // Inserts at the sorted place; an item whose key is already there is dropped.
  void Insert(std::unique_ptr<TKeyWordItem> Item) override;
  // The same for an item of Name, made in place.
  void InsertName(std::string_view Name);
  // An item of Name, made in place, after the last: Name sorts after every key held and
  // is at most 80 characters long (CollectKeyWords' sorted, distinct symbols).
  void AppendName(std::string_view Name);
  bool Duplicates = false;

private:
  void Place(TKeyWordItem& Made);      // inserts or drops an item just made
};

// Characters that begin a punctuation symbol: codes 32..64, 91..94, 123..126.
inline bool IsPonctChar(char C) {
  const auto Code = static_cast<unsigned char>(C);
  return (Code >= 32 && Code <= 64) || (Code >= 91 && Code <= 94) || (Code >= 123 && Code <= 126);
}

// Fills KeyWords with the capital-initial terminals reached from First (RuleList).
void CollectKeyWords(const TGrammarNode* First, TKeyWordsCollection& KeyWords);

// SymbolName of a text that begins with a punctuation character.
std::string_view PonctuationName(const TPonctCollection& Ponctuation, std::string_view Text,
                                 const TGrammarNode* Where);

// The identifier part written after Symb and Traite for a grammar symbol: the text itself,
// or the Name of the punctuation item whose Symbol equals it. An undefined punctuation sets
// the error "Undefined ponctuation: " + Text at the place of Where, and gives Text. The
// result views Text or the item: no copy per symbol written.
inline std::string_view SymbolName(const TPonctCollection& Ponctuation, std::string_view Text,
                                   const TGrammarNode* Where) {
  if (Text.empty() || !IsPonctChar(Text[0])) return Text;
  return PonctuationName(Ponctuation, Text, Where);
}
// The same, over the PonctuationList of CompiledWindow.
std::string_view SymbolName(std::string_view Text, const TGrammarNode* Where);
