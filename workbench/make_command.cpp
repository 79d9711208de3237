// Make: the command tail, the choice of command interpreter, and the run of TPC on the
// generated file with the workbench suspended around it.
#include "workbench/make_command.h"

#include "dos/get_env.h"

namespace {

constexpr const char* CompilerName = "D:\\TP\\BIN\\TPC";
constexpr const char* CompilerOptions = "/C/F/TD:\\TP\\BIN";
constexpr const char* BundledInterpreter = "command";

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
