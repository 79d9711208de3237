// The generation run as the workbench shows it.
#include "workbench/generation_ui.h"

#include <cctype>

#include "grammar/generation_state.h"
#include "grammar/output_sink.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/symbol_list_windows.h"
#include "inspectors/syntax_tree_window.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "vision/menus/status_line.h"
#include "workbench/commands.h"
#include "workbench/generating_window.h"
#include "workbench/generation_error_box.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/open_grammar_file.h"

namespace {

// A key the status line binds to a command: it must not end the wait, whether its
// command is enabled (then it arrives as that command) or not (then as the bare key).
bool IsStatusKey(const TEvent& Event) {
  // Without a status line no key is bound, so any key may end the wait.
  if (StatusLine == nullptr) return false;
  for (const TStatusItem* Item = StatusLine->Items; Item != nullptr; Item = Item->Next)
    if (Item->KeyCode == Event.KeyCode) return true;
  return false;
}

}  // namespace

// Takes the progress window off the desktop even when a run ends without closing it; after an
// explicit CloseProgress it does nothing.
TWorkbenchGenerationUI::~TWorkbenchGenerationUI() { CloseProgress(); }

TGrammarSource* TWorkbenchGenerationUI::FindGrammar() { return ActiveGrammarWindow(); }

bool TWorkbenchGenerationUI::IsGrammarExtension(std::string_view Ext) const {
  constexpr std::string_view Grammar = ".GRM";
  // Equal lengths keep the index into Grammar in range below: ".grm" passes, ".GRMX" stops here.
  if (Ext.size() != Grammar.size()) return false;
  for (size_t I = 0; I < Ext.size(); ++I)
    if (std::toupper(static_cast<unsigned char>(Ext[I])) != Grammar[I]) return false;
  return true;
}

void TWorkbenchGenerationUI::OpenProgress(const std::string& FileText, const std::string& DirText) {
  // Progress stays null when the window could not be inserted; the methods that use it then do
  // nothing and the run goes on without it.
  Progress = static_cast<TGeneratingWindow*>(
      Application->InsertWindow(new TGeneratingWindow(FileText, DirText)));
}

void TWorkbenchGenerationUI::ShowProgress(const std::string& Text, bool WaitHint) {
  // The "::" picks the free function; the bare name would find this method.
  if (Progress != nullptr) ::ShowProgress(Text, WaitHint, Progress);
}

// Without a progress window there is nothing to read, so nothing to wait for.
void TWorkbenchGenerationUI::WaitForKeyOrClick() {
  if (Progress == nullptr) return;
  TEvent Event;
  // Whatever does not end the wait is dropped, commands included. Events come through the
  // application, whose GetEvent blanks clicks of other buttons than the left one, so those do not
  // end it either.
  do Application->GetEvent(Event);
  while (!(Event.What == evKeyDown && !IsStatusKey(Event)) && Event.What != evMouseDown);
}

void TWorkbenchGenerationUI::CloseProgress() {
  if (Progress == nullptr) return;
  Destroy(Progress);
  // Cleared so that a second call, such as the destructor's, does not destroy the window twice.
  Progress = nullptr;
}

void TWorkbenchGenerationUI::ShowError(const std::string& Text) {
  MessageBox(Text, mfError | mfOKButton);
}

void TWorkbenchGenerationUI::ShowGenError(const std::string& Msg, TSourcePos Where) {
  // The cast gives null when the run had no grammar window; the box then shows without moving a
  // cursor.
  ShowGenerationError(dynamic_cast<TGrammarEditWindow*>(CompiledWindow), Msg, Where);
}

std::string TWorkbenchGenerationUI::OutputRefusal(const std::string& Path) {
  const std::string Grammar = OpenGrammarFile(Path);
  return Grammar.empty() ? std::string() : std::string(SourceRefusal) + " " + Grammar;
}

void TWorkbenchGenerationUI::ShowOutputFailure(const std::string& Path, const std::string& Reason) {
  std::string Why = Reason;
  if (!Why.empty()) Why[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(Why[0])));
  MessageBox("\x03" "Cannot write " + Path + "\x0D\x03" + Why, mfError | mfOKButton);
}

void TWorkbenchGenerationUI::RefreshInspectors() {
  // Message returns the view that answered the broadcast, or null when no such window is open, so
  // only open lists are refreshed.
  for (uint16_t Find : {cmFindPonctuation, cmFindKeyWords})
    if (auto* List = dynamic_cast<TSymbolListWindow*>(Message(DeskTop, evBroadcast, Find, nullptr)))
      List->RefreshList();
  if (auto* Tree = dynamic_cast<TSyntaxTreeWindow*>(Message(DeskTop, evBroadcast, cmFindSyntaxTree, nullptr)))
    Tree->RefreshTree();
}

void TWorkbenchGenerationUI::EnableCommands() {
  // Qualified, since the bare name would find this method instead of the framework's.
  TView::EnableCommands({cmSyntaxTree, cmPonctuation, cmKeyWords, cmMake});
}

void GenerateGrammar() {
  // Being a local object, UI closes its progress window when this function is left, however the
  // run ended.
  TWorkbenchGenerationUI UI;
  RunGeneration(UI);
}
