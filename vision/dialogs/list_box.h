// TListBox: a list viewer over a collection of strings. NewList disposes the
// collection it held before; subclasses over other item types override GetText.
#pragma once

#include <string>

#include "vision/dialogs/list_viewer.h"

class TCollection;

// The data record of a list box.
struct TListBoxRec {
  TCollection* Items;
  uint16_t Selection;
};

class TListBox : public TListViewer {
 public:
  TListBox(const TRect& bounds, int numCols, TScrollBar* scrollBar);

  // Takes list (may be nil); disposes the previous one unless it is the same,
  // sets the range to its count and focuses row 0 when there is one.
  virtual void NewList(TCollection* list);
  // Items of the default list are std::string*.
  std::string GetText(int item, int maxLen) override;
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(void* rec) override;

  TCollection* List;  // the rows; not disposed by the destructor
};
