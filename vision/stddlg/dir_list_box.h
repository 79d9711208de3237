// TDirListBox: the change-directory dialog's tree: the path from the root down
// to the directory shown, then that directory's subdirectories.
#pragma once

#include <string>

#include "vision/dialogs/list_box.h"
#include "vision/objects/object.h"

struct TDirEntry : public TObject {
  TDirEntry(std::string aDisplayText, std::string aDirectory)
      : DisplayText(std::move(aDisplayText)), Directory(std::move(aDirectory)) {}
  std::string DisplayText;  // indented, with the tree's lines (code page 437)
  std::string Directory;    // the full path
};

class TDirListBox : public TListBox {
 public:
  TDirListBox(const TRect& bounds, TScrollBar* aScrollBar);
  ~TDirListBox() override;  // disposes of the entries

  std::string Dir;  // the directory shown, a full path
  int Cur = 0;      // its row

  // Shows the tree for Directory (a full path) and focuses its row.
  // Subdirectories are sorted ignoring case; names beginning with "." are left out.
  void NewDirectory(const std::string& directory);
  const TDirEntry* EntryAt(int item) const;  // nullptr out of range

  std::string GetText(int item, int maxLen) override;
  bool IsSelected(int item) override;  // the row of the directory shown
};
