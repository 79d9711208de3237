// TFileInputLine: the file dialog's name field; follows the file list's focus
// while it does not have the focus itself.
#pragma once

#include <string>

#include "vision/dialogs/input_line.h"

class TFileInputLine : public TInputLine {
 public:
  TFileInputLine(const TRect& bounds, int maxLen);

  std::string WildCard;  // appended to a focused directory's name: "src/" + "*.GRM"

  void HandleEvent(TEvent& event) override;  // cmFileFocused
};
