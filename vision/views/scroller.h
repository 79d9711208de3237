// TScroller: a view onto a larger area, scrolled by its two scroll bars (either may be
// absent). Delta is the top-left of the area shown; Limit is the area's size.
#pragma once

#include "vision/views/scroll_bar.h"
#include "vision/views/view.h"

class TScroller : public TView {
 public:
  TScroller(const TRect& bounds, TScrollBar* aHScrollBar, TScrollBar* aVScrollBar);

  TPoint Delta;
  TPoint Limit;
  TScrollBar* HScrollBar;  // siblings in the same window, not owned
  TScrollBar* VScrollBar;

  void ChangeBounds(const TRect& bounds) override;
  const TPalette* GetPalette() const override;  // CScroller
  void HandleEvent(TEvent& event) override;     // follows its bars; the wheel scrolls
  void SetState(uint16_t aState, bool enable) override;  // bars shown while active and selected
  virtual void ScrollDraw();                    // takes Delta from the bars, redraws on change
  void ScrollTo(int x, int y);
  void SetLimit(int x, int y);

 protected:
  uint8_t DrawLock = 0;   // while > 0 a scroll only marks DrawFlag
  bool DrawFlag = false;
  void CheckDraw();

 private:
  void ShowSBar(TScrollBar* bar);
};
