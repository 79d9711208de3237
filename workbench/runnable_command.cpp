// The Generate runnable command.
#include "workbench/runnable_command.h"

#include "analysis/runnable_classes.h"
#include "analysis/try_file.h"
#include "grammar/generation_state.h"
#include "grammar/runnable_program.h"
#include "workbench/generation_ui.h"
#include "workbench/grammar_edit_window.h"

void GenerateRunnableGrammar() {
  TWorkbenchGenerationUI UI;
  TTryFile Saved;
  if (const TGrammarEditWindow* Window = ActiveGrammarWindow()) {
    std::string Problem;
    if (!LoadTryFile(TryFileName(Window->GrammarTitle()), Saved, Problem)) {
      UI.ShowError("\x03" + Problem);
      return;
    }
  }
  const TWordClassOf ClassOf = RunnableClassOf(std::move(Saved.Classes));
  // Always a program: the progress window says so, and the style chosen stays for F9.
  const uint8_t Style = OutputStyle;
  OutputStyle = 0;
  RunGeneration(UI, [&ClassOf](TGrammarSource& Source, TOutputSink& Output, std::string_view Name) {
    GenerateRunnable(Source, Output, Name, ClassOf);
  });
  OutputStyle = Style;
}
