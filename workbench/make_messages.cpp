// Make's report shown, and its lines' places opened.
#include "workbench/make_messages.h"

#include "inspectors/inspector_commands.h"
#include "inspectors/messages_window.h"
#include "inspectors/tile_beside.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/editors/file_editor.h"
#include "vision/editors/text_file.h"
#include "workbench/file_commands.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/grammar_window_place.h"
#include "workbench/help_contexts.h"

namespace {

// A window without changes of its own follows its file, which a later generation may have
// written anew since the window was opened: the messages' places are in the file as it is.
void FollowTheFile(TGrammarEditWindow& Window) {
  std::string Text;
  if (Window.Editor->Modified ||
      LoadTextFile(Window.Editor->FileName, TEditCore::MaxBufLength, Text) != TLoadResult::Ok)
    return;
  if (Text != Window.CurrentText()) Window.Editor->LoadFile();
}

// Brings the file's window forward, made over the desktop when none is open, with the
// cursor on Where; a file that cannot be read gives the editor's own message.
void OpenPlace(const TMessageEntry& Entry) {
  if (Entry.File.empty()) return;
  TGrammarEditWindow* Window = GrammarWindowOn(Entry.File);
  if (Window != nullptr) FollowTheFile(*Window);
  if (Window == nullptr) Window = OpenGrammarWindow(DeskTop->GetExtent(), Entry.File);
  if (Window == nullptr) return;
  EnableGrammarCommands();
  ShowGrammarPlace(Window, Entry.Diagnostic.Where, cmFindMessages);
}

}  // namespace

void ShowMakeReport(std::vector<TMessageEntry> Lines, const TMakeRun& Run) {
  TMessageSet Set;
  Set.Entries = std::move(Lines);
  Set.Subject = Run.PasPath;
  Set.CompilerForm = true;
  Set.GoTo = OpenPlace;
  Set.HelpCtx = hcMakeMessages;
  Set.Grammar = Run.Grammar;
  TMessagesWindow* Messages = ShowMessages(std::move(Set));
  // The grammar made stays in sight above them.
  if (TGrammarEditWindow* Grammar = GrammarWindowOf(Run.Grammar); Grammar != nullptr && Messages != nullptr)
    KeepAbove(Grammar, Messages);
}
