// TListViewer: a scrolling list of rows in one or more columns, drawn from the
// virtual GetText; keeps a focused row tied to its scroll bars. Keys, clicks and
// the wheel move the focus; Space or a double click selects the focused row
// (broadcast cmListItemSelected).
#pragma once

#include <string>

#include "vision/views/view.h"

class TScrollBar;

class TListViewer : public TView {
 public:
  TListViewer(const TRect& bounds, int numCols, TScrollBar* hScrollBar, TScrollBar* vScrollBar);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;
  void ChangeBounds(const TRect& bounds) override;

  // The text of row item, at most maxLen characters.
  virtual std::string GetText(int item, int maxLen);
  virtual bool IsSelected(int item);
  virtual void FocusItem(int item);
  virtual void SelectItem(int item);
  void SetRange(int range);
  // Focuses item after bounding it to the range; redraws.
  void FocusItemNum(int item);

  TScrollBar* HScrollBar;  // optional; not owned
  TScrollBar* VScrollBar;
  int NumCols;
  int TopItem;  // first row shown
  int Focused;  // the row with the cursor
  int Range;    // number of rows

 private:
  int ColWidth() const;
  std::string CellText(int item, int colWidth, int indent);
  int ItemAt(TPoint local) const;
  void HandleKey(TEvent& event);
  void HandleMouse(TEvent& event);
  void HandleBroadcast(TEvent& event);
};
