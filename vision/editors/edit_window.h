// TEditWindow: a window holding a file editor with two scroll bars and the line:column
// indicator. Its title is the full file name, "Untitled", or "Clipboard" for the clipboard's
// window, which hides when closed.
#pragma once

#include <string>

#include "vision/editors/file_editor.h"
#include "vision/views/window.h"

class TEditWindow : public TWindow {
public:
  TEditWindow(const TRect& bounds, const std::string& fileName, int16_t aNumber);

  static constexpr TPoint MinEditWinSize{24, 6};   // room for indicator and scroll bar

  TFileEditor* Editor;   // owned as a subview

  void Close() override;
  std::string GetTitle(int maxSize) override;
  void HandleEvent(TEvent& event) override;   // redraws the title on cmUpdateTitle
  void SizeLimits(TPoint& min, TPoint& max) override;
};
