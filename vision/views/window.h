// TWindow: a framed, movable, resizable, zoomable and closable group with a title and
// an optional number (Alt+digit selects it). Selected windows enable the window commands.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vision/views/frame.h"
#include "vision/views/group.h"
#include "vision/views/scroll_bar.h"

// ---- flags (TWindow::Flags)
constexpr uint8_t wfMove = 0x01;
constexpr uint8_t wfGrow = 0x02;
constexpr uint8_t wfClose = 0x04;
constexpr uint8_t wfZoom = 0x08;

// ---- palettes (TWindow::Palette)
constexpr int16_t wpBlueWindow = 0;
constexpr int16_t wpCyanWindow = 1;
constexpr int16_t wpGrayWindow = 2;

constexpr int16_t wnNoNumber = 0;

class TWindow : public TGroup {
 public:
  // Shadowed, selectable, brought to the front when selected, growing with its owner;
  // all four flags; the frame is made and inserted here.
  TWindow(const TRect& bounds, std::string_view aTitle, int16_t aNumber);

  uint8_t Flags = wfMove | wfGrow | wfClose | wfZoom;
  TRect ZoomRect;                  // bounds to return to from the zoomed size
  int16_t Number;                  // 1..9 shown in the frame; wnNoNumber for none
  int16_t Palette = wpBlueWindow;
  TFrame* Frame = nullptr;
  std::string Title;               // code page 437

  static constexpr TPoint MinWinSize{16, 6};

  virtual void Close();                        // Destroy(this) when Valid(cmClose)
  virtual std::string GetTitle(int maxSize);   // Title, cut to maxSize
  const TPalette* GetPalette() const override; // blue, cyan or gray by Palette
  // cmClose (Close, or cmCancel when modal), cmZoom, cmResize (DragView from the
  // keyboard), Tab/Shift+Tab between subviews, cmSelectWindowNum for its number.
  void HandleEvent(TEvent& event) override;
  void SetState(uint16_t aState, bool enable) override;
  void SizeLimits(TPoint& min, TPoint& max) override;  // at least MinWinSize
  // With GrowMode 0 (dialogs, message boxes, help) the window keeps its own size whatever
  // its owner does, clipped while the owner is smaller; one that stood centred stays centred.
  void CalcBounds(TRect& bounds, TPoint delta) override;
  // A scroll bar along the right (sbVertical) or bottom edge, inserted; with
  // sbHandleKeyboard it also takes keys in the post-process phase.
  TScrollBar* StandardScrollBar(uint16_t aOptions);
  virtual void Zoom();                         // between the owner's size and ZoomRect
};
