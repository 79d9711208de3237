// TStaticText: draws its text laid out by WrapText, blank rows below it.
#include "vision/dialogs/static_text.h"

#include <algorithm>

#include "vision/dialogs/text_layout.h"
#include "vision/views/draw_buffer.h"

TStaticText::TStaticText(const TRect& bounds, const std::string& text)
    : TView(bounds), Text(text) {}

const TPalette* TStaticText::GetPalette() const { return &CStaticText; }

std::string TStaticText::GetText() const { return Text; }

void TStaticText::Draw() {
  const uint8_t color = static_cast<uint8_t>(GetColor(1) & 0xFF);
  const std::vector<TextLine> lines = WrapText(GetText(), Size.X);
  TDrawBuffer b;
  for (int y = 0; y < Size.Y; ++y) {
    b.moveChar(0, ' ', color, Size.X);
    if (y < static_cast<int>(lines.size())) {
      const TextLine& line = lines[static_cast<std::size_t>(y)];
      const int len = static_cast<int>(line.Text.size());
      const int x = line.Centred ? std::max(0, (Size.X - len) / 2) : 0;
      b.moveStr(x, line.Text, color);
    }
    WriteLine(0, y, Size.X, 1, b);
  }
}
