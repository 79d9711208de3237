// The rule of each line of generated code. A rule procedure opens with "procedure
// Traite<name>;" (the first rule's block, inside the program or Interprete, with its
// "begin {Traite<name>}" alone) and closes with "end; {Traite<name>}" or the program's
// "End."; procedures nest, so the open ones are kept as a stack.
#include "analysis/code_line_rules.h"

namespace {

constexpr std::string_view ProcedureHead = "procedure Traite";
constexpr std::string_view BlockHead = "begin {Traite";
constexpr std::string_view BlockEnd = "end; {Traite";
constexpr std::string_view ProgramEnd = "End.";

std::string_view Trimmed(std::string_view Line) {
  if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
  const size_t First = Line.find_first_not_of(' ');
  return First == std::string_view::npos ? std::string_view() : Line.substr(First);
}

// The name in Line between Head and Tail, or "" when Line is not Head name Tail.
std::string_view NameIn(std::string_view Line, std::string_view Head, char Tail) {
  if (!Line.starts_with(Head) || Line.size() <= Head.size() + 1 || Line.back() != Tail) return {};
  return Line.substr(Head.size(), Line.size() - Head.size() - 1);
}

}  // namespace

std::vector<std::string> CodeLineRules(std::string_view Code) {
  std::vector<std::string> Rules;
  std::vector<std::string> Open;       // the procedures around the line, innermost last
  for (size_t From = 0; From < Code.size();) {
    size_t End = Code.find('\n', From);
    if (End == std::string_view::npos) End = Code.size();
    const std::string_view Line = Trimmed(Code.substr(From, End - From));
    From = End + 1;
    const std::string_view Procedure = NameIn(Line, ProcedureHead, ';');
    const std::string_view Block = NameIn(Line, BlockHead, '}');
    if (!Procedure.empty()) {
      Open.emplace_back(Procedure);
    } else if (!Block.empty() && (Open.empty() || Open.back() != Block)) {
      Open.emplace_back(Block);        // the first rule: a block without a procedure
    }
    Rules.push_back(Open.empty() ? std::string() : Open.back());
    const std::string_view Closed = NameIn(Line, BlockEnd, '}');
    if (!Open.empty() && ((!Closed.empty() && Open.back() == Closed) || Line == ProgramEnd))
      Open.pop_back();
  }
  return Rules;
}
