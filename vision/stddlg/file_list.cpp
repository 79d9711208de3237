// TFileList: reading and sorting a directory's entries.
#include "vision/stddlg/file_list.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <vector>

#include "vision/objects/collection.h"
#include "vision/stddlg/stddlg_commands.h"
#include "vision/stddlg/wildcard.h"
#include "vision/views/group.h"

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

}  // namespace

TFileList::TFileList(const TRect& bounds, TScrollBar* aScrollBar) : TListBox(bounds, 2, aScrollBar) {}

void TFileList::ReadDirectory(const std::string& dir, const std::string& wildCard) {
  std::vector<TSearchRec*> files, dirs;
  const bool showHidden = wildCard.starts_with('.');
  std::error_code error;
  for (fs::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    if (name.starts_with('.') && !showHidden) continue;
    struct stat info {};
    if (stat(it->path().c_str(), &info) != 0) continue;
    if (S_ISDIR(info.st_mode)) {
      dirs.push_back(new TSearchRec(name, true, 0, info.st_mtime));
    } else if (WildcardMatch(wildCard, name)) {
      files.push_back(new TSearchRec(name, false, static_cast<int64_t>(info.st_size), info.st_mtime));
    }
  }
  std::sort(files.begin(), files.end(), NameBefore);
  std::sort(dirs.begin(), dirs.end(), NameBefore);
  auto* list = new TCollection(static_cast<int>(files.size() + dirs.size() + 1));
  for (TSearchRec* rec : files) list->Insert(rec);
  for (TSearchRec* rec : dirs) list->Insert(rec);
  if (dir != "/") list->Insert(new TSearchRec("..", true, 0, 0));
  NewList(list);
}

const TSearchRec* TFileList::EntryAt(int item) const {
  return List != nullptr ? static_cast<const TSearchRec*>(List->At(item)) : nullptr;
}

std::string TFileList::GetText(int item, int maxLen) {
  const TSearchRec* rec = EntryAt(item);
  if (rec == nullptr) return "";
  std::string text = rec->Directory ? rec->Name + "/" : rec->Name;
  if (static_cast<int>(text.size()) > maxLen) text.resize(static_cast<std::size_t>(std::max(maxLen, 0)));
  return text;
}

void TFileList::FocusItem(int item) {
  TListBox::FocusItem(item);
  Message(Owner, evBroadcast, cmFileFocused, const_cast<TSearchRec*>(EntryAt(item)));
}

void TFileList::SelectItem(int item) {
  if (EntryAt(item) != nullptr) Message(Owner, evBroadcast, cmFileDoubleClicked, const_cast<TSearchRec*>(EntryAt(item)));
}
