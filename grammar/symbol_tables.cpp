// The punctuation and key-word tables: their items, the sorted key-word collection,
// CollectKeyWords over the tree and SymbolName over the punctuation.
#include "grammar/symbol_tables.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <memory_resource>

#include "grammar/generation_state.h"
#include "grammar/grammar_node.h"
#include "grammar/grammar_source.h"

namespace {

constexpr size_t MaxNameLength = 80;

std::string_view Cut80(std::string_view Text) { return Text.substr(0, MaxNameLength); }

bool IsKeyWordCandidate(const TGrammarNode& Node) {
  return Node.IsTerminal && !Node.Name.empty() && Node.Name[0] >= 'A' && Node.Name[0] <= 'Z';
}

// A name to sort by: its first eight bytes as one number, most significant first and
// padded with zeros, decide most comparisons in one step; equal ones compare in full.
struct TSortName {
  uint64_t Prefix;
  std::string_view Name;
  bool operator<(const TSortName& Other) const {
    return Prefix != Other.Prefix ? Prefix < Other.Prefix : Name < Other.Name;
  }
};

TSortName SortName(std::string_view Name) {
  uint64_t Prefix = 0;
  std::memcpy(&Prefix, Name.data(), std::min<std::size_t>(Name.size(), 8));
  if constexpr (std::endian::native == std::endian::little) Prefix = __builtin_bswap64(Prefix);
  return {Prefix, Name};
}

}  // namespace

TPonctItem::TPonctItem(std::string_view ASymbol, std::string_view AName)
    : Symbol(ASymbol), Name(Cut80(AName)) {}

TKeyWordItem::TKeyWordItem(std::string_view AName) : Name(Cut80(AName)) {}

// ---- punctuation table ----

void TPonctCollection::Insert(std::unique_ptr<TPonctItem> Item) {
  TPonctItem& Kept = Make(std::move(*Item));
  AtInsert(Count(), Kept);
  if (Kept.Symbol.size() != 1) {
    FirstBySymbol.Insert(&Kept);
  } else if (const TPonctItem*& First = FirstByChar[static_cast<unsigned char>(Kept.Symbol[0])]; !First) {
    First = &Kept;
  }
}

void TPonctCollection::FreeAll() {
  FirstByChar.fill(nullptr);
  FirstBySymbol.Clear();
  TItemCollection::FreeAll();
}

const TPonctItem* TPonctCollection::FindSymbol(std::string_view Symbol) const {
  if (Symbol.size() == 1) return FirstByChar[static_cast<unsigned char>(Symbol[0])];
  return FirstBySymbol.Find(Symbol);
}

// ---- key-word table ----

int TKeyWordsCollection::Compare(std::string_view Key1, std::string_view Key2) const {
  const int C = Key1.compare(Key2);  // char_traits<char> compares bytes as unsigned
  return (C > 0) - (C < 0);
}

bool TKeyWordsCollection::Search(std::string_view Key, int& Index) const {
  // CollectKeyWords inserts in sorted order: a key past the last item needs no search.
  if (Count() > 0 && Compare(KeyOf(*At(Count() - 1)), Key) < 0) {
    Index = Count();
    return false;
  }
  int Low = 0;
  int High = Count() - 1;
  bool Found = false;
  while (Low <= High) {
    const int Mid = (Low + High) / 2;
    const int C = Compare(KeyOf(*At(Mid)), Key);
    if (C < 0) {
      Low = Mid + 1;
    } else {
      High = Mid - 1;
      if (C == 0) {
        Found = true;
        if (!Duplicates) Low = Mid;
      }
    }
  }
  Index = Low;
  return Found;
}

void TKeyWordsCollection::Insert(std::unique_ptr<TKeyWordItem> Item) { Place(Make(std::move(*Item))); }

void TKeyWordsCollection::InsertName(std::string_view Name) { Place(Make(Name)); }

void TKeyWordsCollection::AppendName(std::string_view Name) { AtInsert(Count(), Make(Name)); }

void TKeyWordsCollection::Place(TKeyWordItem& Made) {
  int Index = 0;
  if (!Search(KeyOf(Made), Index) || Duplicates) {
    AtInsert(Index, Made);
  } else {
    DropLastMade();
  }
}

// The walk visits a node, then everything reached through its Child, then its
// Alternative; the pending alternatives wait on a stack instead of the call stack. Each
// name is kept once, as the walk first meets it.
void CollectKeyWords(const TGrammarNode* First, TKeyWordsCollection& KeyWords) {
  std::pmr::monotonic_buffer_resource Arena;  // the walk's own memory, released at once
  std::pmr::vector<TSortName> Found(&Arena);
  std::pmr::vector<const TGrammarNode*> Pending(&Arena);
  TNameIndex<const TGrammarNode, &TGrammarNode::Name> Met;
  const TGrammarNode* Node = First;
  while (Node || !Pending.empty()) {
    if (!Node) {
      Node = Pending.back();
      Pending.pop_back();
    }
    if (IsKeyWordCandidate(*Node) && Met.Insert(Node)) {
      Found.push_back(SortName(Node->Name));
    }
    if (Node->Alternative) Pending.push_back(Node->Alternative);
    Node = Node->Child;
  }
  // In the table's byte order (string_view's order is Compare's): into an empty table
  // each name is appended, into one that held items inserted, in linear time.
  std::sort(Found.begin(), Found.end());
  if (KeyWords.Count() == 0) {
    for (const TSortName& Name : Found) KeyWords.AppendName(Name.Name);
    return;
  }
  int Index = 0;
  for (const TSortName& Name : Found) {
    if (KeyWords.Search(Name.Name, Index)) continue;  // there already
    KeyWords.InsertName(Name.Name);
  }
}

// ---- symbol names ----

std::string_view PonctuationName(const TPonctCollection& Ponctuation, std::string_view Text,
                                 const TGrammarNode* Where) {
  if (const TPonctItem* Item = Ponctuation.FindSymbol(Text)) return Item->Name;
  SetGenError("Undefined ponctuation: " + std::string(Text), Where);
  return Text;
}

std::string_view SymbolName(std::string_view Text, const TGrammarNode* Where) {
  static const TPonctCollection NoPonctuation;
  const TPonctCollection* List =
      CompiledWindow && CompiledWindow->PonctuationList ? CompiledWindow->PonctuationList.get()
                                                        : &NoPonctuation;
  return SymbolName(*List, Text, Where);
}
