// Joining pieces of a generated line; grammar text inside Pascal comments and strings.
#include "grammar/output_texts.h"

std::string Cat(std::initializer_list<std::string_view> Pieces) {
  std::size_t Size = 0;
  for (std::string_view Piece : Pieces) Size += Piece.size();
  std::string Result;
  Result.reserve(Size);
  for (std::string_view Piece : Pieces) Result.append(Piece);
  return Result;
}

std::string PascalComment(std::string_view Text) {
  if (Text.find('}') == std::string_view::npos) return Cat({"{", Text, "}"});
  // A "}" would end a brace comment early; "*)" would end the other kind.
  std::string Result = "(*";
  for (std::size_t I = 0; I < Text.size(); ++I) {
    Result.push_back(Text[I]);
    if (Text[I] == '*' && I + 1 < Text.size() && Text[I + 1] == ')') Result.push_back(' ');
  }
  Result.append("*)");
  return Result;
}

void AppendQuoted(std::string& Literal, std::string_view Text) {
  for (char C : Text) {
    Literal.push_back(C);
    if (C == '\'') Literal.push_back('\'');
  }
}
