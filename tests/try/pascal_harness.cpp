// The harness written into the generated Pascal, the compiler's run and the program's runs,
// each a child process watched with a time limit.
#include "tests/try/pascal_harness.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "tests/try/child_process.h"

namespace {

// Declared right after the program heading: before the generated procedures, so the
// Writeln here stands for the system's in them, and the harness's own output goes through
// HarnessEnd, declared before it.
constexpr const char* Prelude =
    "var HarnessIn : Text;\r\n"
    "    HarnessReads : Longint;\r\n"
    "procedure HarnessEnd(S : AnsiString);\r\n"
    "begin\r\n"
    "  Writeln(HarnessReads, ' ', S);\r\n"
    "  Halt(0);\r\n"
    "end;\r\n"
    "procedure Writeln(S : AnsiString);\r\n"
    "begin\r\n"
    "  HarnessEnd('ERROR ' + S);\r\n"
    "end;\r\n";

// The search text must match the generated code byte for byte, CR LF line ends included. A change
// in how the generator writes this empty procedure makes HarnessSource return an empty string.
constexpr const char* ReadStub = "procedure LisSymbole;\r\nbegin\r\nend;\r\n";
// HarnessReads doubles as the sign that the file is open: the first call finds 0 and opens it.
// Every call counts, also at the end of the file, where each further call gives SymbFin again.
// With three ordinals the fourth call gives SymbFin and leaves the count at 4.
constexpr const char* ReadBody =
    "procedure LisSymbole;\r\n"
    "var N : Integer;\r\n"
    "begin\r\n"
    "  if HarnessReads = 0 then\r\n"
    "  begin\r\n"
    "    Assign(HarnessIn, ParamStr(1));\r\n"
    "    Reset(HarnessIn);\r\n"
    "  end;\r\n"
    "  Inc(HarnessReads);\r\n"
    "  if Eof(HarnessIn) then TypeSymbole := SymbFin\r\n"
    "  else\r\n"
    "  begin\r\n"
    "    Readln(HarnessIn, N);\r\n"
    "    TypeSymbole := TSymbole(N);\r\n"
    "  end;\r\n"
    "end;\r\n";

constexpr const char* ErrorStub = "procedure AfficheErreur(PErreur : string);\r\nbegin\r\nend;\r\n";
// HarnessEnd halts the program, so nothing the parser does after its first error reaches the
// output.
constexpr const char* ErrorBody =
    "procedure AfficheErreur(PErreur : string);\r\n"
    "begin\r\n"
    "  HarnessEnd('ERROR ' + PErreur);\r\n"
    "end;\r\n";

constexpr const char* MainEnd = "\r\n  End.\r\n";
// ACCEPT is written only when the first line did not halt: a parser that returns with symbols left
// over ends as an error.
constexpr const char* CheckedEnd =
    "\r\n  if TypeSymbole <> SymbFin then HarnessEnd('ERROR end of input expected');\r\n"
    "  HarnessEnd('ACCEPT');\r\n"
    "  End.\r\n";

// When From does not occur, Text stays as it was and the result is false.
bool ReplaceOnce(std::string& Text, const std::string& From, const std::string& To, bool Last) {
  const size_t At = Last ? Text.rfind(From) : Text.find(From);
  if (At == std::string::npos) return false;
  Text.replace(At, From.size(), To);
  return true;
}

}  // namespace

std::string HarnessSource(const std::string& Code) {
  std::string Text = Code;
  const size_t Heading = Text.find("\r\n");
  if (!Text.starts_with("Program ") || Heading == std::string::npos) return {};
  // The 2 steps over the CR LF of the heading, so the prelude starts on a line of its own.
  Text.insert(Heading + 2, Prelude);
  // The end of the main block is sought from the back, because it is the last one that closes the
  // program. One missing piece gives an empty result, so a half-edited text never reaches the
  // compiler.
  if (!ReplaceOnce(Text, ReadStub, ReadBody, false) ||
      !ReplaceOnce(Text, ErrorStub, ErrorBody, false) ||
      !ReplaceOnce(Text, MainEnd, CheckedEnd, true)) {
    return {};
  }
  return Text;
}

TPascalHarness::TPascalHarness(const std::string& Dir) {
  std::string Pattern = Dir + "/pascal.XXXXXX";
  // mkdtemp writes the chosen name over the X's in place. When it fails, Work stays empty, which
  // Compile and the destructor test for.
  if (mkdtemp(Pattern.data()) != nullptr) Work = Pattern;
}

TPascalHarness::~TPascalHarness() {
  std::error_code Ignored;
  // The overload with an error code keeps a failed removal from throwing out of the destructor.
  if (!Work.empty()) std::filesystem::remove_all(Work, Ignored);
}

bool TPascalHarness::Compile(const std::string& Code, std::string& Log) {
  const std::string Source = HarnessSource(Code);
  if (Work.empty() || Source.empty()) {
    Log = "no harness: the code has not the expected frame";
    return false;
  }
  // The unnamed stream is closed at the end of this statement, so the source is on disk before fpc
  // starts.
  std::ofstream(Work + "/PARSER.PAS", std::ios::binary) << Source;
  // A program left by an earlier Compile would otherwise satisfy the exists test below.
  std::filesystem::remove(Work + "/parser");
  const TChildRun Fpc = RunChild({"fpc", "-Mtp", "-v0", "-FE" + Work, "-FU" + Work,
                                  "-o" + Work + "/parser", Work + "/PARSER.PAS"},
                                 "", 60000);
  Log = Fpc.Out + Fpc.Err;
  return Fpc.Exited && Fpc.Status == 0 && std::filesystem::exists(Work + "/parser");
}

TPascalRun TPascalHarness::Run(const std::vector<int>& Ordinals, int LimitMs) {
  {
    // The inner block closes the file before the program opens it. One ordinal goes on each line,
    // since LisSymbole takes a line per Readln.
    std::ofstream Input(Work + "/input", std::ios::binary);
    for (int Ordinal : Ordinals) Input << Ordinal << '\n';
  }
  // End starts as Crash, so each early return below without another value reports a crash.
  TPascalRun Result;
  const TChildRun Program = RunChild({Work + "/parser", Work + "/input"}, "", LimitMs);
  if (Program.TimedOut) {
    Result.End = TPascalEnd::Timeout;
    return Result;
  }
  if (!Program.Exited || Program.Status != 0) return Result;  // a crash
  std::string Out = Program.Out;
  while (!Out.empty() && (Out.back() == '\n' || Out.back() == '\r')) Out.pop_back();
  // The output is the read count, a blank and the outcome: "4 ERROR x" gives Reads 4 and Text "x",
  // the 6 being the length of "ERROR ".
  const size_t Blank = Out.find(' ');
  if (Blank == std::string::npos) return Result;
  Result.Reads = static_cast<uint32_t>(std::strtoul(Out.c_str(), nullptr, 10));
  const std::string What = Out.substr(Blank + 1);
  if (What == "ACCEPT") {
    Result.End = TPascalEnd::Accepted;
  } else if (What.starts_with("ERROR ")) {
    Result.End = TPascalEnd::Error;
    Result.Text = What.substr(6);
  }
  return Result;
}

bool HaveFreePascal() {
  const TChildRun Fpc = RunChild({"fpc", "-iV"}, "", 10000);
  return Fpc.Exited && Fpc.Status == 0;
}
