// Fixed Pascal text line by line, and Pascal string literals, for the runnable program.
#include "grammar/runnable_texts.h"

void AppendLines(std::string& Out, std::string_view Text) {
  while (!Text.empty()) {
    const size_t End = Text.find('\n');
    Out.append(Text.substr(0, End));
    Out.append("\r\n");
    if (End == std::string_view::npos) break;
    Text.remove_prefix(End + 1);
  }
}

void AppendLine(std::string& Out, int Indent, std::string_view Text) {
  Out.append(static_cast<size_t>(Indent), ' ');
  Out.append(Text);
  Out.append("\r\n");
}

std::string PascalLiteral(std::string_view Text) {
  if (Text.empty()) return "''";
  std::string Out;
  bool Open = false;  // inside a quoted run
  for (char C : Text) {
    const auto Code = static_cast<unsigned char>(C);
    if (Code >= 32 && Code <= 126) {
      if (!Open) Out.push_back('\'');
      Open = true;
      Out.push_back(C);
      if (C == '\'') Out.push_back('\'');
    } else {
      if (Open) Out.push_back('\'');
      Open = false;
      Out += "#" + std::to_string(Code);
    }
  }
  if (Open) Out.push_back('\'');
  return Out;
}
