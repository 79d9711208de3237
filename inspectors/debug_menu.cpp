// ShowSyntaxTree, ShowKeyWords, ShowPonctuation: one pattern. Refuse without a generated
// grammar, refuse a second window for it, otherwise make the window and put it on the desktop.
#include "inspectors/debug_menu.h"

#include <string>

#include "grammar/generation_state.h"
#include "inspectors/inspector_commands.h"
#include "inspectors/inspector_window.h"
#include "inspectors/symbol_list_windows.h"
#include "inspectors/syntax_diagram_window.h"
#include "inspectors/syntax_tree_window.h"
#include "vision/app/desktop.h"
#include "vision/editors/edit_window.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"

namespace {

template <class TMake>
void ShowInspector(uint16_t FindCommand, const char* Label, TMake Make) {
  if (CompiledWindow == nullptr) {
    MessageBox(NotCompiledText, mfError | mfOKButton);
    return;
  }
  if (TView* Open = Message(DeskTop, evBroadcast, FindCommand, nullptr)) {
    auto* Inspector = static_cast<TInspectorWindow*>(Open);
    MessageBox("\x03" + Inspector->GetGrammarName() + Label + "\x0D\x03" "already opened",
               mfError | mfOKButton);
    return;
  }
  Application->InsertWindow(Make());
}

}  // namespace

void ShowSyntaxTree() {
  ShowInspector(cmFindSyntaxTree, " Syntax Tree Window", [] { return new TSyntaxTreeWindow(); });
}

void ShowKeyWords() {
  ShowInspector(cmFindKeyWords, " Key Words Window",
                [] { return new TKeyWordsWindow(CompiledWindow); });
}

void ShowPonctuation() {
  ShowInspector(cmFindPonctuation, " Ponctuation List Window",
                [] { return new TPonctuationWindow(CompiledWindow); });
}

// Opened over the lower half of the desktop, the whole width, under the grammar window.
void ShowSyntaxDiagram(uint16_t AHelpCtx) {
  if (TView* Open = Message(DeskTop, evBroadcast, cmFindSyntaxDiagram, nullptr)) {
    Open->Select();
    return;
  }
  TRect Bounds = DeskTop->GetExtent();
  Bounds.A.Y = Bounds.B.Y / 2;
  // The grammar window it follows moves out of the way, into the upper half.
  if (TEditWindow* Grammar = FrontGrammarWindow(); Grammar != nullptr) {
    TRect Upper = Grammar->GetBounds();
    if (Upper.B.Y > Bounds.A.Y && Upper.A.Y < Bounds.A.Y) {
      Upper.B.Y = Bounds.A.Y;
      Grammar->Locate(Upper);
    }
  }
  auto* Window = new TSyntaxDiagramWindow(Bounds);
  Window->HelpCtx = AHelpCtx;
  Application->InsertWindow(Window);
}
