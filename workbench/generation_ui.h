// The workbench's side of a generation run: the grammar window, the progress window, the
// wait, the message boxes, the refresh of the inspectors and the commands it enables.
#pragma once

#include <string>
#include <string_view>

#include "grammar/generation_run.h"

class TGeneratingWindow;

class TWorkbenchGenerationUI : public TGenerationUI {
public:
  ~TWorkbenchGenerationUI() override;
  TGrammarSource* FindGrammar() override;
  // ".GRM" in any case: Linux file names keep the case they were given.
  bool IsGrammarExtension(std::string_view Ext) const override;
  void OpenProgress(const std::string& FileText, const std::string& DirText) override;
  void ShowProgress(const std::string& Text, bool WaitHint) override;
  void WaitForKeyOrClick() override;
  void CloseProgress() override;
  void ShowError(const std::string& Text) override;
  // The error box, with the grammar window's cursor on the error.
  void ShowGenError(const std::string& Msg, TSourcePos Where) override;
  std::string OutputRefusal(const std::string& Path) override;   // another open grammar
  void ShowOutputFailure(const std::string& Path, const std::string& Reason) override;
  void RefreshInspectors() override;
  void EnableCommands() override;

private:
  TGeneratingWindow* Progress = nullptr;  // on the desktop while the run shows it
};

// The Generate command: runs the generation on the active window; when it fails, the
// grammar window's cursor is on the error from the moment the error box shows.
void GenerateGrammar();
