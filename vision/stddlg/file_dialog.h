// TFileDialog: chooses a file: a name field with its history, the list of the
// directory shown, an info pane and the buttons asked for (Cancel always).
// Typing a directory, or a path ending in a wildcard, and Enter lists it; a file
// name ends the dialog with the button's command. Used by Open and Save as.
#pragma once

#include <cstdint>
#include <string>

#include "vision/dialogs/dialog.h"
#include "vision/stddlg/file_info_pane.h"
#include "vision/stddlg/file_input_line.h"
#include "vision/stddlg/file_list.h"

// Buttons of a file dialog (options).
constexpr uint16_t fdOKButton = 0x0001;       // "O~K~", cmFileOpen
constexpr uint16_t fdOpenButton = 0x0002;     // "~O~pen", cmFileOpen
constexpr uint16_t fdReplaceButton = 0x0004;  // "~R~eplace", cmFileReplace
constexpr uint16_t fdClearButton = 0x0008;    // "~C~lear", cmFileClear
constexpr uint16_t fdHelpButton = 0x0010;     // "Help", cmHelp

inline constexpr const char* sInvalidDirectory = "Invalid drive or directory.";

class TFileDialog : public TDialog {
 public:
  // WildCard may carry a directory ("src/*.GRM"); without one the current
  // directory is listed. The name field starts as the wildcard.
  TFileDialog(const std::string& aWildCard, const std::string& title, const std::string& inputName,
              uint16_t options, uint8_t histId);

  TFileInputLine* FileName;
  TFileList* FileList;
  TFileInfoPane* InfoPane;
  std::string WildCard;   // the name pattern listed
  std::string Directory;  // the directory listed, a full path ending in "/"

  // The chosen file's full path; a name without extension takes the
  // wildcard's ("CALC" with "*.GRM" gives CALC.GRM).
  void GetFileName(std::string& s);

  void HandleEvent(TEvent& event) override;
  // A file command is valid once the name field names a file in an existing
  // directory; a directory or a wildcard lists it instead.
  bool Valid(uint16_t command) override;
  // The record is the name field's std::string.
  std::size_t DataSize() override;
  void GetData(void* rec) override;
  void SetData(void* rec) override;

 private:
  std::string FullName(const std::string& typed) const;
  void ReadDirectory();
  void InsertButtons(uint16_t options);
};
