// TFileDialog: layout, moving between directories, and the chosen name.
#include "vision/stddlg/file_dialog.h"

#include <sys/stat.h>

#include "dos/current_dir.h"
#include "dos/fexpand.h"
#include "dos/fsplit.h"
#include "dos/get_env.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/history.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/message_box.h"
#include "vision/stddlg/stddlg_commands.h"
#include "vision/stddlg/wildcard.h"
#include "vision/views/scroll_bar.h"

namespace {

constexpr int kMaxName = 255;

// stat follows symbolic links, so a link to a directory counts as one; a path that stat fails on
// counts as no directory.
bool IsDirectory(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

std::string Trim(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  // For " a b " first is 1 and the last non-space is 3, so three characters are kept: "a b". Inner
  // spaces stay.
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// An empty dir becomes "/"; one that already ends in a slash is unchanged.
std::string WithSlash(std::string dir) {
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir;
}

}  // namespace

TFileDialog::TFileDialog(const std::string& aWildCard, const std::string& title, const std::string& inputName,
                         uint16_t options, uint8_t histId)
    : TDialog(TRect(15, 1, 64, 20), title) {
  Options |= ofCentered;
  std::string dir, name, ext;
  FSplit(aWildCard, dir, name, ext);
  WildCard = name + ext;
  // Directory has to end in "/" because FullName and ReadDirectory append names and wildcards to
  // it directly.
  Directory = WithSlash(FExpand(dir.empty() ? GetDir() + "/" : dir));

  // The field is made before its label and history, which are both given a pointer to it; the
  // scroll bar likewise comes before the list.
  FileName = new TFileInputLine(TRect(3, 3, 31, 4), kMaxName);
  FileName->WildCard = WildCard;
  FileName->Data = WildCard;
  Insert(FileName);
  Insert(new TLabel(TRect(2, 2, 3 + CStrLen(inputName), 3), inputName, FileName));
  Insert(new THistory(TRect(31, 3, 34, 4), FileName, histId));

  auto* bar = new TScrollBar(TRect(3, 14, 34, 15));
  Insert(bar);
  FileList = new TFileList(TRect(3, 6, 34, 14), bar);
  Insert(FileList);
  Insert(new TLabel(TRect(2, 5, 8, 6), "~F~iles", FileList));

  InsertButtons(options);
  InfoPane = new TFileInfoPane(TRect(1, 16, 48, 18));
  Insert(InfoPane);
  // Comes after both FileList and InfoPane exist, since ReadDirectory uses the two pointers.
  ReadDirectory();
  FileName->SetData(&WildCard);  // the list's first focus wrote its entry there
  FileName->Select();
}

// Stacks the buttons from row 3 in steps of 3, and the first one added becomes the default. Open
// with Help gives Open at 3 (default), Cancel at 6 and Help at 9; with no option bits set, Cancel
// is the default.
void TFileDialog::InsertButtons(uint16_t options) {
  int y = 3;
  uint8_t flags = bfDefault;
  const auto add = [&](const char* text, uint16_t command) {
    Insert(new TButton(TRect(35, y, 46, y + 2), text, command, flags));
    flags = bfNormal;
    y += 3;
  };
  if (options & fdOpenButton) add("~O~pen", cmFileOpen);
  if (options & fdOKButton) add("O~K~", cmFileOpen);
  if (options & fdReplaceButton) add("~R~eplace", cmFileReplace);
  if (options & fdClearButton) add("~C~lear", cmFileClear);
  add("Cancel", cmCancel);
  if (options & fdHelpButton) add("Help", cmHelp);
}

void TFileDialog::ReadDirectory() {
  // Current points to an entry owned by the list about to be replaced, so it is cleared before the
  // list is read again.
  InfoPane->Current = nullptr;
  InfoPane->Path = Directory + WildCard;
  FileList->ReadDirectory(Directory, WildCard);
  InfoPane->DrawView();
}

// The typed name made full against the directory listed; "~/" is the home directory.
std::string TFileDialog::FullName(const std::string& typed) const {
  std::string name = Trim(typed);
  // substr(1) drops only the tilde, so "~/x" becomes the value of HOME followed by "/x".
  if (name == "~" || name.starts_with("~/")) name = GetEnv("HOME") + name.substr(1);
  return FExpand(name.starts_with('/') ? name : Directory + name);
}

void TFileDialog::GetFileName(std::string& s) {
  s = FullName(FileName->Data);
  std::string dir, name, ext, wildName, wildExt;
  FSplit(s, dir, name, ext);
  // dir is only a throwaway here; the wildcard is split for its extension.
  FSplit(WildCard, dir, wildName, wildExt);
  // The extension is added only if it is literal and more than a lone dot: with "*.*" the
  // wildcard's extension is itself wild, so "CALC" stays as typed.
  if (ext.empty() && !name.empty() && wildExt.size() > 1 && !IsWild(wildExt)) s += wildExt;
}

// Other commands go straight to the base class. For a file command, a directory or wildcard
// changes the listing and returns false, which keeps the dialog open although nothing failed. An
// empty field counts as the current wildcard and lists the same directory again.
bool TFileDialog::Valid(uint16_t command) {
  if (command != cmFileOpen && command != cmFileReplace && command != cmFileClear) {
    return TDialog::Valid(command);
  }
  const std::string full = FullName(FileName->Data.empty() ? WildCard : FileName->Data);
  std::string dir, name, ext;
  FSplit(full, dir, name, ext);
  if (IsDirectory(full) || IsWild(name + ext)) {
    if (!IsDirectory(dir)) {
      MessageBox(sInvalidDirectory, mfError | mfOKButton);
      return false;
    }
    if (IsWild(name + ext)) {
      WildCard = name + ext;
      FileName->WildCard = WildCard;
      Directory = dir;
    } else {
      Directory = WithSlash(full);
    }
    ReadDirectory();
    FileName->SetData(&WildCard);
    FileName->SelectAll(true);
    FileName->Select();
    return false;
  }
  if (!IsDirectory(dir)) {
    MessageBox(sInvalidDirectory, mfError | mfOKButton);
    return false;
  }
  // Only the directory has been checked: the file itself need not exist, so a new name can be
  // given when saving.
  return TDialog::Valid(command);
}

void TFileDialog::HandleEvent(TEvent& event) {
  TDialog::HandleEvent(event);
  if (event.What == evCommand &&
      (event.Command == cmFileOpen || event.Command == cmFileReplace || event.Command == cmFileClear)) {
    EndModal(event.Command);
    ClearEvent(event);
  } else if (event.What == evBroadcast && event.Command == cmFileDoubleClicked) {
    // A double click ends with cmFileOpen whatever buttons the dialog has, even when it offers
    // only Replace.
    EndModal(cmFileOpen);
    ClearEvent(event);
  }
}

std::size_t TFileDialog::DataSize() { return sizeof(std::string); }

// Hands out the field's text as typed; callers that need the full path use GetFileName.
void TFileDialog::GetData(void* rec) { FileName->GetData(rec); }

void TFileDialog::SetData(void* rec) { FileName->SetData(rec); }
