// THistoryWindow and THistoryViewer: the drop-down list of one history id,
// newest first; Enter or a double click takes the row, Esc leaves.
#pragma once

#include <cstdint>
#include <string>

#include "vision/dialogs/list_viewer.h"
#include "vision/views/window.h"

class THistoryViewer : public TListViewer {
 public:
  THistoryViewer(const TRect& bounds, TScrollBar* hScrollBar, TScrollBar* vScrollBar,
                 uint8_t historyId);

  std::string GetText(int item, int maxLen) override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  int HistoryWidth() const;

  uint8_t HistoryId;
};

class THistoryWindow : public TWindow {
 public:
  THistoryWindow(const TRect& bounds, uint8_t historyId);

  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;
  std::string GetSelection();

  THistoryViewer* Viewer;
};
