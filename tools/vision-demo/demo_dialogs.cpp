// The demo's Dialogs menu: a dialog with one of every control run with a data
// record, the message boxes of each kind, and an input box.
#include <memory>
#include <string>

#include "tools/vision-demo/demo_registry.h"
#include "vision/app/program.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/check_boxes.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/history.h"
#include "vision/dialogs/input_line.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/list_box.h"
#include "vision/dialogs/message_box.h"
#include "vision/dialogs/radio_buttons.h"
#include "vision/dialogs/static_text.h"
#include "vision/objects/string_collection.h"
#include "vision/views/scroll_bar.h"

namespace {

// Three handlers, each registered as a menu entry, run modal boxes and report the result in a
// further box. The controls handler builds a record, hands its address to the modal run of a newly
// built dialog, and reads the same record afterwards to compose its message. The record's fields
// and the dialog's insertions form one contract: a control that carries data must be added to
// both, at the same place in the order.
constexpr uint8_t kGrammarHistory = 1;

// The controls' data in insertion order; each field starts where the one
// before ends, as the dialog's record transfer expects.
struct ControlsRecord {
  std::string Name;
  TListBoxRec Rule;
  // Number of the chosen radio button, counted from 0: 0 is "as Program", 1 is "as Unit".
  uint16_t Style;
  // One bit for each check box, the first in bit 0: 0x1 is the backup box alone ticked.
  uint16_t Options;
};

// The caller owns the new collection; RunControls frees it after the dialog has run.
TStringCollection* RuleNames() {
  auto* names = new TStringCollection;
  for (const char* rule : {"Program", "Block", "Statement", "Expression", "Term", "Factor",
                           "Identifier", "Number", "Assignment", "Condition"}) {
    names->InsertString(rule);
  }
  return names;
}

TDialog* ControlsDialog() {
  auto* d = new TDialog(TRect(0, 0, 62, 19), "Every control");
  d->Options |= ofCentered;
  auto* name = new TInputLine(TRect(13, 2, 44, 3), 79);
  d->Insert(name);
  d->Insert(new THistory(TRect(44, 2, 47, 3), name, kGrammarHistory));
  d->Insert(new TLabel(TRect(2, 2, 12, 3), "~G~rammar", name));
  // Made before the list box, which takes it as an argument. Its left edge, 22, is the list's
  // right edge, so the two stand side by side.
  auto* bar = new TScrollBar(TRect(22, 6, 23, 12));
  d->Insert(bar);
  auto* rules = new TListBox(TRect(2, 6, 22, 12), 1, bar);
  d->Insert(rules);
  d->Insert(new TLabel(TRect(2, 5, 22, 6), "~R~ule", rules));
  auto* style = new TRadioButtons(TRect(26, 6, 44, 8), {"as ~P~rogram", "as ~U~nit   "});
  d->Insert(style);
  d->Insert(new TLabel(TRect(26, 5, 44, 6), "~O~utput", style));
  auto* options = new TCheckBoxes(TRect(26, 10, 59, 12), {"~B~ackup file", "~T~race calls"});
  d->Insert(options);
  d->Insert(new TLabel(TRect(26, 9, 44, 10), "Op~t~ions", options));
  d->Insert(new TStaticText(TRect(2, 13, 60, 15),
                            "\x03" "Tab moves between the controls; Alt+letter jumps.\r"
                            "\x03" "Down arrow in the grammar line opens its history."));
  d->Insert(new TButton(TRect(15, 16, 25, 18), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(27, 16, 37, 18), "Cancel", cmCancel, bfNormal));
  d->Insert(new TButton(TRect(39, 16, 49, 18), "~H~elp", cmHelp, bfNormal));
  // Done after the insertions, so the focus starts in the grammar line whichever control they left
  // current.
  name->Select();
  return d;
}

void RunControls() {
  ControlsRecord data{"EXPR.GRM", {RuleNames(), 0}, 0, 0x1};
  const uint16_t command = Application->ExecuteDialog(ControlsDialog(), &data);
  std::unique_ptr<TCollection> rules(data.Rule.Items);  // the list box never frees its list
  // By now the collection has an owner, so it is freed on Cancel as well, where no message
  // follows.
  if (command == cmOK) {
    const auto* rule = static_cast<const std::string*>(rules->At(data.Rule.Selection));
    MessageBox("\x03" "Grammar: " + data.Name + "\r\x03" "Rule: " + (rule ? *rule : "") +
                   "\r\x03" + (data.Style == 0 ? "as Program" : "as Unit") +
                   ((data.Options & 0x1) ? ", with backup" : ""),
               mfInformation | mfOKButton);
  }
}

void RunMessageBoxes() {
  // The literal is split after \x03 because a hex escape takes in every hex digit that follows:
  // joined to EXPR it would read as \x03E.
  const uint16_t answer = MessageBox("\x03" "EXPR.GRM has been modified.\r\x03" "Save?",
                                     mfConfirmation | mfYesNoCancel);
  // Whatever is neither Yes nor No counts as Cancel.
  const char* said = answer == cmYes ? "Yes" : answer == cmNo ? "No" : "Cancel";
  MessageBox(std::string("\x03" "You chose ") + said + ".", mfInformation | mfOKButton);
  MessageBox("\x03" "Cannot perform Generation.\r\x03.GRM file required", mfError | mfOKButton);
  MessageBox("The output file already exists and will be replaced by the next generation run.",
             mfWarning | mfOKCancel);
}

void RunInputBox() {
  std::string name = "EXPR";
  if (InputBox("Rename", "~N~ame", name, 40) == cmOK) {
    MessageBox("\x03" "New name: " + name, mfInformation | mfOKButton);
  }
}

// Constructing these objects does the registering, before the application is built; the menu lists
// the entries in the order they are defined here.
const DemoRegistration kControls(
    DemoEntry{"~D~ialogs", "~C~ontrols...", RunControls, "", kbNoKey});
const DemoRegistration kMessageBoxes(
    DemoEntry{"~D~ialogs", "~M~essage boxes...", RunMessageBoxes, "", kbNoKey});
const DemoRegistration kInputBox(
    DemoEntry{"~D~ialogs", "~I~nput box...", RunInputBox, "", kbNoKey});

}  // namespace
