// Free Pascal's message lines, and the record of them that Make reads.
#include "tools/command/compiler_messages.h"

#include <charconv>

namespace {

constexpr char Separator = '\t';
constexpr std::string_view MessageTag = "message";
constexpr std::string_view StatusTag = "status";

struct TKind {
  std::string_view Word;               // as Free Pascal writes it, before ": "
  const char* Severity;
};
// ReadFreePascalLine tries these in order and takes the first whose marker stands in a valid
// position. Error and Fatal share one severity, as do Note and Hint.
constexpr TKind Kinds[] = {{"Error", "error"}, {"Fatal", "error"}, {"Warning", "warning"},
                           {"Note", "note"}, {"Hint", "note"}};

// Texts of the lines that only wind up a failed run.
constexpr std::string_view WindUps[] = {"There were ", "Compilation aborted",
                                        "returned an error exitcode"};

// The parts may stand anywhere in the text, since "returned an error exitcode" follows a program's
// name.
bool IsWindUp(std::string_view Text) {
  for (std::string_view Part : WindUps)
    if (Text.find(Part) != std::string_view::npos) return true;
  return false;
}

// The whole text must be digits that fit 32 bits: "", "12a" and "-1" all fail. Value may already
// be changed when the result is false, as "12a" stores 12 first.
bool ReadNumber(std::string_view Text, uint32_t& Value) {
  if (Text.empty()) return false;
  const auto [End, Error] = std::from_chars(Text.data(), Text.data() + Text.size(), Value);
  return Error == std::errc() && End == Text.data() + Text.size();
}

// "FILE(LINE,COL)" or "FILE(LINE)" into Message; false for anything else.
bool ReadPlace(std::string_view Place, TCompilerMessage& Message) {
  // The last "(" is taken, so a file name may hold parentheses of its own.
  const size_t Open = Place.rfind('(');
  if (Open == std::string_view::npos || Open == 0 || Place.back() != ')') return false;
  // Leaves out both parentheses: "T.PAS(12,5)" has size 11 and Open 5, so 4 characters remain,
  // "12,5".
  const std::string_view Numbers = Place.substr(Open + 1, Place.size() - Open - 2);
  const size_t Comma = Numbers.find(',');
  if (!ReadNumber(Numbers.substr(0, Comma), Message.Line)) return false;
  if (Comma != std::string_view::npos && !ReadNumber(Numbers.substr(Comma + 1), Message.Col))
    return false;
  Message.File = std::string(Place.substr(0, Open));
  return true;
}

// Tabs and line ends inside a text would break the record's fields.
std::string OneField(std::string_view Text) {
  std::string Field(Text);
  for (char& C : Field)
    if (C == Separator || C == '\n' || C == '\r') C = ' ';
  return Field;
}

// Empty fields are kept, so N tabs give N + 1 fields. The results are views into Line's characters
// and must not outlive them.
std::vector<std::string_view> Fields(std::string_view Line) {
  std::vector<std::string_view> Result;
  for (size_t From = 0;;) {
    const size_t Tab = Line.find(Separator, From);
    Result.push_back(Line.substr(From, Tab - From));
    if (Tab == std::string_view::npos) return Result;
    From = Tab + 1;
  }
}

}  // namespace

bool ReadFreePascalLine(std::string_view Line, TCompilerMessage& Message) {
  if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
  for (const TKind& Kind : Kinds) {
    const std::string Marker = std::string(Kind.Word) + ": ";
    size_t At = Line.find(Marker);
    if (At == std::string_view::npos) continue;
    // Fresh for each kind, so numbers from a place that failed to parse reach neither the next try
    // nor the caller; Message is assigned only on success.
    TCompilerMessage Found;
    if (At != 0) {
      // A marker inside the line counts only after a place and one space. In "T.PAS(12,5) Error:
      // x" At is 12, and the place is the 11 characters before the space.
      if (Line[At - 1] != ' ' || !ReadPlace(Line.substr(0, At - 1), Found)) continue;
    }
    Found.Severity = Kind.Severity;
    Found.Text = std::string(Line.substr(At + Marker.size()));
    if (IsWindUp(Found.Text)) return false;
    Message = std::move(Found);
    return true;
  }
  return false;
}

// Always six fields, tag first, which is the count and order ReadCompileRecord tests for; a change
// here must be made there too.
std::string MessageRecordLine(const TCompilerMessage& M) {
  std::string Line(MessageTag);
  for (const std::string& Field : {M.Severity, OneField(M.File), std::to_string(M.Line),
                                   std::to_string(M.Col), OneField(M.Text)})
    Line.append(1, Separator).append(Field);
  return Line + "\n";
}

std::string StatusRecordLine(int Status) {
  return std::string(StatusTag) + Separator + std::to_string(Status) + "\n";
}

TCompileRecord ReadCompileRecord(std::string_view Text) {
  TCompileRecord Record;
  for (size_t From = 0; From < Text.size();) {
    size_t End = Text.find('\n', From);
    // A last line without a line end is still read; From then passes the end of Text and stops the
    // loop.
    if (End == std::string_view::npos) End = Text.size();
    const std::vector<std::string_view> F = Fields(Text.substr(From, End - From));
    From = End + 1;
    TCompilerMessage M;
    if (F.size() == 6 && F[0] == MessageTag && ReadNumber(F[3], M.Line) && ReadNumber(F[4], M.Col)) {
      M.Severity = std::string(F[1]);
      M.File = std::string(F[2]);
      M.Text = std::string(F[5]);
      Record.Messages.push_back(std::move(M));
    } else if (F.size() == 2 && F[0] == StatusTag) {
      int Status = 0;
      const auto [Ptr, Error] = std::from_chars(F[1].data(), F[1].data() + F[1].size(), Status);
      // Status is stored only when the whole field is a number; otherwise it keeps its earlier
      // value, -1 if no status line was good.
      if (Error == std::errc() && Ptr == F[1].data() + F[1].size()) Record.Status = Status;
    }
  }
  return Record;
}
