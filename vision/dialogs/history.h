// THistory: the ↓ icon beside an input line. Down arrow in the line or a click
// on the icon opens the line's history list; the line's text is recorded
// into the list when the line loses the focus.
#pragma once

#include <cstdint>

#include "vision/views/view.h"

class TInputLine;

class THistory : public TView {
 public:
  THistory(const TRect& bounds, TInputLine* link, uint8_t historyId);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;

  TInputLine* Link;  // not owned
  uint8_t HistoryId;

 private:
  void OpenList();
  void RecordLink();
};
