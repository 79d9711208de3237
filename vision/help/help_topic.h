// THelpTopic: one page of help, its paragraphs and cross references, laid out
// to a width. Read by THelpFile, written by helpc, shown by THelpViewer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct THelpParagraph {
  bool Wrap = true;   // wrapped to the width, or one line kept as written
  std::string Text;
};

struct THelpCrossRef {
  uint16_t Ref = 0;     // the help context it leads to
  uint16_t Offset = 0;  // where its text starts in the topic's text
  uint8_t Length = 0;   // its text's length
};

class THelpTopic {
 public:
  void AddParagraph(bool Wrap, std::string Text);
  void AddCrossRef(const THelpCrossRef& Ref);
  const std::vector<THelpParagraph>& Paragraphs() const { return paragraphs_; }
  const std::vector<THelpCrossRef>& CrossRefs() const { return crossRefs_; }
  std::size_t TextLength() const;  // all paragraphs' texts laid end to end

  // Lays the topic out to Width columns. Wrapping breaks at blanks, never
  // inside a cross reference's text; a word longer than the width is cut.
  void SetWidth(int Width);
  int GetWidth() const { return width_; }
  int NumLines() const { return static_cast<int>(lines_.size()); }
  std::string GetLine(int Line) const;  // "" past the end
  int LongestLine() const;

  int NumCrossRefs() const { return static_cast<int>(crossRefs_.size()); }
  // Where cross reference I stands in the layout (column X, line Y) and its
  // shown length, cut at the end of its line.
  void GetCrossRef(int I, int& X, int& Y, uint8_t& Length, uint16_t& Ref) const;

 private:
  struct LaidLine {
    std::size_t Start;  // offset of its first character in the topic's text
    std::string Text;
  };
  void LayOut(const THelpParagraph& paragraph, std::size_t start);
  std::vector<bool> BreakableBlanks(const THelpParagraph& paragraph, std::size_t start) const;

  std::vector<THelpParagraph> paragraphs_;
  std::vector<THelpCrossRef> crossRefs_;
  std::vector<LaidLine> lines_;
  int width_ = 0;
};
