// TChDirDialog: layout, moving in the tree, and the change itself.
#include "vision/stddlg/chdir_dialog.h"

#include "dos/current_dir.h"
#include "dos/fexpand.h"
#include "dos/get_env.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/history.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/message_box.h"
#include "vision/stddlg/stddlg_commands.h"
#include "vision/views/scroll_bar.h"

namespace {

// Lets the user pick a directory by typing or in a tree, and makes it the current one.
// ShowDirectory keeps the input line and the tree on the same directory; Chdir, Revert and a
// choice in the tree only move that view. The real change waits for cmOK, when Valid reads the
// input line.
constexpr int kMaxPath = 255;

// A full path without a trailing "/", except for the root.
std::string Expanded(std::string typed) {
  // Only outer blanks go; a text of blanks alone becomes empty.
  const std::size_t first = typed.find_first_not_of(' ');
  typed = first == std::string::npos ? "" : typed.substr(first, typed.find_last_not_of(' ') - first + 1);
  // "~/src" becomes HOME plus "/src"; a form such as "~name" is left as typed.
  if (typed == "~" || typed.starts_with("~/")) typed = GetEnv("HOME") + typed.substr(1);
  std::string full = FExpand(typed);
  while (full.size() > 1 && full.back() == '/') full.pop_back();
  return full;
}

}  // namespace

TChDirDialog::TChDirDialog(uint16_t options, uint8_t histId)
    : TDialog(TRect(16, 2, 64, 20), "Change Directory"), StartDir(GetDir()) {
  Options |= ofCentered;
  // Created before the label and the history, which both take its pointer.
  DirInput = new TInputLine(TRect(3, 3, 30, 4), kMaxPath);
  Insert(DirInput);
  Insert(new TLabel(TRect(2, 2, 17, 3), "Directory ~n~ame", DirInput));
  Insert(new THistory(TRect(30, 3, 33, 4), DirInput, histId));

  auto* bar = new TScrollBar(TRect(32, 6, 33, 16));
  Insert(bar);
  DirList = new TDirListBox(TRect(3, 6, 32, 16), bar);
  Insert(DirList);
  Insert(new TLabel(TRect(2, 5, 17, 6), "Directory ~t~ree", DirList));

  Insert(new TButton(TRect(35, 6, 45, 8), "O~K~", cmOK, bfDefault));
  Insert(new TButton(TRect(35, 9, 45, 11), "~C~hdir", cmChDir, bfNormal));
  Insert(new TButton(TRect(35, 12, 45, 14), "~R~evert", cmRevert, bfNormal));
  if (options & cdHelpButton) Insert(new TButton(TRect(35, 15, 45, 17), "Help", cmHelp, bfNormal));
  // Needs both DirInput and DirList, so it comes after they are built.
  ShowDirectory(StartDir);
  DirInput->Select();
}

void TChDirDialog::ShowDirectory(const std::string& dir) {
  // SetData gets a pointer to this copy, as dir itself is const.
  std::string text = dir;
  DirInput->SetData(&text);
  DirInput->DrawView();
  DirList->NewDirectory(dir);
}

void TChDirDialog::HandleEvent(TEvent& event) {
  // The base class goes first; the tests below see only what it leaves in the event.
  TDialog::HandleEvent(event);
  // Comparing InfoPtr keeps out selections broadcast by other lists.
  const bool chosen = event.What == evBroadcast && event.Command == cmListItemSelected && event.InfoPtr == DirList;
  if ((event.What == evCommand && event.Command == cmChDir) || chosen) {
    const TDirEntry* entry = DirList->EntryAt(DirList->Focused);
    // Without a focused entry the view stays put, but the event is still consumed.
    if (entry != nullptr) ShowDirectory(entry->Directory);
    ClearEvent(event);
  } else if (event.What == evCommand && event.Command == cmRevert) {
    ShowDirectory(StartDir);
    ClearEvent(event);
  }
}

bool TChDirDialog::Valid(uint16_t command) {
  if (command != cmOK) return TDialog::Valid(command);
  // A failed change refuses cmOK and puts the user back in the input line; other commands never
  // reach ChDir.
  if (!ChDir(Expanded(DirInput->Data))) {
    MessageBox(sInvalidChDir, mfError | mfOKButton);
    DirInput->Select();
    return false;
  }
  return true;
}

// No data record is exchanged: the outcome is the current directory itself.
std::size_t TChDirDialog::DataSize() { return 0; }

void TChDirDialog::GetData(void*) {}

void TChDirDialog::SetData(void*) {}
