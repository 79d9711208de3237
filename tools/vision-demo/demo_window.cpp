// TDemoWindow: its text view draws the lines in the window's scroller colours.
#include "tools/vision-demo/demo_window.h"

namespace {

// Shows a list of lines in a window: the window insets a text view by one cell on each side and
// moves the lines into it, and the view redraws from them and grows with the window.
class TLinesView : public TView {
 public:
  TLinesView(const TRect& bounds, std::vector<std::string> lines)
      : TView(bounds), Lines(std::move(lines)) {
    GrowMode = gfGrowHiX | gfGrowHiY;
    Options |= ofSelectable;
  }
  void Draw() override {
    const uint8_t color = mapColor(6);  // the window's scroller text
    for (int y = 0; y < Size.Y; ++y) {
      TDrawBuffer b;
      // Blanks the whole row first, so rows past the last line are cleared too.
      b.moveChar(0, ' ', color, Size.X);
      if (y < static_cast<int>(Lines.size())) b.moveStr(1, Lines[static_cast<size_t>(y)], color);
      WriteLine(0, y, Size.X, 1, b);
    }
  }

 private:
  std::vector<std::string> Lines;
};

}  // namespace

TDemoWindow::TDemoWindow(const TRect& bounds, const std::string& title, int16_t number,
                         std::vector<std::string> lines)
    : TWindow(bounds, title, number) {
  Options |= ofTileable;
  TRect inside = GetExtent();
  inside.Grow(-1, -1);
  Insert(new TLinesView(inside, std::move(lines)));
}
