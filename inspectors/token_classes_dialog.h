// The "Token classes" dialog of the Try window: each key word of the grammar with the way
// the input matches it (itself, any identifier, number or string), changed one key word at
// a time with the radio buttons below the list.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "analysis/try_tokens.h"
#include "vision/dialogs/dialog.h"

using TKeyWordClasses = std::vector<std::pair<std::string, TTokenClass>>;

class TClassListViewer;
class TClassButtons;

class TTokenClassesDialog : public TDialog {
public:
  explicit TTokenClassesDialog(TKeyWordClasses AWords);

  // The radio buttons follow the focused key word.
  void FocusedWord(int Index);
  // The focused key word takes the class of the radio buttons.
  void ClassChosen(TTokenClass Class);

  TKeyWordClasses Words;               // the classes as they stand in the dialog
  TClassListViewer* List = nullptr;    // a subview
  TClassButtons* Buttons = nullptr;    // a subview
};

// Runs the dialog over KeyWords; with OK, Choices holds each key word whose class differs
// from its default. False when cancelled or nothing changed.
bool ChooseTokenClasses(const TKeyWordClasses& KeyWords, TTokenClassChoices& Choices);
