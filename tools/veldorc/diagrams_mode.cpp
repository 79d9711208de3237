// veldorc --diagrams: reads the grammar as the workbench would, builds its model apart from
// any run, and writes the page once the grammar is known to generate.
#include "tools/veldorc/diagrams_mode.h"

#include <sys/stat.h>

#include <iostream>

#include "analysis/grammar_model.h"
#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "grammar/output_sink.h"
#include "tools/veldorc/diagram_html.h"
#include "tools/veldorc/grammar_file.h"

namespace {

// Output names the grammar file itself, under its own name or another (a link, "./").
bool IsTheGrammar(const std::string& Output, const std::string& Path) {
  struct stat Out {}, Grammar {};
  return stat(Output.c_str(), &Out) == 0 && stat(Path.c_str(), &Grammar) == 0 &&
         Out.st_dev == Grammar.st_dev && Out.st_ino == Grammar.st_ino;
}

}  // namespace

int DiagramsMode(const std::string& Output, const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  TGrammarFile Grammar(Path);
  if (const int Status = LoadGrammarFile(Grammar); Status != ExitDone) return Status;
  TGrammarModel Model;
  if (!BuildModel(Path, Grammar.GrammarText().Contents(), OutputStyle, false, Model))
    return FileTrouble(Path, "not enough memory to draw the grammar");
  if (Model.Outcome != TModelOutcome::Generated) {
    std::cerr << Path << ':' << Model.ErrorPos.Line << ':' << Model.ErrorPos.Col << ": "
              << Model.ErrorMsg << '\n';
    return ExitGenError;
  }
  if (IsTheGrammar(Output, Path))
    return FileTrouble(Output, "cannot write: it is the grammar file");
  TFileSink Page(Output);
  WriteDiagramsHtml(Model, Name, Page);
  if (!Page.Close()) return FileTrouble(Output, "cannot write: " + Page.FailureReason());
  return ExitDone;
}
