// Joining pieces of a generated line; grammar text inside Pascal comments and strings.
#include "grammar/output_texts.h"

#include <algorithm>

std::string Cat(std::initializer_list<std::string_view> Pieces) {
  std::size_t Size = 0;
  for (std::string_view Piece : Pieces) Size += Piece.size();
  std::string Result;
  Result.reserve(Size);
  for (std::string_view Piece : Pieces) Result.append(Piece);
  return Result;
}

void AppendComment(std::string& Out, std::initializer_list<std::string_view> Text) {
  bool Brace = false;
  std::size_t Size = 0;
  for (std::string_view Piece : Text) {
    Brace = Brace || Holds(Piece, '}');
    Size += Piece.size();
  }
  if (!Brace) {
    std::size_t At = Out.size();
    Out.resize(At + Size + 2);  // one growth, then plain copies
    char* P = Out.data() + At;
    *P++ = '{';
    for (std::string_view Piece : Text) P = std::copy(Piece.begin(), Piece.end(), P);
    *P = '}';
    return;
  }
  // A "}" would end a brace comment early; "*)" would end the other kind.
  Out.append("(*");
  char Previous = '\0';
  for (std::string_view Piece : Text) {
    for (char C : Piece) {
      if (Previous == '*' && C == ')') Out.push_back(' ');
      Out.push_back(C);
      Previous = C;
    }
  }
  Out.append("*)");
}

void AppendQuoted(std::string& Literal, std::string_view Text) {
  if (!Holds(Text, '\'')) {
    Literal.append(Text);
    return;
  }
  for (char C : Text) {
    Literal.push_back(C);
    if (C == '\'') Literal.push_back('\'');
  }
}
