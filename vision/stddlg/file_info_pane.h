// TFileInfoPane: the file dialog's bottom lines: the directory and wildcard
// listed, then the focused entry's name, size, date and time.
#pragma once

#include <string>

#include "vision/stddlg/file_list.h"
#include "vision/views/view.h"

class TFileInfoPane : public TView {
 public:
  explicit TFileInfoPane(const TRect& bounds);

  std::string Path;                      // the directory and wildcard listed
  const TSearchRec* Current = nullptr;   // the focused entry; owned by the file list

  void Draw() override;
  const TPalette* GetPalette() const override;
  void HandleEvent(TEvent& event) override;  // cmFileFocused

  // The entry's line: name, then size (or "Directory"), date and time at the right.
  static std::string EntryLine(const TSearchRec& rec, int width);
};
