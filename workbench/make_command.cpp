// Make: the command tail, the choice of command interpreter, and the run of TPC on the
// generated file with the workbench suspended around it; through the bundled interpreter,
// the compiler's messages shown afterwards.
#include "workbench/make_command.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>
#include <system_error>

#include "dos/dos_memory.h"
#include "dos/exec.h"
#include "dos/fexpand.h"
#include "dos/fsplit.h"
#include "dos/get_env.h"
#include "dos/program_path.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "vision/app/application.h"
#include "vision/dialogs/message_box.h"
#include "workbench/compile_record_file.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/installed_files.h"
#include "workbench/make_messages.h"
#include "workbench/make_report.h"

namespace {

constexpr const char* CompilerName = "D:\\TP\\BIN\\TPC";
constexpr const char* CompilerOptions = "/C/F/TD:\\TP\\BIN";
constexpr const char* BundledInterpreter = "command";

void Refuse(const char* Text) { MessageBox(Text, mfError | mfOKButton); }

// Runs the interpreter with the workbench stepped aside, in the platform's order.
void RunAside(const std::string& Interpreter, const std::vector<std::string>& Tail) {
  auto* App = static_cast<TApplication*>(Application);
  App->Suspend();
  DoneDosMem();
  SwapVectors();
  Exec(Interpreter, Tail);
  SwapVectors();
  InitDosMem();
  App->Resume();                       // redraws the whole application
}

// When each file the compiler may write was last written: NAME, a program, and NAME.ppu, a
// unit, beside the .PAS; file_time_type::min() for one that is not there.
using TOutputTimes = std::array<std::filesystem::file_time_type, 2>;

std::array<std::string, 2> OutputNames(const std::string& Name) { return {Name, Name + ".ppu"}; }

TOutputTimes OutputTimes(const std::string& Dir, const std::string& Name) {
  TOutputTimes Times;
  const std::array<std::string, 2> Names = OutputNames(Name);
  for (size_t I = 0; I < Names.size(); ++I) {
    std::error_code Error;
    Times[I] = std::filesystem::last_write_time(Dir + Names[I], Error);
    if (Error) Times[I] = std::filesystem::file_time_type::min();
  }
  return Times;
}

// The output the compiler wrote: the one whose time moved, or "".
std::string WrittenOutput(const std::string& Dir, const std::string& Name, const TOutputTimes& Before) {
  const TOutputTimes After = OutputTimes(Dir, Name);
  const std::array<std::string, 2> Names = OutputNames(Name);
  for (size_t I = 0; I < Names.size(); ++I)
    if (After[I] != Before[I]) return Names[I];
  return {};
}

// The file's text; "" when it cannot be read or memory runs out (the messages then go
// without their code lines and rules).
std::string FileText(const std::string& Path) noexcept {
  try {
    std::ifstream In(Path, std::ios::binary);
    std::stringstream Text;
    Text << In.rdbuf();
    return Text.str();
  } catch (const std::bad_alloc&) {
    return {};
  }
}

void ReportDosError() {
  if (DosError != deNone) MessageBox(DosErrorText(DosError), mfError | mfOKButton);
}

// Make through the bundled interpreter: the compiler's messages recorded, then listed.
void MakeRecorded(const std::string& Interpreter, const TGrammarEditWindow& Window, const std::string& Dir,
                  const std::string& Name) {
  const std::string Title = Window.GrammarTitle();
  const TOutputTimes Before = OutputTimes(Dir, Name);
  TCompileRecord Record;
  {
    TCompileRecordFile RecordFile;
    RunAside(Interpreter, MakeTail(Dir, Name));
    Record = RecordFile.Read();
  }
  if (DosError != deNone) return ReportDosError();
  if (Record.Status < 0) return;
  TMakeRun Run;
  Run.PasPath = Dir + Name + ".PAS";
  Run.PasCode = FileText(Run.PasPath);
  Run.GrammarPath = Title;
  Run.Tree = CurrentTree.get();
  Run.Written = WrittenOutput(Dir, Name, Before);
  Run.ShortNames = Dir == FExpand("");
  Run.Grammar = Window.GetSerial();
  ShowMakeReport(MakeReport(Record, Run), Run);
}

}  // namespace

std::string DosErrorText(int ADosError) {
  return "\x03" "Dos Error #" + std::to_string(ADosError) + " reported";
}

std::vector<std::string> MakeTail(const std::string& Dir, const std::string& Name) {
  return {"/C", CompilerName, CompilerOptions, Dir + Name + ".PAS"};
}

std::string CommandInterpreter(const std::string& ProgramDir) {
  std::string ComSpec = GetEnv("COMSPEC");
  if (!ComSpec.empty()) return ComSpec;
  std::string Installed = FindHelperProgram(ProgramDir, BundledInterpreter);
  return Installed.empty() ? ProgramDir + BundledInterpreter : Installed;
}

void MakeGeneratedFile() {
  TGrammarEditWindow* Window = ActiveGrammarWindow();
  if (Window == nullptr) return Refuse(MakeNoGrammarText);
  std::string Title = Window->GrammarTitle();
  if (CompiledWindow == nullptr || CompiledWindow->GrammarTitle() != Title)
    return Refuse(MakeNotGeneratedText);
  std::string Dir, Name, Ext, ProgramDir, ProgramName, ProgramExt;
  FSplit(Title, Dir, Name, Ext);
  FSplit(ProgramPath(), ProgramDir, ProgramName, ProgramExt);
  const std::string Interpreter = CommandInterpreter(ProgramDir);
  if (GetEnv("COMSPEC").empty()) return MakeRecorded(Interpreter, *Window, Dir, Name);
  RunAside(Interpreter, MakeTail(Dir, Name));  // the user's own interpreter: nothing recorded
  ReportDosError();
}
