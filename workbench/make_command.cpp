// Make: the command tail, the choice of command interpreter, and the run of TPC on the
// generated file with the workbench suspended around it.
#include "workbench/make_command.h"

#include "dos/dos_memory.h"
#include "dos/exec.h"
#include "dos/fsplit.h"
#include "dos/get_env.h"
#include "dos/program_path.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "vision/app/application.h"
#include "vision/dialogs/message_box.h"
#include "workbench/grammar_edit_window.h"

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
  return ProgramDir + BundledInterpreter;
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
  RunAside(CommandInterpreter(ProgramDir), MakeTail(Dir, Name));
  if (DosError != deNone) MessageBox(DosErrorText(DosError), mfError | mfOKButton);
}
