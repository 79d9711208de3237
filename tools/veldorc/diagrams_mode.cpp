// veldorc --diagrams: reads the grammar as the workbench would, builds its model apart from
// any run, and writes the page once the grammar is known to generate.
#include "tools/veldorc/diagrams_mode.h"

#include "analysis/grammar_model.h"
#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "grammar/output_sink.h"
#include "tools/veldorc/diagram_html.h"
#include "tools/veldorc/grammar_file.h"

int DiagramsMode(const std::string& Output, const std::string& Path) {
  std::string Dir, Name, Ext;
  FSplit(Path, Dir, Name, Ext);
  TGrammarFile Grammar(Path);
  if (const int Status = LoadGrammarFile(Grammar); Status != ExitDone) return Status;
  TGrammarModel Model;
  if (!BuildModel(Path, Grammar.GrammarText().Contents(), OutputStyle, false, Model))
    return FileTrouble(Path, "not enough memory to draw the grammar");
  if (Model.Outcome != TModelOutcome::Generated) return GrammarError(Path, Model.ErrorPos, Model.ErrorMsg);
  TFileSink Page(Output, Path);
  WriteDiagramsHtml(Model, Name, Page);
  if (!Page.Close()) return FileTrouble(Output, "cannot write: " + Page.FailureReason());
  return ExitDone;
}
