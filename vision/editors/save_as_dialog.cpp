// SaveAsDialog: a name typed into an input box under the title "Save file as".
#include "vision/editors/save_as_dialog.h"

#include "vision/dialogs/message_box.h"
#include "vision/views/commands.h"

uint16_t SaveAsDialog(std::string& name) {
  std::string typed = name;
  if (InputBox("Save file as", "~N~ame", typed, 79) == cmCancel || typed.empty()) return cmCancel;
  name = typed;
  return cmOK;
}
