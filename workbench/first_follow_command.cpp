// First/Follow: the editor's text read into a model of its own, its sets computed and shown;
// the last generation's state and its inspectors are left as they were.
#include "workbench/first_follow_command.h"

#include "analysis/first_follow.h"
#include "analysis/grammar_model.h"
#include "dos/fsplit.h"
#include "grammar/generation_state.h"
#include "inspectors/first_follow_window.h"
#include "inspectors/inspector_commands.h"
#include "vision/dialogs/message_box.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/grammar_window_place.h"
#include "workbench/help_contexts.h"

void ShowFirstFollowSets() {
  TGrammarEditWindow* Window = GrammarInView();
  if (Window == nullptr) {
    MessageBox(FirstFollowNoGrammarText, mfError | mfOKButton);
    return;
  }
  const std::string Title = Window->GrammarTitle();
  TGrammarModel Model;
  TFirstFollow Sets;
  if (!BuildModel(Title, Window->CurrentText(), OutputStyle, false, Model) ||
      !ComputeFirstFollow(Model, Sets)) {
    MessageBox(FirstFollowNoMemoryText, mfError | mfOKButton);
    return;
  }
  RememberShownGrammar(cmFindFirstFollow, Window);
  std::string Dir, Name, Ext;
  FSplit(Title, Dir, Name, Ext);
  ShowFirstFollow(Model, Sets, Name + Ext, [Place = TGrammarWindowPlace(Window)](TSourcePos Where) {
    if (TGrammarEditWindow* Target = Place.Find()) ShowGrammarPlace(Target, Where, cmFindFirstFollow);
  }, hcFirstFollow);
}
