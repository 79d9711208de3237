// The grammar text as the compiler reads it: the editor's two buffer operations, and the
// whole text at once.
// The grammar editor window adapts its editor to this; veldorc and the tests use TStringBuffer.
#pragma once

#include <cstdint>
#include <string>

class TTextBuffer {
public:
  virtual ~TTextBuffer() = default;
  virtual uint16_t BufLen() const = 0;             // number of characters, at most 65,535
  virtual char BufChar(uint16_t Pos) const = 0;    // character at Pos; NUL at or past the end
  // The whole text at once, for the tree's copy; a character at a time by default.
  virtual std::string Contents() const {
    std::string Chars(BufLen(), '\0');
    for (uint16_t P = 0; P < Chars.size(); ++P) Chars[P] = BufChar(P);
    return Chars;
  }
};

// A text held in a string, cut to the 65,535 characters a buffer can hold.
class TStringBuffer : public TTextBuffer {
public:
  explicit TStringBuffer(std::string AText) : Text(std::move(AText)) {
    if (Text.size() > UINT16_MAX) Text.resize(UINT16_MAX);
  }
  uint16_t BufLen() const override { return static_cast<uint16_t>(Text.size()); }
  char BufChar(uint16_t Pos) const override { return Pos < Text.size() ? Text[Pos] : '\0'; }
  std::string Contents() const override { return Text; }
  const std::string& Str() const { return Text; }

private:
  std::string Text;
};
