// TFileList: reading and sorting a directory's entries.
#include "vision/stddlg/file_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "vision/objects/collection.h"
#include "vision/stddlg/stddlg_commands.h"
#include "vision/stddlg/wildcard.h"
#include "vision/views/group.h"
#include "vision/views/keys.h"

namespace {

namespace fs = std::filesystem;

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Ignoring case first; names that differ only in case keep their byte order.
bool NameBefore(const TSearchRec* a, const TSearchRec* b) {
  const std::string la = Lower(a->Name), lb = Lower(b->Name);
  return la != lb ? la < lb : a->Name < b->Name;
}

using Entries = std::vector<std::unique_ptr<TSearchRec>>;

void SortByName(Entries& entries) {
  std::sort(entries.begin(), entries.end(),
            [](const std::unique_ptr<TSearchRec>& a, const std::unique_ptr<TSearchRec>& b) { return NameBefore(a.get(), b.get()); });
}

// Each entry is released only after Insert has returned, so an exception from Insert does not leak
// it. The vector is left holding null pointers.
void MoveInto(TCollection& list, Entries& entries) {
  for (std::unique_ptr<TSearchRec>& rec : entries) {
    list.Insert(rec.get());
    rec.release();
  }
}

// Files and directories are collected apart and sorted apart, so that the list runs files,
// directories, "..".
std::unique_ptr<TCollection> ReadEntries(const std::string& dir, const std::string& wildCard) {
  Entries files, dirs;
  // ".*" shows hidden names and "*.GRM" does not; the choice covers directories as well as files.
  const bool showHidden = wildCard.starts_with('.');
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.') && !showHidden) continue;
    struct stat info {};
    // An entry that cannot be examined, such as a link whose target is gone, is skipped and the
    // loop goes on.
    if (stat(it->path().c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      // Directories are not matched against the wildcard, so the user can still go down into "src"
      // while "*.GRM" is listed.
      dirs.push_back(std::make_unique<TSearchRec>(name, true, 0, info.st_mtime));
    } else if (WildcardMatch(wildCard, name)) {
      files.push_back(std::make_unique<TSearchRec>(name, false, static_cast<int64_t>(info.st_size), info.st_mtime));
    }
  }
  SortByName(files);
  SortByName(dirs);
  auto list = std::make_unique<TCollection>(static_cast<int>(files.size() + dirs.size() + 1));
  MoveInto(*list, files);
  MoveInto(*list, dirs);
  // The root has no parent to go up to. The test relies on dir ending in a slash, so that the root
  // arrives as exactly "/". Added after the sorting, ".." stays last, and it is the sole entry
  // when the directory cannot be read.
  if (dir != "/") {
    Entries up;
    up.push_back(std::make_unique<TSearchRec>("..", true, 0, 0));
    MoveInto(*list, up);
  }
  return list;
}

}  // namespace

TFileList::TFileList(const TRect& bounds, TScrollBar* aScrollBar) : TListBox(bounds, 2, aScrollBar) {}

TFileList::~TFileList() { delete List; }

void TFileList::ReadDirectory(const std::string& dir, const std::string& wildCard) {
  TCollection* list = nullptr;
  try {
    list = ReadEntries(dir, wildCard).release();
  } catch (const std::bad_alloc&) {
    list = nullptr;  // an empty list rather than an exception in the event loop
  }
  NewList(list);
}

const TSearchRec* TFileList::EntryAt(int item) const {
  // The cast relies on the list holding only TSearchRec objects, which is all ReadEntries puts in.
  return List != nullptr ? static_cast<const TSearchRec*>(List->At(item)) : nullptr;
}

std::string TFileList::GetText(int item, int maxLen) {
  const TSearchRec* rec = EntryAt(item);
  if (rec == nullptr) return "";
  // The slash is added before the cut, so a directory name too long for its column loses the slash
  // first.
  std::string text = rec->Directory ? rec->Name + "/" : rec->Name;
  if (static_cast<int>(text.size()) > maxLen) text.resize(static_cast<std::size_t>(std::max(maxLen, 0)));
  return text;
}

// Handles the letter search and passes everything else to TListBox. A space, or a letter with Ctrl
// or Alt, is not a search letter, and Backspace counts only while a search is under way.
void TFileList::HandleEvent(TEvent& event) {
  const bool typed = event.What == evKeyDown && event.CharCode > ' ' && event.KeyCode != kbBack &&
                     (event.KeyShift & (kbCtrlShift | kbAltShift)) == 0;
  const bool back = event.What == evKeyDown && event.KeyCode == kbBack && !search_.empty();
  if (!typed && !back) {
    // Any other key or a mouse press ends the search; broadcasts pass through without touching it.
    if (event.What == evKeyDown || event.What == evMouseDown) search_.clear();
    TListBox::HandleEvent(event);
    return;
  }
  // After "ca", typing "l" tries "cal", and Backspace then tries "ca" again. Removing the sole
  // letter leaves nothing to look for: the search is cleared and the focus stays.
  const std::string wanted = back ? search_.substr(0, search_.size() - 1) : search_ + static_cast<char>(event.CharCode);
  if (wanted.empty()) search_.clear();
  for (int i = 0; i < Range && !wanted.empty(); ++i) {
    if (Lower(EntryAt(i)->Name).starts_with(Lower(wanted))) {
      // search_ changes only on a match, so a letter that fits no entry is dropped and the next
      // one is tried against the old prefix. The first row wins, so a file "sum.c" is found before
      // a directory "src".
      search_ = wanted;
      FocusItemNum(i);
      break;
    }
  }
  // The key is used up even when nothing matched, so it does not reach other views.
  ClearEvent(event);
}

void TFileList::FocusItem(int item) {
  TListBox::FocusItem(item);
  // Sent after the base class has moved the focus. The entry may be null, which both the name
  // field and the info pane allow for.
  Message(Owner, evBroadcast, cmFileFocused, const_cast<TSearchRec*>(EntryAt(item)));
}

void TFileList::SetState(uint16_t state, bool enable) {
  TListBox::SetState(state, enable);
  if (state == sfFocused && enable && EntryAt(Focused) != nullptr)
    Message(Owner, evBroadcast, cmFileFocused, const_cast<TSearchRec*>(EntryAt(Focused)));
}

// The base class is not called: the broadcast stands in for its handling, and TFileDialog answers
// it by ending with cmFileOpen. A row without an entry sends nothing, so it cannot end the dialog.
void TFileList::SelectItem(int item) {
  if (EntryAt(item) != nullptr) Message(Owner, evBroadcast, cmFileDoubleClicked, const_cast<TSearchRec*>(EntryAt(item)));
}
