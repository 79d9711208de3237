// TEditWindow: the layout of editor, scroll bars and indicator, the title, and the clipboard
// window's hiding.
#include "vision/editors/edit_window.h"

#include <algorithm>

#include "vision/editors/indicator.h"
#include "vision/views/shortened_text.h"

namespace {

const std::string ClipboardTitle = "Clipboard";
const std::string UntitledTitle = "Untitled";

}  // namespace

// The scroll bars and the indicator sit on the frame and show only while the window is active.
TEditWindow::TEditWindow(const TRect& bounds, const std::string& fileName, int16_t aNumber)
    : TWindow(bounds, "", aNumber) {
  Options |= ofTileable;
  auto* hScrollBar = new TScrollBar(TRect(18, Size.Y - 1, Size.X - 2, Size.Y));
  hScrollBar->Hide();
  Insert(hScrollBar);
  auto* vScrollBar = new TScrollBar(TRect(Size.X - 1, 1, Size.X, Size.Y - 1));
  vScrollBar->Hide();
  Insert(vScrollBar);
  auto* indicator = new TIndicator(TRect(2, Size.Y - 1, 16, Size.Y));
  indicator->Hide();
  Insert(indicator);
  TRect r = GetExtent();
  r.Grow(-1, -1);
  Editor = new TFileEditor(r, hScrollBar, vScrollBar, indicator, fileName);
  Insert(Editor);
}

void TEditWindow::Close() {
  if (Editor->IsClipboard()) Hide();
  else TWindow::Close();
}

// A name too long for the frame keeps its end, where the file's own name is.
std::string TEditWindow::GetTitle(int maxSize) {
  const std::string& title = Editor->IsClipboard() ? ClipboardTitle
                             : Editor->FileName.empty() ? UntitledTitle : Editor->FileName;
  return ShortenedFromLeft(title, maxSize);
}

void TEditWindow::HandleEvent(TEvent& event) {
  TWindow::HandleEvent(event);
  if (event.What == evBroadcast && event.Command == cmUpdateTitle) {
    if (Frame) Frame->DrawView();
    ClearEvent(event);
  }
}

void TEditWindow::SizeLimits(TPoint& min, TPoint& max) {
  TWindow::SizeLimits(min, max);
  min.X = std::max(min.X, MinEditWinSize.X);
  min.Y = std::max(min.Y, MinEditWinSize.Y);
}
