// THelpTopic: the layout of a topic's paragraphs into lines.
#include "vision/help/help_topic.h"

#include <algorithm>

// Keeps a topic's text and references and lays them out as lines of a given width. Reference
// offsets count through the paragraphs' texts end to end, with nothing between them; each laid
// line stores its own starting offset, from which GetCrossRef finds column and line. Adding a
// paragraph discards the layout, so SetWidth has to run again before lines are asked for.
void THelpTopic::AddParagraph(bool Wrap, std::string Text) {
  paragraphs_.push_back({Wrap, std::move(Text)});
  width_ = 0;
  lines_.clear();
}

void THelpTopic::AddCrossRef(const THelpCrossRef& Ref) { crossRefs_.push_back(Ref); }

std::size_t THelpTopic::TextLength() const {
  std::size_t length = 0;
  for (const THelpParagraph& paragraph : paragraphs_) length += paragraph.Text.size();
  return length;
}

void THelpTopic::SetWidth(int Width) {
  // With a width of 0 LayOut could cut an empty piece and never advance.
  width_ = std::max(Width, 1);
  lines_.clear();
  std::size_t start = 0;
  for (const THelpParagraph& paragraph : paragraphs_) {
    LayOut(paragraph, start);
    start += paragraph.Text.size();
  }
}

// Blanks of the paragraph at which a line may break: those outside every cross reference.
std::vector<bool> THelpTopic::BreakableBlanks(const THelpParagraph& paragraph, std::size_t start) const {
  const std::string& text = paragraph.Text;
  std::vector<bool> breakable(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) breakable[i] = text[i] == ' ';
  for (const THelpCrossRef& ref : crossRefs_) {
    for (std::size_t at = ref.Offset; at < std::size_t{ref.Offset} + ref.Length; ++at) {
      // Offsets count from the topic's start: in a paragraph starting at 10, offset 12 is
      // breakable[2].
      if (at >= start && at < start + text.size()) breakable[at - start] = false;
    }
  }
  return breakable;
}

void THelpTopic::LayOut(const THelpParagraph& paragraph, std::size_t start) {
  const std::string& text = paragraph.Text;
  const std::size_t width = static_cast<std::size_t>(width_);
  // An empty paragraph also ends here and gives one empty line.
  if (!paragraph.Wrap || text.size() <= width) {
    lines_.push_back({start, text});
    return;
  }
  const std::vector<bool> breakable = BreakableBlanks(paragraph, start);
  std::size_t from = 0;
  while (from < text.size()) {
    std::size_t end = text.size();
    std::size_t next = end;
    if (text.size() - from > width) {
      // The search starts one past the last column, since a word may fill the width exactly. For
      // "one  two" at width 5 it goes from 5 back to the blank at 4; the loops below then trim the
      // line to "one" and start the next at 5.
      std::size_t blank = from + width;
      while (blank > from && !breakable[blank]) --blank;
      // Without a blank to break at, the text is cut at the width.
      end = blank > from ? blank : from + width;
      next = end;
      while (end > from && breakable[end - 1]) --end;
      while (next < text.size() && breakable[next]) ++next;
    }
    lines_.push_back({start + from, text.substr(from, end - from)});
    from = next;
  }
}

std::string THelpTopic::GetLine(int Line) const {
  if (Line < 0 || Line >= NumLines()) return "";
  return lines_[static_cast<std::size_t>(Line)].Text;
}

int THelpTopic::LongestLine() const {
  std::size_t longest = 0;
  for (const LaidLine& line : lines_) longest = std::max(longest, line.Text.size());
  return static_cast<int>(longest);
}

void THelpTopic::GetCrossRef(int I, int& X, int& Y, uint8_t& Length, uint16_t& Ref) const {
  X = 0;
  Y = 0;
  Length = 0;
  Ref = 0;
  if (I < 0 || I >= NumCrossRefs()) return;
  const THelpCrossRef& ref = crossRefs_[static_cast<std::size_t>(I)];
  Ref = ref.Ref;
  // Searched from the end, because an empty line has the same Start as the line after it and the
  // later one holds the text.
  for (std::size_t line = lines_.size(); line-- > 0;) {
    if (lines_[line].Start <= ref.Offset) {
      const std::size_t column = ref.Offset - lines_[line].Start;
      // For "see topic" starting at 20, a reference at 24 of length 8 has column 4 and 5
      // characters shown.
      const std::size_t shown = lines_[line].Text.size() > column ? lines_[line].Text.size() - column : 0;
      X = static_cast<int>(column);
      Y = static_cast<int>(line);
      Length = static_cast<uint8_t>(std::min<std::size_t>(ref.Length, shown));
      return;
    }
  }
}
