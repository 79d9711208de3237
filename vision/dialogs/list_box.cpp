// TListBox: a list viewer over a collection; its data record names the
// collection and the focused row.
#include "vision/dialogs/list_box.h"

#include <string>

#include "vision/objects/collection.h"

TListBox::TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar)
    : TListViewer(bounds, numCols, nullptr, scrollBar), List(nullptr) {
  SetRange(0);
}

void TListBox::NewList(TCollection* list) {
  if (List != list) delete List;  // giving back the list it holds keeps it alive
  List = list;
  SetRange(List != nullptr ? List->Count() : 0);
  if (Range > 0) FocusItem(0);
  DrawView();
}

std::string TListBox::GetText(int item, int maxLen) {
  if (List == nullptr || maxLen <= 0) return {};
  const auto* text = static_cast<const std::string*>(List->At(item));
  return text != nullptr ? text->substr(0, static_cast<std::size_t>(maxLen)) : std::string();
}

std::size_t TListBox::DataSize() { return sizeof(TListBoxRec); }

void TListBox::GetData(void* rec) {
  auto* data = static_cast<TListBoxRec*>(rec);
  data->Items = List;
  data->Selection = static_cast<uint16_t>(Focused);
}

void TListBox::SetData(void* rec) {
  const auto* data = static_cast<const TListBoxRec*>(rec);
  NewList(data->Items);
  FocusItemNum(data->Selection);
  DrawView();
}
