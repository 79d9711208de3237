// TChDirDialog: "Change Directory": a directory name with its history, the
// directory tree, and OK, Chdir, Revert (and Help). OK changes the process's
// current directory; a directory that cannot be entered gets an error box.
#pragma once

#include <cstdint>
#include <string>

#include "vision/dialogs/dialog.h"
#include "vision/dialogs/input_line.h"
#include "vision/stddlg/dir_list_box.h"

// Options of a change-directory dialog.
constexpr uint16_t cdNormal = 0x0000;
constexpr uint16_t cdHelpButton = 0x0002;  // adds "Help", cmHelp

inline constexpr const char* sInvalidChDir = "Invalid directory.";

class TChDirDialog : public TDialog {
 public:
  TChDirDialog(uint16_t options, uint8_t histId);

  TInputLine* DirInput;
  TDirListBox* DirList;
  std::string StartDir;  // the current directory when the dialog was made; Revert returns to it

  void HandleEvent(TEvent& event) override;  // Chdir, Revert, a chosen tree row
  bool Valid(uint16_t command) override;     // OK: changes directory or refuses
  // No data record.
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(void* rec) override;

 private:
  void ShowDirectory(const std::string& dir);
};
