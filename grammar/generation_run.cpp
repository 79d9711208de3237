// RunGeneration: the order of one Generate command's steps, shared by the workbench
// and veldorc, which show them through TGenerationUI.
#include "grammar/generation_run.h"

#include "dos/fexpand.h"
#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "grammar/grammar_source.h"
#include "grammar/grammar_tree.h"
#include "grammar/output_frame.h"
#include "grammar/output_sink.h"

namespace {

void ReportError(TGenerationUI& UI) { UI.ShowGenError(GenErrorMsg, GenErrorPos); }

}  // namespace

// Drops the position; a front end that can show it overrides this.
void TGenerationUI::ShowGenError(const std::string& Msg, TSourcePos) { ShowError("\x03" + Msg); }

TGenerationOutcome RunGeneration(TGenerationUI& UI) { return RunGeneration(UI, GenerateCode); }

TGenerationOutcome RunGeneration(TGenerationUI& UI, const TCodeGenerator& Generate) {
  TGrammarSource* Window = UI.FindGrammar();
  if (!Window) {
    UI.ShowError(NameRefusalText);
    return TGenerationOutcome::Refused;
  }
  std::string Dir, Name, Ext;
  FSplit(Window->GrammarTitle(), Dir, Name, Ext);
  if (!UI.IsGrammarExtension(Ext)) {
    UI.ShowError(NameRefusalText);
    return TGenerationOutcome::Refused;
  }
  UI.OpenProgress(Name + ".PAS", Dir);
  UI.ShowProgress(BuildingText, false);
  BuildTree(*Window);
  if (GenError) {
    UI.CloseProgress();
    ReportError(UI);
    return TGenerationOutcome::TreeError;
  }
  const std::string OutputPath = FExpand(Name + ".PAS");
  if (const std::string Why = UI.OutputRefusal(OutputPath); !Why.empty()) {
    UI.CloseProgress();
    UI.ShowOutputFailure(OutputPath, Why);
    return TGenerationOutcome::OutputFailed;
  }
  TFileSink Output(OutputPath, Window->GrammarTitle());
  if (!Output.Failed()) {
    UI.ShowProgress(WritingText, false);
    Generate(*Window, Output, Name);
  }
  if (!Output.Close()) {
    UI.CloseProgress();
    UI.ShowOutputFailure(OutputPath, Output.FailureReason());
    return TGenerationOutcome::OutputFailed;
  }
  if (GenError) {
    UI.CloseProgress();
    ReportError(UI);
    return TGenerationOutcome::WriteError;
  }
  UI.ShowProgress(DoneText, true);
  UI.WaitForKeyOrClick();
  UI.CloseProgress();
  UI.RefreshInspectors();
  UI.EnableCommands();
  return TGenerationOutcome::Done;
}
