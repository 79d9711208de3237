// The token classes dialog: a list of key words beside radio buttons that show and set the
// class of the focused one.
#include "inspectors/token_classes_dialog.h"

#include <algorithm>

#include "vision/app/desktop.h"
#include "vision/app/program.h"
#include "vision/dialogs/button.h"
#include "vision/dialogs/label.h"
#include "vision/dialogs/list_viewer.h"
#include "vision/dialogs/radio_buttons.h"
#include "vision/views/scroll_bar.h"

namespace {

// Lets the user edit a copy of the key word classes and returns the ones that differ from their
// defaults. The dialog's Words is the state that both views share: moving the list focus sets the
// radio buttons through FocusedWord, and choosing a button writes the class back through
// ClassChosen and redraws the list. ChooseTokenClasses runs the dialog and touches the caller's
// choices only after a confirmed change.
constexpr int WordColumn = 18;         // key words are padded to this width in the list

}  // namespace

class TClassListViewer : public TListViewer {
public:
  TClassListViewer(const TRect& Bounds, TScrollBar* AScrollBar, TTokenClassesDialog& ADialog)
      : TListViewer(Bounds, 1, nullptr, AScrollBar), Dialog(ADialog) {}

  // "if" is padded with 16 spaces, then one more space and the class name follow. A word longer
  // than the column is not cut, so its class name just starts further right.
  std::string GetText(int Item, int MaxLen) override {
    if (Item < 0 || static_cast<size_t>(Item) >= Dialog.Words.size()) return {};
    const auto& [Word, Class] = Dialog.Words[static_cast<size_t>(Item)];
    std::string Text = Word;
    if (Text.size() < WordColumn) Text.resize(WordColumn, ' ');
    Text += " " + std::string(TokenClassName(Class));
    // A negative MaxLen is raised to 0, as the cast would turn it into a huge length.
    return Text.substr(0, static_cast<size_t>(std::max(MaxLen, 0)));
  }
  void FocusItem(int Item) override {
    TListViewer::FocusItem(Item);
    Dialog.FocusedWord(Item);
  }

private:
  TTokenClassesDialog& Dialog;
};

class TClassButtons : public TRadioButtons {
public:
  // The labels must stand in the order of TTokenClass: Press and MovedTo cast the item number
  // straight to it.
  TClassButtons(const TRect& Bounds, TTokenClassesDialog& ADialog)
      : TRadioButtons(Bounds, {"~L~iteral itself", "~I~dentifier", "~N~umber", "~S~tring"}),
        Dialog(ADialog) {}

  void Press(int Item) override {
    TRadioButtons::Press(Item);
    Dialog.ClassChosen(static_cast<TTokenClass>(Item));
  }
  // Moving through the buttons with the keys chooses a class too, without a separate press.
  void MovedTo(int Item) override {
    TRadioButtons::MovedTo(Item);
    Dialog.ClassChosen(static_cast<TTokenClass>(Item));
  }

private:
  TTokenClassesDialog& Dialog;
};

TTokenClassesDialog::TTokenClassesDialog(TKeyWordClasses AWords)
    : TDialog(TRect(0, 0, 49, 18), "Token classes"), Words(std::move(AWords)) {
  Options |= ofCentered;
  auto* Bar = new TScrollBar(TRect(34, 3, 35, 13));
  Insert(Bar);
  List = new TClassListViewer(TRect(3, 3, 34, 13), Bar, *this);
  Insert(new TLabel(TRect(2, 2, 34, 3), "~K~ey words and their class", List));
  Insert(List);
  Buttons = new TClassButtons(TRect(3, 15, 34, 17), *this);
  Insert(new TLabel(TRect(2, 14, 34, 15), "Input that matches the key word:", Buttons));
  Insert(Buttons);
  Insert(new TButton(TRect(37, 3, 47, 5), "~O~K", cmOK, bfDefault));
  Insert(new TButton(TRect(37, 6, 47, 8), "Cancel", cmCancel, bfNormal));
  List->SetRange(static_cast<int>(Words.size()));
  // Comes after the buttons are made and the range is set, so that FocusedWord can show the first
  // word's class at once.
  List->FocusItemNum(0);
  List->Select();
}

void TTokenClassesDialog::FocusedWord(int Index) {
  // Buttons is still nullptr while the constructor builds the list, and Index may be out of range
  // when there are no key words.
  if (Buttons == nullptr || Index < 0 || static_cast<size_t>(Index) >= Words.size()) return;
  // Value and Sel are set directly and not through Press, which would call ClassChosen and write
  // the class back.
  Buttons->Value = static_cast<uint16_t>(Words[static_cast<size_t>(Index)].second);
  Buttons->Sel = Buttons->Value;
  Buttons->DrawView();
}

void TTokenClassesDialog::ClassChosen(TTokenClass Class) {
  if (List == nullptr || List->Focused < 0 || static_cast<size_t>(List->Focused) >= Words.size())
    return;
  Words[static_cast<size_t>(List->Focused)].second = Class;
  List->DrawView();
}

bool ChooseTokenClasses(const TKeyWordClasses& KeyWords, TTokenClassChoices& Choices) {
  auto* Dialog = new TTokenClassesDialog(KeyWords);
  TView* Valid = Application->ValidView(Dialog);
  if (Valid == nullptr) return false;
  uint16_t Result = DeskTop->ExecView(Dialog);
  // Copied out first, because Destroy ends the dialog and its Words.
  TKeyWordClasses Chosen = Dialog->Words;
  Destroy(Dialog);
  if (Result == cmCancel || Chosen == KeyWords) return false;
  TTokenClassChoices Fresh;
  // Choices is replaced, not merged: a word set back to its default class drops out of it.
  for (const auto& [Word, Class] : Chosen)
    if (Class != DefaultTokenClass(Word)) Fresh[Word] = Class;
  Choices = std::move(Fresh);
  return true;
}
