// TGrammarApp: start-up (clipboard window, greyed commands), the palette, the event source
// with its help request, and the dispatch of the workbench's commands to their operations.
#include "workbench/grammar_app.h"

#include "dos/print_str.h"
#include "inspectors/debug_menu.h"
#include "inspectors/try_window.h"
#include "vision/app/desktop.h"
#include "vision/editors/edit_window.h"
#include "vision/editors/editor.h"
#include "vision/editors/editor_dialog.h"
#include "vision/editors/std_editor_dialog.h"
#include "vision/help/help_file.h"
#include "vision/help/help_palette.h"
#include "vision/views/commands.h"
#include "workbench/about_box.h"
#include "workbench/check_command.h"
#include "workbench/commands.h"
#include "workbench/context_help.h"
#include "workbench/desktop_commands.h"
#include "workbench/file_commands.h"
#include "workbench/first_follow_command.h"
#include "workbench/generation_ui.h"
#include "workbench/grammar_edit_window.h"
#include "workbench/grammar_window_place.h"
#include "workbench/help_contexts.h"
#include "workbench/make_command.h"
#include "workbench/output_style.h"
#include "workbench/runnable_command.h"
#include "workbench/screen_mode.h"

namespace {

constexpr const char* ShellMessage = "Type Exit to return to VELDOR ...";

}  // namespace

TGrammarApp::TGrammarApp(std::unique_ptr<Backend> ABackend) : TApplication(std::move(ABackend)) {
  EditorDialog = StdEditorDialog;
  InitViews();
  RegisterHelpFile();
  MakeClipboardWindow();
  DisableCommands({cmSave, cmSaveAs});  // a file editor enables them while selected
  DisableGrammarCommands();
}

TGrammarApp::~TGrammarApp() {
  CancelCheck();
  CancelFirstFollow();
}

void TGrammarApp::MakeClipboardWindow() {
  auto* Window = new TEditWindow(DeskTop->GetExtent(), "", wnNoNumber);
  if (ValidView(Window) == nullptr) return;
  Window->Hide();
  InsertWindow(Window);
  ClipboardWindow = Window;
  Clipboard = Window->Editor;
  Clipboard->CanUndo = false;
}

// The colour palette with the help colours after it, whatever the screen: 135 entries.
const TPalette* TGrammarApp::GetPalette() const { return &CAppColorWithHelp(); }

void TGrammarApp::GetEvent(TEvent& Event) {
  TApplication::GetEvent(Event);
  if (Event.What == evCommand && Event.Command == cmHelp) ServeHelpRequest(Event);
  if (Event.What == evMouseDown && Event.Buttons != mbLeftButton) Event.What = evNothing;
}

void TGrammarApp::HandleEvent(TEvent& Event) {
  if (HandleCheckEvent(Event) || HandleFirstFollowEvent(Event)) return;
  TApplication::HandleEvent(Event);
  if (Event.What != evCommand) return;
  switch (Event.Command) {
    case cmAbout: ShowAbout(); break;
    case cmGenerate: GenerateGrammar(); break;
    case cmGenerateRunnable: GenerateRunnableGrammar(); break;
    case cmSyntaxTree: ShowSyntaxTree(); break;
    case cmPonctuation: ShowPonctuation(); break;
    case cmShowClipboard: ShowClipboard(ClipboardWindow); break;
    case cmVideoMode: ToggleVideoMode(); break;
    case cmSaveDesktop: SaveDesktop(); break;
    case cmLoadDesktop: LoadDesktop(ClipboardWindow); break;
    case cmOutputStyle: ChooseOutputStyle(); break;
    case cmKeyWords: ShowKeyWords(); break;
    case cmMake: MakeGeneratedFile(); break;
    case cmCheckGrammar: CheckActiveGrammar(); break;
    case cmFirstFollow: ShowFirstFollowSets(); break;
    case cmTryInput: ShowTryWindow(GrammarInView(), hcTryWindow); break;
    case cmSyntaxDiagram: ShowSyntaxDiagram(hcSyntaxDiagram); break;
    case cmNew: NewGrammarWindow(); break;
    case cmOpen: OpenGrammarFile(); break;
    case cmSaveAll: SaveAll(); break;
    case cmChangeDir: ChangeDir(); break;
    case cmCloseAll: CloseAll(ClipboardWindow); break;
    default: break;
  }
  ClearEvent(Event);
}

// Unlike the framework's message, this one ends without a line break: the shell's prompt
// follows on the same line.
void TGrammarApp::WriteShellMsg() { PrintStr(ShellMessage); }
