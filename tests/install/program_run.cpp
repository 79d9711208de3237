// Running a program in a shell and reading back what it wrote.
#include "program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

std::string FileText(const fs::path& Path) {
  std::ifstream In(Path, std::ios::binary);
  std::stringstream Text;
  Text << In.rdbuf();
  return Text.str();
}

fs::path MakeTestDirectory() {
  char Template[] = "/tmp/veldor-inst-XXXXXX";
  return mkdtemp(Template) != nullptr ? fs::path(Template) : fs::path();
}

std::string Quoted(const std::string& Word) {
  std::string Result = "'";
  for (char C : Word) Result += C == '\'' ? std::string("'\\''") : std::string(1, C);
  return Result + "'";
}

TProgramRun RunProgram(const std::string& Command, const fs::path& Dir) {
  const fs::path Out = Dir / ".run.out", Err = Dir / ".run.err";
  const std::string Line = "cd " + Quoted(Dir.string()) + " && (" + Command + ") </dev/null >" +
                           Quoted(Out.string()) + " 2>" + Quoted(Err.string());
  const int Raw = std::system(Line.c_str());
  TProgramRun Run;
  if (Raw != -1 && WIFEXITED(Raw)) Run.Status = WEXITSTATUS(Raw);
  Run.Out = FileText(Out);
  Run.Err = FileText(Err);
  fs::remove(Out);
  fs::remove(Err);
  return Run;
}
