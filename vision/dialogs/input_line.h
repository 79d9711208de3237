// TInputLine: a one-row text field with a maximum length, a selection, and
// horizontal scrolling marked by arrows at the edges. Its data is a std::string.
#pragma once

#include <string>

#include "vision/views/view.h"

class TInputLine : public TView {
 public:
  TInputLine(const TRect& bounds, int maxLen);

  void Draw() override;
  void HandleEvent(TEvent& event) override;
  const TPalette* GetPalette() const override;
  void SetState(uint16_t state, bool enable) override;
  // The record is one std::string, cut to MaxLen on the way in.
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(void* rec) override;

  void SelectAll(bool enable);

  std::string Data;
  int MaxLen;    // characters the line takes at most
  int CurPos;    // caret, 0..Data.size()
  int FirstPos;  // first character shown
  int SelStart;  // selection [SelStart, SelEnd)
  int SelEnd;
  bool Overwrite;  // Ins toggles between inserting and overwriting

 private:
  int Width() const { return Size.X - 2; }  // columns of text between the arrow places
  // Text lies past the right edge: the ► arrow shows, and dragging there scrolls.
  bool MoreOnRight() const { return static_cast<int>(Data.size()) - FirstPos > Width(); }
  int WordStart(int pos) const;
  int NextWordStart(int pos) const;
  int MousePos(const TEvent& event) const;
  void AdjustSelect(int anchor);
  void DeleteSelect();
  void InsertText(std::string_view text);
  bool HandleEditKey(TEvent& event);
  void HandleMouse(TEvent& event);
  void ScrollToCursor();
};
