// The preview dialog: one static text of the lines, the buttons under it.
#include "workbench/quick_fix_dialog.h"

#include <algorithm>

#include "vision/dialogs/button.h"
#include "vision/dialogs/static_text.h"
#include "vision/dialogs/text_layout.h"
#include "vision/views/commands.h"

namespace {

constexpr int DialogWidth = 76;
constexpr int TextWidth = DialogWidth - 4;

// A definition's lines indented under its heading, its CR LF breaks kept as rows.
void AddIndented(std::vector<std::string>& Lines, const std::string& Text) {
  size_t From = 0;
  while (From <= Text.size()) {
    size_t End = Text.find_first_of("\r\n", From);
    if (End == std::string::npos) End = Text.size();
    Lines.push_back("  " + Text.substr(From, End - From));
    if (End == Text.size()) break;
    From = End + (Text.compare(End, 2, "\r\n") == 0 ? 2 : 1);
  }
}

}  // namespace

std::vector<std::string> PreviewLines(const TQuickFix& Fix, const std::vector<std::string>& Effects) {
  std::vector<std::string> Lines{Fix.Title.empty() ? std::string("No rewrite is known") : Fix.Title};
  if (!Fix.Offered()) {
    Lines.push_back(NoQuickFixText + Fix.Refusal + ".");
    return Lines;
  }
  if (!Fix.Before.empty()) Lines.push_back("Before:");
  for (const std::string& Rule : Fix.Before) AddIndented(Lines, Rule);
  if (!Fix.After.empty()) Lines.push_back(Fix.Before.empty() ? "Added:" : "After:");
  for (const std::string& Rule : Fix.After) AddIndented(Lines, Rule);
  // A slip's grammar did not generate: it had no language to keep.
  const bool Slip = Fix.Kind == TFixKind::AddStop || Fix.Kind == TFixKind::DefinePunctuation;
  Lines.push_back((Slip ? "Why: " : "Why the language stays the same: ") + Fix.Reason + ".");
  if (Effects.empty()) {
    Lines.push_back("No other kind of finding changes in number.");
  } else {
    Lines.push_back("Findings:");
    for (const std::string& Effect : Effects) Lines.push_back("  " + Effect);
  }
  return Lines;
}

TQuickFixDialog::TQuickFixDialog(const TQuickFix& Fix, const std::vector<std::string>& Effects, bool All,
                                 int MaxRows)
    : TDialog(TRect(0, 0, DialogWidth, 8), QuickFixTitle) {
  Options |= ofCentered;
  HelpCtx = static_cast<uint16_t>(Fix.Kind);
  std::string Text;
  int Rows = 0;
  for (const std::string& Line : PreviewLines(Fix, Effects)) {
    Text += (Text.empty() ? "" : "\x0D") + Line;
    Rows += std::max<int>(1, static_cast<int>(WrapText(Line, TextWidth).size()));
  }
  const int Height = std::min(std::max(MaxRows, 8), Rows + 5);
  TRect Bounds(0, 0, DialogWidth, Height);
  Locate(Bounds);
  Insert(new TStaticText(TRect(2, 1, DialogWidth - 2, Height - 4), Text));
  const int Y = Height - 3;
  if (Fix.Offered()) {
    Insert(new TButton(TRect(2, Y, 14, Y + 2), "~A~pply", cmOK, bfDefault));
    if (All) Insert(new TButton(TRect(16, Y, 38, Y + 2), "All of this ~k~ind", cmQuickFixAll, bfNormal));
    Insert(new TButton(TRect(DialogWidth - 14, Y, DialogWidth - 2, Y + 2), "Cancel", cmCancel, bfNormal));
  } else {
    Insert(new TButton(TRect(DialogWidth - 14, Y, DialogWidth - 2, Y + 2), "Cancel", cmCancel, bfDefault));
  }
  SelectNext(false);
}

void TQuickFixDialog::HandleEvent(TEvent& Event) {
  TDialog::HandleEvent(Event);
  if (Event.What == evCommand && Event.Command == cmQuickFixAll) {
    EndModal(cmQuickFixAll);
    ClearEvent(Event);
  }
}
