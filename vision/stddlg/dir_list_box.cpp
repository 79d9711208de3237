// TDirListBox: the rows of the directory tree.
#include "vision/stddlg/dir_list_box.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <new>
#include <vector>

#include "vision/objects/collection.h"

namespace {

// A directory on the path opens a branch under its name's first column, where the next
// row's line starts: the tree's lines join from the root down to the subdirectories.
constexpr const char* kPathBranch = "\xC0\xC4\xC2";  // └─┬
constexpr const char* kLastBranch = "\xC0\xC4\xC4";  // └──
constexpr const char* kBranch = "\xC3\xC4\xC4";      // ├──
constexpr int kIndent = 2;

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// a plain char above 0x7F may have.
std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// Empty pieces between slashes are dropped, so "/usr//lib/" gives "usr" and "lib", and "/" gives
// no parts at all.
std::vector<std::string> Components(const std::string& path) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start < path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// Uses the error_code overloads, so a directory that cannot be read ends the loop instead of
// throwing, and the names gathered so far are returned.
std::vector<std::string> SubDirectories(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (std::filesystem::directory_iterator it(dir, error), end; !error && it != end; it.increment(error)) {
    std::error_code statError;
    const std::string name = it->path().filename().string();
    if (!name.starts_with('.') && it->is_directory(statError)) names.push_back(name);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    // Names that differ only in case fall back to byte order, so "Src" comes before "src" whatever
    // order the disk returns them in.
    return la != lb ? la < lb : a < b;
  });
  return names;
}

std::string Indent(std::size_t level) { return std::string(kIndent * level, ' '); }

// The unique_ptr keeps the entry until Insert has returned, so an exception from Insert does not
// leak it; from then on the list holds it.
void Add(TCollection& list, std::string text, std::string directory) {
  auto entry = std::make_unique<TDirEntry>(std::move(text), std::move(directory));
  list.Insert(entry.get());
  entry.release();
}

// The rows for Directory; sets Dir to its full path and Cur to its row.
std::unique_ptr<TCollection> TreeRows(const std::string& directory, std::string& dir, int& cur) {
  const std::vector<std::string> parts = Components(directory);
  std::vector<std::string> paths;  // the full path of each part
  std::string path;
  // path grows by one part each round and a copy is stored: "usr", "lib" gives "/usr", then
  // "/usr/lib".
  for (const std::string& part : parts) paths.push_back(path += "/" + part);
  dir = path.empty() ? "/" : path;
  // Row 0 is the root and part i sits in row i + 1, so the last part is in row parts.size(): 2 for
  // "/usr/lib", 0 for "/".
  cur = static_cast<int>(parts.size());
  const std::vector<std::string> subdirs = SubDirectories(dir);

  auto list = std::make_unique<TCollection>(static_cast<int>(parts.size() + 8));
  Add(*list, "/", "/");
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // A path row opens a branch when a further part or at least one subdirectory follows below it;
    // only the last part of a path without subdirectories gets the closed form.
    const bool opens = i + 1 < parts.size() || !subdirs.empty();
    Add(*list, Indent(i) + (opens ? kPathBranch : kLastBranch) + parts[i], paths[i]);
  }
  for (std::size_t i = 0; i < subdirs.size(); ++i) {
    const char* branch = i + 1 == subdirs.size() ? kLastBranch : kBranch;
    // Built from path, not dir: at the root path is empty, so the result is "/usr" rather than
    // "//usr".
    Add(*list, Indent(parts.size()) + branch + subdirs[i], path + "/" + subdirs[i]);
  }
  return list;
}

}  // namespace

TDirListBox::TDirListBox(const TRect& bounds, TScrollBar* aScrollBar) : TListBox(bounds, 1, aScrollBar) {}

TDirListBox::~TDirListBox() { delete List; }

void TDirListBox::NewDirectory(const std::string& directory) {
  TCollection* list = nullptr;
  try {
    list = TreeRows(directory, Dir, Cur).release();
  } catch (const std::bad_alloc&) {
    list = nullptr;  // an empty tree rather than an exception in the event loop
  }
  // The new list goes in before the focus moves, since Cur is a row number in the new tree.
  NewList(list);
  FocusItemNum(Cur);
  DrawView();
}

const TDirEntry* TDirListBox::EntryAt(int item) const {
  // The cast relies on the list holding nothing but TDirEntry objects, which Add ensures.
  return List != nullptr ? static_cast<const TDirEntry*>(List->At(item)) : nullptr;
}

std::string TDirListBox::GetText(int item, int maxLen) {
  const TDirEntry* entry = EntryAt(item);
  if (entry == nullptr) return "";
  // A negative maxLen is raised to 0 first; cast directly to size_t it would become a huge length
  // and return the whole text.
  return entry->DisplayText.substr(0, static_cast<std::size_t>(std::max(maxLen, 0)));
}

// Compares with Cur, not the focused row, so the directory shown stays marked while the focus
// moves through the tree.
bool TDirListBox::IsSelected(int item) { return item == Cur; }
