// MessageBox, MessageBoxRect and InputBox: small modal dialogs built on the
// fly and run on the desktop (or the whole application).
#include "vision/dialogs/message_box.h"

#include <array>
#include <memory>
#include <new>
#include <vector>

#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/input_line.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/static_text.h"
#include "vision/views/commands.h"

namespace {

constexpr int kBoxWidth = 40;
constexpr int kBoxHeight = 9;
constexpr int kButtonWidth = 10;
constexpr int kButtonGap = 2;

const std::array<const char*, 4> kTitles = {"Warning", "Error", "Information", "Confirm"};

struct ButtonKind {
  uint16_t Flag;
  const char* Title;
  uint16_t Command;
};
const std::array<ButtonKind, 4> kButtons = {{
    {mfYesButton, "~Y~es", cmYes},
    {mfNoButton, "~N~o", cmNo},
    {mfOKButton, "O~K~", cmOK},
    {mfCancelButton, "Cancel", cmCancel},
}};

// The group the box runs in: the desktop, or the application for mfInsertInApp.
TGroup* HostOf(uint16_t options) {
  if ((options & mfInsertInApp) || DeskTop == nullptr) return Application;
  return DeskTop;
}

TRect CentredIn(const TGroup* host, int width, int height) {
  TRect r(0, 0, width, height);
  if (host != nullptr) r.Move((host->Size.X - width) / 2, (host->Size.Y - height) / 2);
  return r;
}

// Runs dialog modally on host; cmCancel when there is no host to run it on.
uint16_t RunModal(TGroup* host, TDialog& dialog) {
  if (host == nullptr) return cmCancel;
  return host->ExecView(&dialog);
}

// The buttons sit on the third row from the bottom, centred as a row with two
// columns between them; the first one takes the focus, so Enter presses it.
std::unique_ptr<TDialog> MakeMessageBox(const TRect& bounds, const std::string& msg,
                                        uint16_t options) {
  auto dialog = std::make_unique<TDialog>(bounds, kTitles[options & 0x3]);
  dialog->Insert(new TStaticText(TRect(3, 2, dialog->Size.X - 2, dialog->Size.Y - 3), msg));
  std::vector<const ButtonKind*> chosen;
  for (const ButtonKind& kind : kButtons) {
    if (options & kind.Flag) chosen.push_back(&kind);
  }
  const int rowWidth = static_cast<int>(chosen.size()) * (kButtonWidth + kButtonGap) - kButtonGap;
  int x = (dialog->Size.X - rowWidth) / 2;
  const int y = dialog->Size.Y - 3;
  TButton* first = nullptr;
  for (const ButtonKind* kind : chosen) {
    auto* button = new TButton(TRect(x, y, x + kButtonWidth, y + 2), kind->Title, kind->Command,
                               bfNormal);
    dialog->Insert(button);
    if (first == nullptr) first = button;
    x += kButtonWidth + kButtonGap;
  }
  if (first != nullptr) first->Select();
  return dialog;
}

struct InputBoxViews {
  std::unique_ptr<TDialog> Dialog;
  TInputLine* Line = nullptr;  // owned by Dialog
};

InputBoxViews MakeInputBox(const TRect& bounds, const std::string& title,
                           const std::string& label, int limit) {
  auto dialog = std::make_unique<TDialog>(bounds, title);
  const int labelWidth = CStrLen(label);
  auto* line = new TInputLine(TRect(4 + labelWidth, 2, 58, 3), limit);
  dialog->Insert(line);
  dialog->Insert(new TLabel(TRect(2, 2, 3 + labelWidth, 3), label, line));
  dialog->Insert(new TButton(TRect(29, 5, 39, 7), "O~K~", cmOK, bfDefault));
  dialog->Insert(new TButton(TRect(41, 5, 51, 7), "Cancel", cmCancel, bfNormal));
  line->Select();
  return {std::move(dialog), line};
}

}  // namespace

uint16_t MessageBox(const std::string& msg, uint16_t options) {
  return MessageBoxRect(CentredIn(HostOf(options), kBoxWidth, kBoxHeight), msg, options);
}

// Out of memory the box cannot be shown, and the answer is Cancel. A box given the centre
// of its host stays centred through any change of the screen's size (TWindow::CalcBounds).
uint16_t MessageBoxRect(const TRect& bounds, const std::string& msg, uint16_t options,
                        uint16_t helpCtx) {
  std::unique_ptr<TDialog> dialog;
  try {
    dialog = MakeMessageBox(bounds, msg, options);
    dialog->HelpCtx = helpCtx;
  } catch (const std::bad_alloc&) {
    return cmCancel;
  }
  const TPoint size = bounds.B - bounds.A;
  if (bounds == CentredIn(HostOf(options), size.X, size.Y)) dialog->Options |= ofCentered;
  return RunModal(HostOf(options), *dialog);
}

uint16_t InputBox(const std::string& title, const std::string& label, std::string& value,
                  int limit) {
  TGroup* host = HostOf(0);
  InputBoxViews box;
  try {
    box = MakeInputBox(CentredIn(host, 60, 8), title, label, limit);
    box.Line->SetData(&value);
    box.Dialog->Options |= ofCentered;
  } catch (const std::bad_alloc&) {
    return cmCancel;
  }
  const uint16_t result = RunModal(host, *box.Dialog);
  if (result == cmOK) box.Line->GetData(&value);
  return result;
}
