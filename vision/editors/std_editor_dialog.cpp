// StdEditorDialog: message boxes for the questions and errors, the find and replace dialogs,
// and the replace prompt placed clear of the text it asks about.
#include "vision/editors/std_editor_dialog.h"

#include <string>
#include <string_view>

#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/check_boxes.h"
#include "vision/dialogs/dialog.h"
#include "vision/dialogs/history.h"
#include "vision/dialogs/input_line.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/message_box.h"
#include "vision/editors/editor_dialog.h"
#include "vision/editors/save_as_dialog.h"

namespace {

constexpr std::string_view OutOfMemoryText = "Not enough memory for this operation.";
constexpr std::string_view ReadErrorText = "Error reading file %s.";
constexpr std::string_view WriteErrorText = "Error writing file %s.";
constexpr std::string_view CreateErrorText = "Error creating file %s.";
// A file of fewer bytes than the limit is too large when its bare line feeds become CR LF. One
// paragraph, so that a long name still leaves it room in the box.
constexpr std::string_view TooLargeText = "File %s is too large: more than %s bytes with CR LF line ends.";
constexpr std::string_view SaveModifyText = "%s has been modified. Save?";
constexpr std::string_view SaveUntitledText = "Save untitled file?";
constexpr std::string_view SearchFailedText = "Search string not found.";
constexpr std::string_view ReplacePromptText = "Replace this occurence?";

// Find and replace texts have separate history lists; the find list is shared by both dialogs.
constexpr uint8_t FindHistory = 10, ReplaceHistory = 11;
constexpr int FindLength = 80;

std::string Format(std::string_view text, void* info) {
  std::string s(text);
  size_t at = s.find("%s");
  // Only the first %s is replaced, and the inserted name is not scanned again, so a name
  // containing %s comes through unchanged. Info must point to a std::string; null gives an empty
  // name.
  if (at != std::string::npos) s.replace(at, 2, info ? *static_cast<const std::string*>(info) : "");
  return s;
}

// The message and, on a line of its own, the system's reason.
std::string WithReason(std::string_view Text, const void* Info) {
  const auto* Error = static_cast<const TFileError*>(Info);
  std::string Name = Error ? Error->FileName : std::string();
  std::string Message = Format(Text, &Name);
  if (Error && !Error->Reason.empty()) Message += "\x0D" + Error->Reason;
  return Message;
}

// The editor's limit, 65,520, with its thousands marked.
std::string LimitText() {
  const std::string Digits = std::to_string(TEditCore::MaxBufLength);
  std::string Marked;
  for (size_t I = 0; I < Digits.size(); ++I) {
    if (I > 0 && (Digits.size() - I) % 3 == 0) Marked += ',';
    Marked += Digits[I];
  }
  return Marked;
}

// Runs a dialog on the desktop, reads what it holds before it goes, and disposes of it.
template <typename Read> uint16_t Run(TDialog* dialog, Read read) {
  if (!DeskTop) {
    // The caller has handed the dialog over, so it must be freed here too, though it was never
    // shown.
    delete dialog;
    return cmCancel;
  }
  dialog->SelectNext(false);
  uint16_t result = DeskTop->ExecView(dialog);
  // Cancel skips the read, so the caller's record keeps its old values.
  if (result != cmCancel) read();
  Destroy(dialog);
  return result;
}

// Here y is the row of the input line, with the label on the row above. For y 3 and width 29 the
// input covers columns 3 to 31 and the history button 32 to 34. The label and the history both
// point at the input, and the dialog owns all three, so the returned pointer is good only until
// the dialog is destroyed.
TInputLine* AddInput(TDialog* d, int y, int width, const char* label, uint8_t history) {
  auto* input = new TInputLine(TRect(3, y, 3 + width, y + 1), FindLength);
  d->Insert(input);
  // CStrLen leaves out the tildes that mark the hot key, so the label is sized by what is seen.
  d->Insert(new TLabel(TRect(2, y - 1, 2 + CStrLen(label) + 1, y), label, input));
  d->Insert(new THistory(TRect(3 + width, y, 6 + width, y + 1), input, history));
  return input;
}

void AddButtons(TDialog* d, int x, int y) {
  d->Insert(new TButton(TRect(x, y, x + 10, y + 2), "O~K~", cmOK, bfDefault));
  d->Insert(new TButton(TRect(x + 11, y, x + 21, y + 2), "Cancel", cmCancel, bfNormal));
}

// The check boxes show some option bits; the others ride along untouched.
uint16_t Merge(uint16_t options, uint16_t shown, uint16_t mask) {
  // With options 1001, mask 0011 and shown 0010 the result is 1010: the upper bits stay and the
  // lower two come from the boxes.
  return static_cast<uint16_t>((options & ~mask) | (shown & mask));
}

uint16_t FindDialog(TFindDialogRec& rec) {
  auto* d = new TDialog(TRect(0, 0, 38, 12), "Find");
  d->Options |= ofCentered;
  TInputLine* find = AddInput(d, 3, 29, "~T~ext to find", FindHistory);
  find->Data = rec.Find;
  auto* boxes = new TCheckBoxes(TRect(3, 5, 35, 7), {"~C~ase sensitive", "~W~hole words only"});
  // Each check box stands for one bit of Value, counted from the first label, so the labels must
  // keep the order of the option bits.
  boxes->Value = rec.Options & (efCaseSensitive | efWholeWordsOnly);
  d->Insert(boxes);
  AddButtons(d, 14, 9);
  return Run(d, [&] {
    rec.Find = find->Data;
    rec.Options = Merge(rec.Options, boxes->Value, efCaseSensitive | efWholeWordsOnly);
  });
}

uint16_t ReplaceDialog(TReplaceDialogRec& rec) {
  // One mask both fills the boxes and merges them back. An option given a box must be added here,
  // or its change would be lost.
  constexpr uint16_t Shown = efCaseSensitive | efWholeWordsOnly | efPromptOnReplace | efReplaceAll;
  auto* d = new TDialog(TRect(0, 0, 40, 16), "Replace");
  d->Options |= ofCentered;
  TInputLine* find = AddInput(d, 3, 31, "~T~ext to find", FindHistory);
  find->Data = rec.Find;
  TInputLine* replace = AddInput(d, 6, 31, "~N~ew text", ReplaceHistory);
  replace->Data = rec.Replace;
  auto* boxes = new TCheckBoxes(TRect(3, 8, 37, 12), {"~C~ase sensitive", "~W~hole words only",
                                                      "~P~rompt on replace", "~R~eplace all"});
  boxes->Value = rec.Options & Shown;
  d->Insert(boxes);
  AddButtons(d, 17, 13);
  // The captured pointers lead into the dialog's own controls; Run calls this before it destroys
  // them.
  return Run(d, [&] {
    rec.Find = find->Data;
    rec.Replace = replace->Data;
    rec.Options = Merge(rec.Options, boxes->Value, Shown);
  });
}

// At the top of the desktop, or at the bottom when the cursor is up there.
uint16_t ReplacePrompt(const TPoint* cursor) {
  TRect r(0, 1, 40, 8);
  if (DeskTop) {
    r.Move((DeskTop->Size.X - r.B.X) / 2, 0);
    // The cursor arrives in screen coordinates and is compared in the desktop's own. On a desktop
    // of 80 by 23 the box starts at columns 20 to 59, rows 1 to 7; a cursor on row 8 or above
    // moves it down by 13, to rows 14 to 20. Without a cursor it stays at the top.
    if (cursor && DeskTop->MakeLocal(*cursor).Y <= r.B.Y) r.Move(0, DeskTop->Size.Y - r.B.Y - 2);
  }
  return MessageBoxRect(r, std::string(ReplacePromptText), mfYesNoCancel | mfInformation);
}

}  // namespace

uint16_t StdEditorDialog(int Dialog, void* Info) {
  switch (Dialog) {
    case edOutOfMemory: return MessageBox(std::string(OutOfMemoryText), mfError | mfOKButton);
    case edReadError: return MessageBox(Format(ReadErrorText, Info), mfError | mfOKButton);
    case edWriteError: return MessageBox(WithReason(WriteErrorText, Info), mfError | mfOKButton);
    case edCreateError: return MessageBox(WithReason(CreateErrorText, Info), mfError | mfOKButton);
    case edFileTooLarge: {
      std::string Limit = LimitText();
      return MessageBox(Format(Format(TooLargeText, Info), &Limit), mfError | mfOKButton);
    }
    case edSaveModify: return MessageBox(Format(SaveModifyText, Info), mfInformation | mfYesNoCancel);
    case edSaveUntitled: return MessageBox(std::string(SaveUntitledText), mfInformation | mfYesNoCancel);
    case edSaveAs: return SaveAsDialog(*static_cast<std::string*>(Info));
    case edFind: return FindDialog(*static_cast<TFindDialogRec*>(Info));
    case edSearchFailed: return MessageBox(std::string(SearchFailedText), mfError | mfOKButton);
    case edReplace: return ReplaceDialog(*static_cast<TReplaceDialogRec*>(Info));
    case edReplacePrompt: return ReplacePrompt(static_cast<const TPoint*>(Info));
    default: return cmCancel;
  }
}
