// Opening the grammar files named on the command line.
#include "workbench/start_files.h"

#include <sys/stat.h>

#include <cerrno>

#include "dos/fexpand.h"
#include "dos/fsplit.h"
#include "vision/app/program.h"
#include "vision/editors/file_editor.h"
#include "vision/views/commands.h"
#include "workbench/file_commands.h"
#include "workbench/grammar_edit_window.h"

std::string StartFileName(const std::string& Argument) {
  std::string Dir, Name, Ext;
  FSplit(Argument, Dir, Name, Ext);
  return Ext.empty() ? Argument + ".GRM" : Argument;
}

namespace {

// Nothing at all by that name, not even a dangling link: the name of a file still to be made.
bool IsNewName(const std::string& Path) {
  struct stat Status;
  return ::lstat(Path.c_str(), &Status) != 0 && errno == ENOENT;
}

// An empty window that Save writes to Path, as a saved Untitled window would be.
void OpenNewGrammarWindow(const std::string& Path) {
  TGrammarEditWindow* Window = OpenGrammarWindow(NewWindowBounds(), "");
  if (Window == nullptr) return;
  Window->Editor->FileName = Path;
  Message(Window, evBroadcast, cmUpdateTitle, nullptr);
}

}  // namespace

void OpenStartFiles(const std::vector<std::string>& Arguments) {
  if (Arguments.empty()) return;
  Application->Redraw();  // an error box stands over the desktop, not over the shell's screen
  for (const std::string& Argument : Arguments) {
    const std::string Path = FExpand(StartFileName(Argument));
    if (IsNewName(Path)) OpenNewGrammarWindow(Path);
    else OpenGrammarWindow(NewWindowBounds(), Path);
  }
  EnableGrammarCommands();
}
