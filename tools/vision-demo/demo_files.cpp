// The demo's Files menu: the file dialog, the change-directory dialog, an
// outline window, and the help window over the workbench's help file.
#include <string>

#include "dos/current_dir.h"
#include "dos/fsearch.h"
#include "dos/fsplit.h"
#include "dos/program_path.h"
#include "tools/vision-demo/demo_registry.h"
#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/message_box.h"
#include "vision/help/help_window.h"
#include "vision/outline/outline.h"
#include "vision/stddlg/chdir_dialog.h"
#include "vision/stddlg/file_dialog.h"

namespace {

// Registers handlers as menu entries and two of them also as answers to standard commands, so one
// function serves both ways in. The file, directory and help handlers run modal and return when
// the user is done, while the outline window is given to the application and stays open after its
// handler returns.
constexpr uint8_t kFileHistory = 10;
constexpr const char* kHelpFile = "VELDRHLP.HLP";

void RunFileDialog() {
  auto* dialog = static_cast<TFileDialog*>(
      Application->ValidView(new TFileDialog("*", "Open a File", "~N~ame", fdOpenButton | fdHelpButton, kFileHistory)));
  if (dialog == nullptr) return;
  const uint16_t result = DeskTop->ExecView(dialog);
  std::string name;
  // The name is read while the dialog still exists; after a cancel it is simply not used.
  dialog->GetFileName(name);
  Destroy(dialog);
  if (result != cmCancel) MessageBox("\x03You chose\r\x03" + name, mfInformation | mfOKButton);
}

void RunChangeDir() {
  if (Application->ExecuteDialog(new TChDirDialog(cdNormal, kFileHistory), nullptr) != cmCancel) {
    // Asks for the directory again instead of reading it from the dialog, so the message shows the
    // one really in force.
    MessageBox("\x03The current directory is now\r\x03" + GetDir(), mfInformation | mfOKButton);
  }
}

// NewNode takes the text, the first child and then the next sibling. The six group names are
// therefore siblings under "vision", and TWindow is a child of TGroup while TScroller follows it.
TNode* SampleTree() {
  return NewNode("vision",
      NewNode("objects", NewNode("TCollection", nullptr, NewNode("TDosStream")),
      NewNode("views", NewNode("TView", nullptr, NewNode("TGroup", NewNode("TWindow"), NewNode("TScroller"))),
      NewNode("dialogs", NewNode("TDialog", nullptr, NewNode("TButton", nullptr, NewNode("TInputLine"))),
      NewNode("stddlg", NewNode("TFileDialog", nullptr, NewNode("TChDirDialog")),
      NewNode("outline", NewNode("TOutlineViewer", nullptr, NewNode("TOutline")),
      NewNode("help", NewNode("THelpFile", nullptr, NewNode("THelpWindow")))))))));
}

class TOutlineWindow : public TWindow {
 public:
  TOutlineWindow() : TWindow(TRect(0, 0, 34, 16), "Outline", wnNoNumber) {
    Options |= ofCentered | ofTileable;
    TScrollBar* hBar = StandardScrollBar(sbHorizontal | sbHandleKeyboard);
    TScrollBar* vBar = StandardScrollBar(sbVertical | sbHandleKeyboard);
    TRect interior = GetExtent();
    // Takes one cell off each side, 34 by 16 becoming 32 by 14, so the outline leaves the window's
    // border free.
    interior.Grow(-1, -1);
    Insert(new TOutline(interior, hBar, vBar, SampleTree()));
  }
};

void RunOutline() { Application->InsertWindow(new TOutlineWindow); }

// The help file in the current directory, else beside the program.
std::string HelpFileName() {
  std::string dir, name, ext;
  FSplit(ProgramPath(), dir, name, ext);
  return FSearch(kHelpFile, dir);
}

void RunHelp() {
  auto* file = new THelpFile(new TDosStream(HelpFileName(), stOpenRead));
  // Checked before a window is made: until then the file belongs to this function, which must
  // delete it on failure.
  if (file->Stream->Status != stOk) {
    delete file;
    MessageBox("\x03" "Could not open help file.", mfError | mfOKButton);
    return;
  }
  TView* window = Application->ValidView(new THelpWindow(file, hcNoContext));
  if (window == nullptr) return;
  // Returns only when the help window is closed; TDemoApp::GetEvent relies on this to know how
  // long help is showing.
  DeskTop->ExecView(window);
  Destroy(window);
}

const DemoRegistration kFileDialog(DemoEntry{"F~i~les", "~O~pen file...", RunFileDialog, "", kbNoKey});
const DemoRegistration kChangeDir(DemoEntry{"F~i~les", "~C~hange dir...", RunChangeDir, "", kbNoKey});
const DemoRegistration kOutline(DemoEntry{"F~i~les", "O~u~tline", RunOutline, "", kbNoKey});
// Also keeps cmChangeDir enabled, since TDemoApp disables it at start when it has no handler.
const DemoRegistration kChangeDirCommand(cmChangeDir, RunChangeDir);
// The F1 here is only text; the status line binds the key itself to cmHelp.
const DemoRegistration kHelp(DemoEntry{"F~i~les", "~H~elp", RunHelp, "F1", kbNoKey});
const DemoRegistration kHelpCommand(cmHelp, RunHelp);

}  // namespace
