// Word wrapping for static texts: one paragraph per line break, each wrapped
// at the last blank that fits, or cut hard when a word is longer than the row.
#include "vision/dialogs/text_layout.h"

namespace {

void WrapParagraph(std::string_view para, int width, std::vector<TextLine>& out) {
  const bool centred = !para.empty() && para.front() == kCentreMark;
  if (centred) para.remove_prefix(1);
  const auto w = static_cast<std::size_t>(width);
  do {
    std::size_t len = para.size();
    if (len > w) {
      const std::size_t blank = para.substr(0, w + 1).find_last_of(' ');
      len = (blank == std::string_view::npos || blank == 0) ? w : blank;
    }
    std::string_view row = para.substr(0, len);
    if (len < para.size()) {  // blanks at a wrap are dropped; a last row keeps its own
      while (!row.empty() && row.back() == ' ') row.remove_suffix(1);
    }
    out.push_back({std::string(row), centred});
    para.remove_prefix(len);
    while (!para.empty() && para.front() == ' ') para.remove_prefix(1);
  } while (!para.empty());
}

}  // namespace

std::vector<TextLine> WrapText(std::string_view text, int width) {
  std::vector<TextLine> lines;
  if (width <= 0) return lines;
  while (true) {
    const std::size_t brk = text.find(kLineBreak);
    std::string_view para = text.substr(0, brk);
    WrapParagraph(para, width, lines);
    if (brk == std::string_view::npos) break;
    text.remove_prefix(brk + 1);
    if (!text.empty() && text.front() == '\n') text.remove_prefix(1);
    if (text.empty()) break;
  }
  return lines;
}
