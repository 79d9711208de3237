// SaveAsDialog: the file dialog titled "Save file as", listing every file of the current
// directory, with the current name in its name field.
#include "vision/editors/save_as_dialog.h"

#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/stddlg/file_dialog.h"

namespace {

constexpr uint8_t SaveAsHistory = 101;

}  // namespace

uint16_t SaveAsDialog(std::string& name) {
  if (!DeskTop) return cmCancel;
  auto* dialog = new TFileDialog("*.*", "Save file as", "~N~ame", fdOKButton, SaveAsHistory);
  if (!name.empty()) dialog->SetData(&name);
  uint16_t result = DeskTop->ExecView(dialog);
  if (result != cmCancel) dialog->GetFileName(name);
  Destroy(dialog);
  return result;
}
