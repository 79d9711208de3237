// The grammar text as the compiler reads it: the editor's two buffer operations, and the
// whole text at once, as a copy or shared with a tree.
// The grammar editor window adapts its editor to this; veldorc and the tests use TStringBuffer.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

class TTextBuffer {
public:
  virtual ~TTextBuffer() = default;
  virtual uint16_t BufLen() const = 0;             // number of characters, at most 65,535
  virtual char BufChar(uint16_t Pos) const = 0;    // character at Pos; NUL at or past the end
  // The whole text at once; a character at a time by default.
  virtual std::string Contents() const {
    std::string Chars(BufLen(), '\0');
    for (uint16_t P = 0; P < Chars.size(); ++P) Chars[P] = BufChar(P);
    return Chars;
  }
  // The text a grammar tree keeps: a copy of Contents, or the buffer's own text where
  // that can never change.
  virtual std::shared_ptr<const std::string> SharedContents() const {
    return std::make_shared<const std::string>(Contents());
  }
};

// A text held in a string, cut to the 65,535 characters a buffer can hold. The string never
// changes, so the trees read from it share it.
class TStringBuffer : public TTextBuffer {
public:
  explicit TStringBuffer(std::string AText)
      : Text(std::make_shared<const std::string>(CutToBuffer(std::move(AText)))) {}
  uint16_t BufLen() const override { return static_cast<uint16_t>(Text->size()); }
  char BufChar(uint16_t Pos) const override { return Pos < Text->size() ? (*Text)[Pos] : '\0'; }
  std::string Contents() const override { return *Text; }
  std::shared_ptr<const std::string> SharedContents() const override { return Text; }
  const std::string& Str() const { return *Text; }

private:
  static std::string CutToBuffer(std::string Chars) {
    if (Chars.size() > UINT16_MAX) Chars.resize(UINT16_MAX);
    return Chars;
  }

  std::shared_ptr<const std::string> Text;
};
