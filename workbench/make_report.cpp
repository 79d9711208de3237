// Make's report: the compiler's messages placed in their files, the rules their lines come
// from, and the result line.
#include "workbench/make_report.h"

#include <algorithm>
#include <string_view>

#include "analysis/code_line_rules.h"
#include "dos/fsplit.h"

namespace {

std::string FileNameOf(const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  return Name + Ext;
}

std::string DirectoryOf(const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  return Dir;
}

// The match is exact, case included, and any other word becomes a Note. CountOf compares the same
// raw words, so such a message adds to neither the errors nor the warnings of the result line.
TSeverity SeverityOf(const std::string& Word) {
  if (Word == "error") return TSeverity::Error;
  if (Word == "warning") return TSeverity::Warning;
  return TSeverity::Note;
}

// "1 error", "2 warnings".
std::string Counted(size_t Count, const std::string& Word) {
  return std::to_string(Count) + " " + Word + (Count == 1 ? "" : "s");
}

size_t CountOf(const TCompileRecord& Record, const char* Severity) {
  size_t Count = 0;
  for (const TCompilerMessage& M : Record.Messages) Count += M.Severity == Severity;
  return Count;
}

// The compiler names files as it was given them or by their name alone: the name alone is
// in the compiled file's directory.
std::string FullNameOf(const std::string& File, const TMakeRun& Run) {
  // An empty name stays empty, which OpenPlace takes as nothing to open. Otherwise "CALC.PAS"
  // beside a PasPath of "/w/CALC.PAS" becomes "/w/CALC.PAS", the form MakeReport compares with
  // PasPath.
  if (File.empty() || File.front() == '/') return File;
  return DirectoryOf(Run.PasPath) + File;
}

TMessageEntry PlainLine(const std::string& File, TSourcePos Where, std::string Text) {
  TMessageEntry Line;
  Line.File = File;
  Line.Plain = true;
  Line.Diagnostic.Where = Where;
  Line.Diagnostic.Message = std::move(Text);
  return Line;
}

// The views point into Text, which must outlive them. Blank lines are kept so that line N sits at
// index N - 1, and a final line end adds no extra line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string_view> LinesOf(std::string_view Text) {
  std::vector<std::string_view> Lines;
  for (size_t From = 0; From < Text.size();) {
    size_t End = Text.find('\n', From);
    if (End == std::string_view::npos) End = Text.size();
    std::string_view Line = Text.substr(From, End - From);
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    Lines.push_back(Line);
    From = End + 1;
  }
  return Lines;
}

// "line 31: Traiteexpr;", the line's own indent left out.
std::string CodeLineText(uint32_t Number, std::string_view Line) {
  const size_t First = Line.find_first_not_of(' ');
  return "line " + std::to_string(Number) + ": " +
         std::string(First == std::string_view::npos ? std::string_view() : Line.substr(First));
}

}  // namespace

std::string RuleLineText(const std::string& Rule, const std::string& Grammar, TSourcePos Where) {
  return "in the code of rule " + Rule + ", " + FileNameOf(Grammar) + ":" +
         std::to_string(Where.Line) + ":" + std::to_string(Where.Col);
}

std::string MakeResultText(const TCompileRecord& Record, const TMakeRun& Run) {
  const std::string Compiled = Run.ShortNames ? FileNameOf(Run.PasPath) : Run.PasPath;
  const size_t Errors = CountOf(Record, "error");
  if (Record.Status != 0) {
    // A compiler that stopped without reporting an error has its status shown, as "0 errors" would
    // explain nothing. With two errors recorded, the text is "CALC.PAS not compiled: 2 errors"
    // whatever the nonzero status.
    if (Errors == 0 && Record.Status > 0)
      return Compiled + " not compiled: the compiler stopped with status " + std::to_string(Record.Status);
    return Compiled + " not compiled: " + Counted(Errors, "error");
  }
  std::string Text = Compiled + " compiled: ";
  if (!Run.Written.empty()) Text += Run.Written + " written, ";
  return Text + Counted(Errors, "error") + ", " + Counted(CountOf(Record, "warning"), "warning");
}

std::vector<TMessageEntry> MakeReport(const TCompileRecord& Record, const TMakeRun& Run) {
  // Rules runs parallel to the lines of the code: entry N - 1 belongs to line N, and an empty
  // entry means no rule.
  const std::vector<std::string> Rules = CodeLineRules(Run.PasCode);
  const std::vector<std::string_view> Code = LinesOf(Run.PasCode);
  std::vector<TMessageEntry> Lines;
  for (const TCompilerMessage& M : Record.Messages) {
    TMessageEntry Line;
    Line.File = FullNameOf(M.File, Run);
    Line.Diagnostic.Severity = SeverityOf(M.Severity);
    Line.Diagnostic.Where = {M.Line, M.Line == 0 ? 0 : std::max<uint32_t>(M.Col, 1)};
    Line.Diagnostic.Message = M.Text;
    const bool InCode = Line.File == Run.PasPath && M.Line != 0 && M.Line <= Code.size();
    if (InCode) Line.Diagnostic.Details.push_back(CodeLineText(M.Line, Code[M.Line - 1]));
    Lines.push_back(Line);
    // The message itself is already in the list, so skipping here leaves out just its rule line.
    if (!InCode || M.Line > Rules.size() || Run.Tree == nullptr) continue;
    const std::string& Rule = Rules[M.Line - 1];
    const TGrammarNode* Node = Rule.empty() ? nullptr : Run.Tree->FindRule(Rule);
    if (Node != nullptr)
      Lines.push_back(PlainLine(Run.GrammarPath, Node->Where, "  " + RuleLineText(Rule, Run.GrammarPath, Node->Where)));
  }
  // The result line closes the report even when the compiler gave no messages.
  Lines.push_back(PlainLine(Run.PasPath, {}, MakeResultText(Record, Run)));
  return Lines;
}
