// TScrollBar: a horizontal or vertical bar with arrows, a page area and an indicator;
// broadcasts cmScrollBarChanged to its owner whenever Value changes.
#pragma once

#include <array>
#include <cstdint>

#include "vision/views/view.h"

// Parts of a scroll bar, as ScrollStep and HandleEvent name them.
constexpr int sbLeftArrow = 0;
constexpr int sbRightArrow = 1;
constexpr int sbPageLeft = 2;
constexpr int sbPageRight = 3;
constexpr int sbUpArrow = 4;
constexpr int sbDownArrow = 5;
constexpr int sbPageUp = 6;
constexpr int sbPageDown = 7;
constexpr int sbIndicator = 8;

// Options of TWindow::StandardScrollBar.
constexpr uint16_t sbHorizontal = 0x0000;
constexpr uint16_t sbVertical = 0x0001;
constexpr uint16_t sbHandleKeyboard = 0x0002;

class TScrollBar : public TView {
 public:
  explicit TScrollBar(const TRect& bounds);  // vertical when one column wide

  int Value = 0;
  int Min = 0;
  int Max = 0;
  int PgStep = 1;
  int ArStep = 1;
  std::array<uint8_t, 5> Chars;  // back arrow, forward arrow, page area, indicator, ends

  void Draw() override;
  const TPalette* GetPalette() const override;  // CScrollBar
  // Mouse on arrows, page areas (repeating on evMouseAuto) and indicator (drag);
  // the wheel; keys when visible: arrows, PgUp/PgDn, Ctrl+PgUp/PgDn (vertical) or
  // Ctrl+arrows, Home/End (horizontal).
  void HandleEvent(TEvent& event) override;
  virtual void ScrollDraw();              // broadcasts cmScrollBarChanged to the owner
  virtual int ScrollStep(int part);       // signed step for an arrow or page part
  void SetParams(int aValue, int aMin, int aMax, int aPgStep, int aArStep);  // clamps, redraws
  void SetRange(int aMin, int aMax);
  void SetStep(int aPgStep, int aArStep);
  void SetValue(int aValue);
  int GetPos() const;                     // indicator offset from the start, 1..GetSize()-2
  int GetSize() const;                    // length of the bar, at least 3
  bool Vertical() const { return Size.X == 1; }

 private:
  void DrawPos(int pos);
  int GetPartCode(TPoint local) const;
  void TrackIndicator(TEvent& event);
};
