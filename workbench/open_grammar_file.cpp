// OpenGrammarFile: each grammar window on the desktop, compared by device and inode.
#include "workbench/open_grammar_file.h"

#include "dos/file_replacement.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "workbench/grammar_edit_window.h"

std::string OpenGrammarFile(const std::string& Path) {
  for (TView* View = DeskTop->Last; View != nullptr; View = View->PrevView()) {
    auto* Window = dynamic_cast<TGrammarEditWindow*>(View);
    if (Window == nullptr || Window->Editor->FileName.empty()) continue;
    if (IsSameFile(Path, Window->Editor->FileName)) return Window->Editor->FileName;
  }
  return {};
}
