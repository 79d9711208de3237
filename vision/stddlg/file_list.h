// TFileList: the file dialog's list of one directory: the files that match the
// wildcard, then the subdirectories marked with "/", then ".." to go up.
// TSearchRec is one entry, as the info pane shows it.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>

#include "vision/dialogs/list_box.h"
#include "vision/objects/object.h"

struct TSearchRec : public TObject {
  TSearchRec(std::string aName, bool aDirectory, int64_t aSize, std::time_t aTime)
      : Name(std::move(aName)), Directory(aDirectory), Size(aSize), Time(aTime) {}
  std::string Name;   // as on disk, without a directory
  bool Directory;     // a directory (".." included)
  int64_t Size;       // bytes; 0 for a directory
  std::time_t Time;   // last change
};

class TFileList : public TListBox {
 public:
  TFileList(const TRect& bounds, TScrollBar* aScrollBar);
  ~TFileList() override;  // disposes of the entries

  // Lists the directory Dir (ending in "/") for the wildcard; the entries are
  // sorted by name ignoring case. Names beginning with "." are left out
  // unless the wildcard begins with one. An unreadable directory lists "..".
  void ReadDirectory(const std::string& dir, const std::string& wildCard);
  const TSearchRec* EntryAt(int item) const;  // nullptr out of range

  std::string GetText(int item, int maxLen) override;  // directories with "/"
  void FocusItem(int item) override;   // broadcasts cmFileFocused
  // Taking the focus broadcasts the focused entry too, so the name field shows it.
  void SetState(uint16_t state, bool enable) override;
  void SelectItem(int item) override;  // broadcasts cmFileDoubleClicked
  // Typed letters jump to the first entry whose name begins with them
  // (ignoring case); Backspace takes the last one back.
  void HandleEvent(TEvent& event) override;

 private:
  std::string search_;  // the letters typed since the focus last moved otherwise
};
